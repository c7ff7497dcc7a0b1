/*
 * Places a number and an icon side by side around the origin, so that whoever moves or scales the
 * sprite does so about the point where they meet.
 */
#include "client/controls/animations/AchievedItem.h"

#include "client/controls/texts/ShadowLabel.h"
#include "platform/display/Image.h"

namespace client {

AchievedItem::AchievedItem(Texture texture, int count, double size, std::string_view prefix)
    : texture_(std::move(texture)), text_(std::string(prefix) + StrUtils::getNumber(count)), size_(size) {}

void AchievedItem::setUp() {
    setTouchable(false);
    // A long number grows away from the icon rather than under it.
    const auto label =
        add<ShadowLabel>(ShadowLabel::Options{.text = text_, .direction = TextDirection::Ltr, .fontSize = size_});
    // At size 130 a text 200 wide starts at -135 and ends at 65, where the icon begins. A text
    // narrower than 130 starts at -65.
    label->setPosition(size_ / 2 - std::max(size_, label->textSize().width), -0.7 * size_);

    const auto icon = add<Image>(texture_);
    icon->setSize(size_, size_);
    icon->setPosition(size_ / 2, -size_ / 2);
}

} // namespace client
