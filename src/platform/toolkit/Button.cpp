/*
 * Draws a label and an icon over a skin and turns touches into "triggered" events. Setters store a
 * value and invalidate; `draw` then brings the label and icon up to date before `Control::draw`
 * measures the button and calls `layoutChildren`, which fits the skin and places the content. The
 * touch handler follows one touch at a time and keeps `pressed_`, from which `currentState` picks
 * the skin's state.
 */
#include "platform/toolkit/Button.h"

#include "platform/display/InputEvents.h"
#include "platform/toolkit/ImageSkin.h"
#include "platform/toolkit/Label.h"

#include <algorithm>
#include <utility>

namespace platform {

Button::Button(const Options& options) : label_(options.label) {
    setStyleName(options.styleName);
    setName(options.name);
}

void Button::setUp() {
    on(TouchEvent::TOUCH, this, &Button::touchHandler);
}

void Button::setLabelFactory(LabelFactory factory) {
    labelFactory_ = std::move(factory);
    // The field is emptied before the old label is disposed, and the next `draw` builds a label
    // with the new factory.
    if (const auto old = std::exchange(labelDisplay_, nullptr))
        old->dispose();
    invalidate();
}

void Button::setDefaultIcon(Ref<DisplayObject> icon) {
    // Setting the same icon again must stop here, or the exchange below would dispose the icon
    // that is being kept.
    if (icon == icon_)
        return;
    if (const auto old = std::exchange(icon_, std::move(icon)))
        old->dispose();
    if (icon_)
        addChild(icon_);
    invalidate();
}

void Button::setDefaultSkin(Ref<ImageSkin> skin) {
    if (!skin_.set(skin))
        return;
    // The size is noted now because `layoutChildren` later resizes the skin to the button.
    // Measuring from the live skin would keep a button from becoming smaller again.
    skinSize_ = skin ? Size{skin->width(), skin->height()} : Size{};
    setUnderlay(std::move(skin));
    invalidate();
}

void Button::setLabelFormat(TextFormat format) {
    if (labelFormat_.set(std::move(format)))
        invalidate();
}

void Button::setDisabledLabelFormat(TextFormat format) {
    if (disabledLabelFormat_.set(std::move(format)))
        invalidate();
}

Insets Button::padding() const {
    return {paddingTop_.get(), paddingRight_.get(), paddingBottom_.get(), paddingLeft_.get()};
}

void Button::setPadding(Insets padding) {
    setPaddingTop(padding.top);
    setPaddingRight(padding.right);
    setPaddingBottom(padding.bottom);
    setPaddingLeft(padding.left);
}

std::string_view Button::currentState() const {
    return !isEnabled() ? STATE_DISABLED : pressed_ ? STATE_DOWN : STATE_UP;
}

void Button::draw() {
    if (!labelDisplay_ && !label_.empty()) {
        labelDisplay_ = labelFactory_ ? labelFactory_() : Theme::makeLabel();
        addChild(labelDisplay_);
    }
    if (labelDisplay_) {
        const auto& disabled = disabledLabelFormat_.get();
        // The disabled format falls back to the normal one, and with neither set the label keeps
        // the format it was made with.
        if (const auto& format = !isEnabled() && disabled ? disabled : labelFormat_.get())
            labelDisplay_->setStyleFormat(*format);
        labelDisplay_->setText(label_);
        labelDisplay_->setVisible(!label_.empty());
        // The label and icon are validated before `Control::draw`, since `measure` and
        // `layoutContent` read their sizes.
        labelDisplay_->validate();
    }
    if (icon_)
        icon_->validate();
    Control::draw();
}

Size Button::measure() {
    // Uses the label's unscaled size, so a button without a given width grows to fit its text. A
    // 24 wide icon, a gap of 6, an 80 wide label and 10 of padding on both sides ask for 130.
    const Size content = contentSize(labelSize());
    return {std::max(skinSize_.width, content.width + padding().horizontal()),
            std::max(skinSize_.height, content.height + padding().vertical())};
}

void Button::layoutChildren() {
    if (const auto& skin = skin_.get()) {
        skin->setState(currentState());
        skin->setSize(width(), height());
    }
    layoutContent();
}

void Button::layoutContent() {
    const Rect room = padding().inside(size());
    const bool stacked = iconPosition_ == IconPosition::Top;
    Size label = labelSize();
    const double excess = (stacked ? label.width : contentSize(label).width) - room.width;
    constexpr double smallestScale = 0.4;
    // The label alone absorbs the excess. In a room of 100, an icon of 20, a gap of 10 and a label
    // of 120 are 50 too wide, so the scale is 1 - 50 / 120 and the label becomes 70 wide. Below
    // 0.4 it stops shrinking and may stick out.
    const double scale = excess > 0 && label.width > 0 ? std::max(smallestScale, 1 - excess / label.width) : 1;
    label = {label.width * scale, label.height * scale};

    const Size icon = iconSize();
    const Size content = contentSize(label);
    const Point middle = room.center();
    // Each part starts in the middle and moves to its end of the content.
    const auto placed = [&](Size part, double side) {
        // In a content 100 wide, an icon of 20 with side -1 shifts by -40, which puts its left
        // edge 50 before the middle, at the content's edge.
        const Point shift = stacked ? Point{0, side * (content.height - part.height) / 2}
                                    : Point{side * (content.width - part.width) / 2, 0};
        return middle + shift - Point{part.width / 2, part.height / 2};
    };
    const double iconSide = iconPosition_ == IconPosition::Right ? 1 : -1;
    if (icon_)
        icon_->setPosition(placed(icon, iconSide));
    if (labelDisplay_) {
        labelDisplay_->setScale(scale);
        // The offset is added after scaling, so it is neither shrunk nor counted in the button's
        // size.
        labelDisplay_->setPosition(placed(label, -iconSide) + labelOffset_);
    }
}

DisplayObject* Button::hitTestContent(Point point) {
    // A button 60 wide with a minimum of 100 takes touches 20 beyond its left and right edges. The
    // button itself is the target, not its label or icon.
    const Rect area = localBounds().inflated(std::max(0.0, minTouchSize_.get() - width()) / 2,
                                             std::max(0.0, minTouchSize_.get() - height()) / 2);
    return area.contains(point) ? this : nullptr;
}

void Button::onRemovedFromStage() {
    // A touch id left behind would keep a later touch from being accepted in `touchHandler`.
    touchId_.reset();
    update(pressed_, false);
}

void Button::touchHandler(const TouchEvent& event) {
    if (event.began() && !touchId_ && isEnabled())
        touchId_ = event.touch.id;
    // An empty `touchId_` differs from any id, so this also drops events while no touch is
    // followed, as well as those of a second finger.
    if (touchId_ != event.touch.id)
        return;
    const bool inside = isEnabled() && event.isOver(*this);
    if (event.ended() || event.cancelled())
        touchId_.reset();
    // `touchId_` is already reset when the touch has ended, so listeners of the event below find
    // the button released. A cancelled touch releases it without triggering.
    update(pressed_, touchId_ && inside);
    if (event.ended() && inside)
        dispatch(Event::TRIGGERED);
}

void Button::setStyled(Styled<double>& property, double value) {
    if (property.set(value))
        invalidate();
}

Size Button::labelSize() const {
    return labelDisplay_ && !label_.empty() ? labelDisplay_->size() : Size{};
}

Size Button::iconSize() const {
    return icon_ ? Size{icon_->width(), icon_->height()} : Size{};
}

Size Button::contentSize(Size label) const {
    const Size icon = iconSize();
    // The gap counts only between two visible parts; an empty label has zero size and so leaves
    // the icon centred alone.
    const double gap = icon.width > 0 && label.width > 0 ? gap_.get() : 0;
    if (iconPosition_ == IconPosition::Top)
        return {std::max(icon.width, label.width), icon.height + gap + label.height};
    return {icon.width + gap + label.width, std::max(icon.height, label.height)};
}

} // namespace platform
