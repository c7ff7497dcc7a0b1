#include "client/controls/popups/dashboard/ProfilePopup.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/CloseButton.h"
#include "client/controls/buttons/EmblemButton.h"
#include "client/controls/buttons/IndicatorButton.h"
#include "client/controls/headers/BattleHeader.h"
#include "client/controls/indicators/IndicatorXP.h"
#include "client/controls/items/cards/CardItemRenderer.h"
#include "client/controls/items/dashboard/ProfileBuildingItemRenderer.h"
#include "client/controls/items/dashboard/ProfileFeatureItemRenderer.h"
#include "client/controls/popups/admin/AdminBanPopup.h"
#include "client/controls/screens/admin/BanndsScreen.h"
#include "client/controls/screens/admin/OffendsScreen.h"
#include "client/controls/segments/social/InboxSegment.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "platform/toolkit/ScrollContainer.h"

namespace client {
namespace {

using namespace core::ResourceType;

constexpr double PADDING = 36;
constexpr double BODY_PADDING = 10;

double popupWidth() {
    return stageWidth() - 96;
}

double bodyWidth() {
    return popupWidth() - 2 * PADDING - 2 * BODY_PADDING;
}

Ref<List> addList(LayoutGroup& body) {
    const auto list = body.add<List>(Anchor{.width = bodyWidth()});
    list->setVirtualLayout(false);
    list->setScrollEnabled(false);
    return list;
}

Ref<List> addCardGrid(LayoutGroup& body, int columns, double gap, double width) {
    const double tileWidth = (width - (columns - 1) * gap) / columns;
    const auto grid = addList(body);
    grid->setLayout<TiledRowsLayout>({.columns = columns,
                                      .gap = gap,
                                      .typicalItemWidth = tileWidth,
                                      .typicalItemHeight = tileWidth * CardView::VERICAL_SCALE});
    return grid;
}

void addResourceTable(LayoutGroup& body, std::vector<ProfileData::Resource> rows) {
    std::erase_if(rows, [](const auto& row) { return row.type == R1_XP || row.type == R2_POINT || isCard(row.type); });
    const auto table = addList(body);
    table->setRenderer<ProfileFeatureItemRenderer>();
    table->setItems(std::move(rows));
}

void addCollection(LayoutGroup& body, const ProfileData& profile) {
    std::vector<LeveledCard> cards;
    for (const int type : core::Card::get_unlockes(game()).keys())
        cards.push_back({type, profile.resource(type).level});
    const auto grid = addCardGrid(body, 10, 7.2, bodyWidth());
    grid->setRenderer<ProfileBuildingItemRenderer>();
    grid->setItems(std::move(cards));
}

void addDeck(LayoutGroup& body, const std::vector<LeveledCard>& deck) {
    body.add<BattleHeader>(loc("deck_label"), true, Anchor{.width = 0.8 * popupWidth(), .height = 120})->setScale(0.8);
    const auto grid = addCardGrid(body, 4, 10.8, popupWidth() - 4 * PADDING);
    grid->setName("profile-deck");
    grid->setRenderer<CardItemRenderer>(CardItemRenderer::Options{.showSlider = false});
    grid->setItems(deck);
    body.tween(*grid, 0.2s).delay(0.6s).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

} // namespace

ProfilePopup::ProfilePopup(User user, bool getFullPlayerData)
    : user_(std::move(user)), getFullPlayerData_(getFullPlayerData), adminMode_(player().admin) {}

void ProfilePopup::setUp() {
    SimplePopup::setUp();
    ServerObject params{{"id", user_.id}};
    if (adminMode_)
        params.put("am", true);
    if (getFullPlayerData_)
        params.put("pd", true);
    if (!user_.clanName)
        params.put("lp", 0);
    request_ = connection().onResponse(*this, SFSCommands::PROFILE,
                                       [this](const ServerObject& reply) { sfs_profileHandler(reply); });
    connection().sendExtensionRequest(SFSCommands::PROFILE, std::move(params));
}

void ProfilePopup::initialize() {
    const double height = std::min(adminMode_ ? 1800.0 : 1200.0, stageHeight() - 120);
    transitionIn = TransitionData::growInto(centeredOnStage(popupWidth(), height));
    transitionIn->transition = Ease::Out;
    SimplePopup::initialize();
}

void ProfilePopup::sfs_profileHandler(const ServerObject& reply) {
    // The answer to a profile that was closed early may still come.
    if (reply.getInt("id") != user_.id || isClosing())
        return;
    request_.cancel();
    if (reply.getInt("response") < 0) {
        navigator().addLog(loc("profile_not_found"));
        return close();
    }
    playerData_.emplace(reply);
    user_.name = playerData_->name.value_or(user_.name);
    if (playerData_->clanName)
        user_.clanName = playerData_->clanName;
    if (playerData_->clanEmblem)
        user_.clanEmblem = playerData_->clanEmblem;
    showElements();
}

void ProfilePopup::showElements() {
    if (!playerData_ || transitionState() != TransitionData::STATE_IN_COMPLETED)
        return;
    addIdentity();
    addIndicators();
    addBody();
    addCloseButton();
    if (adminMode_)
        addAdminButtons();
}

void ProfilePopup::addIdentity() {
    constexpr double emblemSide = 126;
    add<ImageLoader>(EmblemButton::getTexture(user_.clanEmblem.value_or(EmblemButton::NO_CLAN)),
                     Anchor{.top = PADDING, .start = PADDING, .width = emblemSide, .height = emblemSide});

    const auto line = [](double middle) {
        return Anchor{.top = middle - 40, .start = PADDING + emblemSide + 18, .end = 340, .height = 80};
    };
    const auto addDetail = [&](std::string text, std::optional<TextDirection> direction, double middle) {
        add<RTLLabel>(
            {.text = std::move(text), .color = 0xCCE4EE, .direction = direction, .fontSize = 0.6, .truncate = true},
            line(middle))
            ->setVerticalAlign(VAlign::Middle);
    };
    add<ShadowLabel>({.text = user_.name, .fontSize = 0.9, .truncate = true}, line(54))
        ->setVerticalAlign(VAlign::Middle);
    addDetail("#" + playerData_->tag + (adminMode_ ? fmt::format(" => {}", user_.id) : ""), TextDirection::Ltr, 108);
    addDetail(user_.clanName.value_or(loc("lobby_no")), {}, 148);
}

void ProfilePopup::addIndicators() {
    const auto place = [](double top) { return Anchor{.top = top, .end = 72, .width = 216, .height = 54}; };
    const auto xp = add<IndicatorXP>(TextDirection::Ltr, false, place(PADDING));
    xp->setName("profile-xp");
    xp->setData(0, std::max(0, playerData_->resource(R1_XP).count), 0);

    const auto points =
        add<Indicator>({.type = R2_POINT, .hasIncreaseButton = false, .autoApdate = false}, place(3 * PADDING));
    points->setName("profile-points");
    points->setData(0, 0, Indicator::UNLIMITED);
    // Past `setData`, to which -1 would mean the viewer's own points.
    points->progressBar().clampValue = false;
    points->progressBar().setValue(playerData_->resource(R2_POINT).count);
}

void ProfilePopup::addCloseButton() {
    const auto button = add<CloseButton>(Anchor{.top = -20, .right = -20, .width = 88, .height = 74});
    button->on(Event::TRIGGERED, this, [this] { dismiss(); });
    tween(*button, 0.2s).delay(0.8s).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

void ProfilePopup::addBody() {
    const auto body = add<ScrollContainer>(Anchor{.top = 180, .bottom = 60, .left = PADDING, .right = PADDING});
    body->setLayout<VerticalLayout>({.gap = 14, .padding = Insets::all(BODY_PADDING), .hAlign = HAlign::Center});
    body->setScrollBarVisible(false);
    body->setBackgroundSkin(makeSkin(MainTheme::roundSmallInnerSkin(), MainTheme::ROUND_SMALL_SCALE9_GRID));
    body->backgroundSkin()->setAlpha(0.2);

    addResourceTable(*body, playerData_->resources);
    if (adminMode_)
        addCollection(*body, *playerData_);
    addDeck(*body, playerData_->deck);
}

void ProfilePopup::addAdminButtons() {
    const auto line = add<LayoutGroup>(Anchor{.bottom = -36, .left = 18, .right = 18, .height = 88});
    line->setLayout<HorizontalLayout>({.gap = 12, .vAlign = VAlign::Justify});
    const auto addButton = [&](const char* label, std::string_view style, std::function<void()> action) {
        const auto button = line->add<IndicatorButton>({label, style, label});
        button->setStretch(1);
        button->on(Event::TRIGGERED, this, std::move(action));
    };
    const int id = user_.id;
    addButton("offends", {}, [id] { OffendsScreen::open(id); });
    addButton("reports", {}, [id] { OffendsScreen::open(-id); });
    addButton("banns", {}, [id] { BanndsScreen::open(id); });
    addButton("issues", MainTheme::STYLE_BUTTON_SMALL_NEUTRAL, [this] {
        InboxSegment::openThread({.ownerId = user_.id, .owner = user_.name}, true);
        close();
    });
    addButton("ban", MainTheme::STYLE_BUTTON_SMALL_DANGER, [id] { navigator().addPopup(make<AdminBanPopup>(id)); });
}

} // namespace client
