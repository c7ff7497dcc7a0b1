/*
 * Maps a style name to a pair of theme textures and lays a shadowed label and an icon over the
 * resulting skin. The setters store what they are given; initialize() makes the child displays,
 * and draw() copies the stored label and icon into them. The limits on the size sit in the
 * setters, so a caller may ask for any size.
 */
#include "client/controls/buttons/CustomButton.h"

#include "client/themes/MainTheme.h"

namespace client {
namespace {

constexpr double INSET = 8;

/// The textures while up and while down.
std::pair<Texture, Texture> texturesOf(std::string_view style) {
    using T = MainTheme;
    if (style == CustomButton::STYLE_NEUTRAL)
        return {T::buttonNeutralUpSkinTexture(), T::buttonNeutralDownSkinTexture()};
    if (style == CustomButton::STYLE_DANGER)
        return {T::buttonDangerUpSkinTexture(), T::buttonDangerDownSkinTexture()};
    if (style == CustomButton::STYLE_HILIGHT)
        return {T::buttonHilightUpSkinTexture(), T::buttonHilightDownSkinTexture()};
    // Only a look: both states share one texture, but the button itself stays enabled and still
    // sends taps.
    if (style == CustomButton::STYLE_DISABLED)
        return {T::buttonDisabledSkinTexture(), T::buttonDisabledSkinTexture()};
    return {T::buttonUpSkinTexture(), T::buttonDownSkinTexture()};
}

} // namespace

CustomButton::CustomButton(const Options& options) : label_(options.label), style_(options.style), icon_(options.icon) {
    setName(options.name);
    setMinSize(MIN_SIZE, MIN_SIZE);
    setSize(250, MAX_HEIGHT);
}

void CustomButton::setWidth(double width) {
    SimpleLayoutButton::setWidth(std::max(MIN_SIZE, width));
}

void CustomButton::setHeight(double height) {
    SimpleLayoutButton::setHeight(std::clamp(height, MIN_SIZE, MAX_HEIGHT));
}

void CustomButton::setStyle(std::string_view style) {
    style_ = style;
    // Before initialisation there is nothing to restyle; initialize() dresses the button in
    // whatever style is stored by then.
    if (isInitialized())
        dress();
}

void CustomButton::initialize() {
    SimpleLayoutButton::initialize();
    dress();
    // Heights of 72, 96 and 128 give font sizes of 0.75, 1 and 1.15, the last cut down from 1.33.
    labelDisplay_ = add<ShadowLabel>(
        {.align = TextAlign::Center, .fontSize = std::clamp(height() / 96, 0.5, 1.15), .touchable = false});
    // The icon's height is fixed here as well: a button 128 high gets an icon of 89.6.
    iconDisplay_ = add<ImageLoader>(Anchor{.right = INSET, .centerY = -0.4 * INSET, .height = 0.7 * height()});
}

void CustomButton::draw() {
    iconDisplay_->setSource(icon_);
    labelDisplay_->setText(label_);

    // Decided on each draw, since the icon may come or go: with one, the label leaves 80 free at
    // the right instead of 8 and centres in the rest.
    labelDisplay_->setAnchor({.left = INSET, .right = icon_ ? 10 * INSET : INSET, .centerY = 0});
    SimpleLayoutButton::draw();
}

void CustomButton::dress() {
    const auto [up, down] = texturesOf(style_);
    // setSkin() puts the new skin into the present state, so a button restyled while pressed or
    // disabled keeps the matching texture.
    const auto skin = make<ImageSkin>(up, MainTheme::BUTTON_SCALE9_GRID);
    skin->setTextureForState("down", down);
    skin->setTextureForState("disabled", MainTheme::buttonDisabledSkinTexture());
    setSkin(skin);
}

} // namespace client
