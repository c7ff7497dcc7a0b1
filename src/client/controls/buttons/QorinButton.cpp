/*
 * Extends the toolkit's button with a second line of text, and turns the type and count of a price
 * into an icon and a label. layoutContent() lets the base class place icon and label, then sets
 * the message at one edge and pushes the other two away from it. The message display is made at
 * the first layout that has a message, and later hidden rather than disposed.
 */
#include "client/controls/buttons/QorinButton.h"

#include "client/controls/texts/ShadowLabel.h"
#include "platform/display/Image.h"

namespace client {

Texture QorinButton::getIcon(int type, int count) {
    // A count of 0 or less gives no resource icon, so "free" stands alone. Type -2 has its picture
    // whatever the count.
    if (type > 0 && count > 0)
        return getTexture(fmt::format("res-{}", type));
    return type == -2 ? getTexture("extra-time") : Texture();
}

std::string QorinButton::getLabel(int count) {
    switch (count) {
    case -2: return loc("open_label");
    case -1: return loc("start_open_label");
    case 0: return loc("free_label");
    default: return StrUtils::getCurrencyFormat(count);
    }
}

void QorinButton::setIconTexture(Texture texture, std::optional<Size> iconSize) {
    if (texture == iconTexture_)
        return;
    iconTexture_ = std::move(texture);
    const auto icon = iconTexture_ ? make<Image>(iconTexture_) : nullptr;
    if (icon && iconSize)
        icon->setSize(iconSize->width, iconSize->height);
    // Qualified, because the override in this class throws.
    Button::setDefaultIcon(icon);
}

void QorinButton::setDefaultIcon(Ref<DisplayObject>) {
    throw std::logic_error("Can not set default icon to qorin button!");
}

void QorinButton::setUp() {
    Button::setUp();
    setIconPosition(IconPosition::Right);
    on(Event::TRIGGERED, this, [this] { hint_.hide(); });
}

void QorinButton::layoutContent() {
    Button::layoutContent();
    // Comes before the return below, or a message that has been emptied would stay on screen.
    if (messageDisplay_)
        messageDisplay_->setVisible(!message_.empty());
    if (message_.empty())
        return;
    if (!messageDisplay_) {
        messageDisplay_ = messageFactory
                              ? messageFactory()
                              : make<ShadowLabel>(ShadowLabel::Options{.align = TextAlign::Center, .fontSize = 0.7});
        addChild(messageDisplay_);
    }

    const Rect room = padding().inside(size());
    const bool below = messagePosition_ == MessagePosition::Bottom;
    messageDisplay_->setEnabled(isEnabled());
    messageDisplay_->setText(message_);
    messageDisplay_->setWidth(room.width);
    // Brings the height up to date with the new text and width, as the bottom position is computed
    // from it.
    messageDisplay_->validate();
    messageDisplay_->setPosition(room.x, below ? room.bottom() - messageDisplay_->height() : room.y);
    // These shifts start from the positions that Button::layoutContent() has just set; without
    // that call they would add up from one layout to the next.
    if (const auto& icon = defaultIcon())
        icon->setY(icon->y() + (below ? -27 : 27));
    if (const auto& label = labelDisplay())
        label->setY(label->y() + (below ? -26 : 28));
}

} // namespace client
