/*
 * Shows infractions and lets an administrator ban the offender, open the profile of either side or
 * delete the entry. The rows send events for these actions, and initialize() maps each event to
 * its popup or request. The list and the reply handlers share one collection, so a ban or a
 * deletion changes the rows in place without a new fetch.
 */
#include "client/controls/screens/admin/OffendsScreen.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/items/admin/InfractionItemRenderer.h"
#include "client/controls/popups/admin/AdminBanPopup.h"
#include "client/controls/popups/dashboard/ProfilePopup.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "core/constants/MessageTypes.h"

namespace client {

void OffendsScreen::open(int target) {
    navigator().pushScreen(OFFENDS_SCREEN,
                           [target](Screen& screen) { static_cast<OffendsScreen&>(screen).target = target; });
}

void OffendsScreen::initialize() {
    title = target == 0 ? "All Infractions" : (target > 0 ? "Offends of " : "Reports of ") + std::to_string(target);
    showTileAnimationn = false;
    ListScreen::initialize();
    listLayout_->options.gap = 5;
    listLayout_->options.padding.left = listLayout_->options.padding.right = 12;
    list_->setRenderer<InfractionItemRenderer>();
    // Still empty here. The list keeps this one collection, and the handlers below change its
    // content.
    list_->setItems(infractions_);

    list_->on(Event::SELECT, this,
              [](const Event& event) { navigator().addPopup(make<AdminBanPopup>(event.data<Infraction>().offender)); });
    list_->on(Event::CANCEL, this, &OffendsScreen::list_deleteHandler);
    list_->on(Event::READY, this, [](const Event& event) {
        const auto& infraction = event.data<Infraction>();
        navigator().addPopup(
            make<ProfilePopup>(ProfilePopup::User{.id = infraction.offender, .name = infraction.name}));
    });
    // An infraction's name belongs to the offender, so the reporter's profile is opened by id
    // alone.
    list_->on(Event::OPEN, this, [](const Event& event) {
        navigator().addPopup(make<ProfilePopup>(ProfilePopup::User{.id = event.data<Infraction>().reporter}, true));
    });

    connection().onResponse(*this, SFSCommands::BAN, [this](const ServerObject& reply) { sfs_banHandler(reply); });
    requestInfractions();
}

void OffendsScreen::requestInfractions() {
    connection().onResponse(*this, SFSCommands::INFRACTIONS_GET, [this](const ServerObject& reply) {
        auto infractions = recordsOf<Infraction>(reply.getArray("data"));
        // Descending by time; entries with equal times keep the order of the reply.
        std::ranges::stable_sort(infractions, std::greater(), &Infraction::offendAt);
        infractions_->assign(std::move(infractions));
    });
    // Without an "id" the request is for all infractions. A negative target is sent as it is, so
    // -57 asks for what player 57 reported.
    connection().sendExtensionRequest(SFSCommands::INFRACTIONS_GET,
                                      target == 0 ? ServerObject() : ServerObject{{"id", target}});
}

void OffendsScreen::sfs_banHandler(const ServerObject& reply) {
    if (reply.getInt("response") != core::MessageTypes::RESPONSE_SUCCEED)
        return;
    // The loop does not stop at the first match: if the banned player wrote three of the listed
    // messages, all three rows are marked. updateAt() tells the list, which would not notice a
    // change to the record itself.
    for (int row = 0; row < infractions_->size(); ++row)
        if (Infraction& infraction = infractions_->at(row); infraction.offender == reply.getInt("id")) {
            infraction.proceed = true;
            infractions_->updateAt(row);
        }
}

void OffendsScreen::list_deleteHandler(const Event& event) {
    // The id is copied out first, as the search below and the request both need it. The row goes
    // at once, without waiting for a reply.
    const int id = event.data<Infraction>().id;
    connection().sendExtensionRequest(SFSCommands::INFRACTIONS_DELETE, {{"id", id}});
    if (const int row = infractions_->indexWhere([id](const Infraction& each) { return each.id == id; }); row >= 0)
        infractions_->removeAt(row);
}

} // namespace client
