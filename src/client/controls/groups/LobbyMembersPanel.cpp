#include "client/controls/groups/LobbyMembersPanel.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/headers/TabsHeader.h"
#include "client/controls/items/TabsHeaderItemRenderer.h"
#include "client/controls/items/social/LobbyMemberItemRenderer.h"
#include "client/controls/popups/dashboard/ProfilePopup.h"
#include "client/controls/popups/social/RowMenu.h"
#include "client/controls/popups/social/SurePopup.h"
#include "client/managers/net/sfs/LobbyManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "core/Player.h"
#include "core/constants/MessageTypes.h"
#include "platform/toolkit/LinearLayout.h"

namespace client {

using namespace core::MessageTypes;

namespace {

constexpr double TABS_HEIGHT = 72;

Tab sortTab(std::string_view key) {
    return {.label = loc(key), .icon = "theme/vertical-scroll-bar-increment-button-icon", .iconWidth = 18};
}

} // namespace

LobbyMembersPanel::LobbyMembersPanel(const LobbyData& clan)
    : clanName_(clan.name), emblem_(clan.emblem), membersCollection_(make<ListCollection<LobbyMember>>(clan.members)) {}

std::vector<std::string> LobbyMembersPanel::optionsFor(int myPermission, int permission) {
    std::vector<std::string> options{"lobby_profile"};
    if (myPermission <= permission)
        return options;
    if (myPermission > permission + 1)
        options.emplace_back("lobby_promote");
    if (permission > 0)
        options.emplace_back("lobby_demote");
    if (myPermission > 1)
        options.emplace_back("lobby_kick");
    return options;
}

int LobbyMembersPanel::myPermission() const {
    const int index = indexOf(player().id);
    return index < 0 ? 0 : membersCollection_->at(index).permission;
}

int LobbyMembersPanel::indexOf(int memberId) const {
    return membersCollection_->indexWhere([&](const LobbyMember& member) { return member.id == memberId; });
}

void LobbyMembersPanel::initialize() {
    VornsLayout::initialize();
    add<ImageLoader>(MainTheme::popupInsideBackgroundSkinTexture(), MainTheme::POPUP_INSIDE_SCALE9_GRID,
                     Anchor{.top = TABS_HEIGHT, .bottom = 0, .left = 0, .right = 0});
    const auto list = add<List>(Anchor{.top = TABS_HEIGHT + 10, .bottom = 10, .left = 10, .right = 10});
    list->setName("members");
    list->setLayout<VerticalLayout>({.gap = 5, .hAlign = HAlign::Justify});
    list->setRenderer<LobbyMemberItemRenderer>();
    list->setItems(membersCollection_);
    list->on(LobbyMemberItemRenderer::FOCUS_IN, this, &LobbyMembersPanel::membersList_focusInHandler);

    List* tabs = add<TabsHeader>(Anchor{.top = 0, .end = 20, .height = TABS_HEIGHT}).get();
    tabs->setRenderer<TabsHeaderItemRenderer>(Anchor::center(-10), Anchor{.right = 20, .centerY = 0});
    tabs->setItems(std::vector{sortTab("lobby_point"), sortTab("lobby_activeness")});
    tabs->on(Event::CHANGE, this, [this, tabs] {
        const auto score = tabs->selectedIndex() == 0 ? &LobbyMember::point : &LobbyMember::activity;
        membersCollection_->sort([score](const LobbyMember& a, const LobbyMember& b) { return a.*score > b.*score; });
    });
    tabs->setSelectedIndex(0);
}

void LobbyMembersPanel::membersList_focusInHandler(const Event& event) {
    const auto& row = *event.data<LobbyMemberItemRenderer*>();
    const LobbyMember member = row.item<LobbyMember>();
    const std::vector<std::string> options = optionsFor(myPermission(), member.permission);
    // With nothing but the profile to offer, it opens at once, for the member's record as it stands.
    if (options.size() == 1)
        return navigator().addPopup(make<ProfilePopup>(ProfilePopup::User{.id = member.id, .name = member.name}));
    showRowMenu(row, options, {0, 0, stageWidth(), stageHeight()})
        ->on(Event::SELECT, this, [this, member, index = row.index()](const Event& choice) {
            choose(choice.data<std::string>(), member, index);
        });
}

void LobbyMembersPanel::choose(const std::string& option, const LobbyMember& member, int index) {
    if (option == "lobby_profile")
        return navigator().addPopup(make<ProfilePopup>(
            ProfilePopup::User{.id = member.id, .name = member.name, .clanName = clanName_, .clanEmblem = emblem_}));
    const int action = option == "lobby_promote"  ? M13_COMMENT_PROMOTE
                       : option == "lobby_demote" ? M14_COMMENT_DEMOTE
                                                  : M12_COMMENT_KICK;
    const auto question = make<SurePopup>();
    question->on(Event::SELECT, this, [this, member, action, index] { moderate(member, action, index); });
    navigator().addPopup(question);
}

void LobbyMembersPanel::moderate(const LobbyMember& member, int action, int index) {
    connection().sendExtensionRequest(SFSCommands::LOBBY_MODERATION,
                                      {{"id", member.id}, {"name", member.name}, {"pr", action}},
                                      connection().lobbyManager->lobby.get());
    if (action == M12_COMMENT_KICK)
        return membersCollection_->removeAt(index);
    membersCollection_->at(index).permission += action == M13_COMMENT_PROMOTE ? 1 : -1;
    membersCollection_->updateAt(index);
}

} // namespace client
