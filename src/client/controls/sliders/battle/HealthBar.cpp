/*
 * Draws a back and a fill that appear only while health is below the maximum. The pieces are
 * children of the field view, not of this object, so it moves, hides and disposes them itself.
 */
#include "client/controls/sliders/battle/HealthBar.h"

#include "client/views/BattleFieldView.h"

namespace client {
namespace {

constexpr Rect SCALE9_GRID{3, 3, 1, 1};

} // namespace

void HealthBar::setUp() {
    back_ = addPiece("back", SCALE9_GRID);
    fill_ = addPiece("fill", SCALE9_GRID);
    back_->setSize(size_.width, size_.height);
    fill_->setHeight(size_.height);
}

void HealthBar::setValue(double value) {
    value_ = core::CoreUtils::clamp(value, 0, options_.maximum);
    showValue();
}

void HealthBar::setPosition(Point position) {
    // A bar 48 wide placed at x 100 starts at 76. The fill shares that left edge and so shrinks
    // from the right.
    back_->setPosition(position.x - size_.width / 2, position.y);
    fill_->setPosition(back_->position());
}

void HealthBar::showValue() {
    back_->setVisible(isDamaged());
    fill_->setVisible(isDamaged());
    // With 3 of 4 left, a 48 wide bar is filled to 36.
    if (isDamaged())
        fill_->setWidth(size_.width * value_ / options_.maximum);
}

Ref<Image> HealthBar::addPiece(std::string_view name, std::optional<Rect> grid) {
    const Texture texture = getTexture(fmt::format("sliders/{}/{}", options_.side, name));
    const auto piece = fieldView_.guiImagesContainer->add<Image>(texture, grid);
    // The value starts at 0, which counts as damaged, so pieces stay hidden until showValue
    // decides.
    piece->setVisible(false);
    return piece;
}

void HealthBar::onDispose() {
    back_->dispose();
    fill_->dispose();
    Object::onDispose();
}

} // namespace client
