/*
 * Shows one inbox thread as a chat, between the frame that SimpleScreen builds and the service
 * that supplies the messages. The order in which children are added is the drawing order:
 * background, chat, header picture, then the title and the back button. The request goes out last,
 * and its reply reaches the chat through the COMPLETE listener.
 */
#include "client/controls/screens/InboxScreen.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/IndicatorButton.h"
#include "client/controls/buttons/QorinButton.h"
#include "client/controls/popups/dashboard/ProfilePopup.h"
#include "client/controls/segments/social/InboxChatSegment.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/InboxService.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

void InboxScreen::initialize() {
    // Both fields must be set before the base `initialize`, which reads them to make the label and
    // the tiles.
    title = thread.owner;
    showTileAnimationn = false;
    SimpleScreen::initialize();
    add<ImageLoader>(MainTheme::popupInsideBackgroundSkinTexture(), MainTheme::POPUP_INSIDE_SCALE9_GRID,
                     Anchor::fill());

    const auto chat = add<InboxChatSegment>(myId, Anchor{.top = headerSize_, .bottom = 0, .left = 0, .right = 0});
    chat->on(ChatSegment::FOCUS_IN, this,
             [this](const Event& event) { closeButton_->setVisible(!event.data<bool>()); });

    add<ImageLoader>(getTexture("socials/header"), Rect{1, 1, 1, 1},
                     Anchor{.top = 0, .left = 0, .right = 0, .height = headerSize_});
    // The base has added the title already; adding it again lifts it over the header picture.
    addChild(titleDisplay_);
    add<IndicatorButton>({.label = "i", .name = "info"}, Anchor{.top = 30, .end = 32, .width = 84, .height = 84})
        ->on(Event::TRIGGERED, this, [this] {
            navigator().addPopup(make<ProfilePopup>(ProfilePopup::User{.id = thread.ownerId, .name = thread.owner}));
        });

    addChild(closeButton_);
    // The back button stands higher than the chat's footer; the newest message, with its tick, comes to rest above it.
    const Anchor& back = closeButton_->anchor();
    // With the frame's own anchor this is 40 + 140 = 180, plus the chat's padding.
    chat->keepClearOfBottom(back.bottom.value_or(0) + back.height.value_or(0) + ChatSegment::padding);

    // The screen asks for itself, because it is built anew whenever one above it is popped.
    InboxService& inbox = InboxService::instance();
    inbox.on(Event::COMPLETE, this,
             [this, chat](const Event& event) { chat->setData(event.data<ServerObject>().getArray("data"), thread); });
    // No account is passed when the player writes as themselves.
    inbox.requestRelations(thread.ownerId, myId == player().id ? std::nullopt : std::optional(myId));
}

} // namespace client
