#include "client/controls/segments/social/LobbyCreateSegment.h"

#include "client/controls/buttons/QorinButton.h"
#include "client/controls/groups/LobbyForm.h"
#include "client/controls/texts/RTLLabel.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/constants/MessageTypes.h"
#include "core/socials/Lobby.h"

#include <fmt/format.h>

namespace client {

using core::MessageTypes::RESPONSE_SUCCEED;

namespace {

/// How far a clan's minimum must lie below its founder's points.
constexpr int FOUNDER_LEAD = 200;

} // namespace

void LobbyCreateSegment::initialize() {
    Segment::initialize();
    add<RTLLabel>({.text = loc("lobby_create_message"), .align = TextAlign::Center, .wordWrap = true},
                  Anchor{.top = 48, .left = 64, .right = 64});
    form_ = add<LobbyForm>(LobbyData{.maxMembers = 30, .minPoint = 200}, Anchor{.top = 230, .left = 64, .right = 64});

    const core::IntIntMap price = game().lobby->get_createRequirements();
    const auto button = add<QorinButton>({.label = QorinButton::getLabel(price.firstValue()), .name = "create"},
                                         Anchor{.bottom = 64, .centerX = 0, .width = 400, .height = 180});
    button->setIconTexture(QorinButton::getIcon(price.firstKey(), price.firstValue()), QorinButton::DEFAULT_ICON_SIZE);
    button->setMessage(loc("lobby_create_button"));
    button->setMessagePosition(QorinButton::MessagePosition::Top);
    button->setPaddingTop(24);
    button->on(Event::TRIGGERED, this, &LobbyCreateSegment::createButton_triggeredHandler);
}

void LobbyCreateSegment::createButton_triggeredHandler() {
    if (!form_->checkTexts())
        return;
    const LobbyData clan = form_->value();
    if (clan.minPoint > std::max(0, player().get_point() - FOUNDER_LEAD))
        return form_->showError(loc("lobby_create_error_message_point", {FOUNDER_LEAD}));

    const ServerObject params{{"name", clan.name},      {"bio", clan.bio},      {"pri", clan.privacy},
                              {"max", clan.maxMembers}, {"min", clan.minPoint}, {"pic", clan.emblem}};
    // The connection owns the wait, for the price is due even if the page has gone by then. A second tap asks
    // again, and only the reply that comes first is answered.
    waiting_.cancel();
    waiting_ = connection().request(connection(), SFSCommands::LOBBY_CREATE, params,
                                    [weak = Weak<LobbyCreateSegment>(base::ref(*this))](const ServerObject& reply) {
                                        const int code = reply.getInt("response");
                                        if (code == RESPONSE_SUCCEED)
                                            game().lobby->create();
                                        const auto page = weak.lock();
                                        if (page && code == RESPONSE_SUCCEED)
                                            page->bubble(Event::UPDATE);
                                        else if (page)
                                            page->form_->showError(loc(fmt::format("lobby_create_{}", code)));
                                    });
}

} // namespace client
