/*
 * Registers the look of the client's controls with the toolkit. The constructor loads the fonts,
 * sets the default label and the stage colour, and then stores one styling function per control
 * type and style name. Those functions do the actual work later, on the control that is handed to
 * them, and take their sizes, grids and colours from the constants of `MainTheme`. Button colours
 * come from one table, so a new one needs only a row there.
 */
#include "client/themes/MainTheme.h"

#include "client/Run.h"
#include "client/controls/texts/ShadowLabel.h"
#include "platform/display/Stage.h"
#include "platform/text/Fonts.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Drawers.h"
#include "platform/toolkit/ImageSkin.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/toolkit/Scroller.h"
#include "platform/toolkit/SimpleScrollBar.h"
#include "platform/toolkit/TextInput.h"

namespace client {
namespace {

using T = MainTheme;

struct ButtonStyle {
    std::string_view name;
    // Functions rather than textures, because the table is a global: the textures are fetched only
    // when a button is styled.
    Texture (*up)();
    Texture (*down)();
    // Selects the stretching grid and the disabled texture of the small buttons.
    bool small = false;
};

const ButtonStyle BUTTON_STYLES[] = {
    {"", T::buttonUpSkinTexture, T::buttonDownSkinTexture},
    {T::STYLE_BUTTON_HILIGHT, T::buttonHilightUpSkinTexture, T::buttonHilightDownSkinTexture},
    {T::STYLE_BUTTON_DANGER, T::buttonDangerUpSkinTexture, T::buttonDangerDownSkinTexture},
    {T::STYLE_BUTTON_NEUTRAL, T::buttonNeutralUpSkinTexture, T::buttonNeutralDownSkinTexture},
    {T::STYLE_BUTTON_DISABLE, T::buttonDisabledSkinTexture, T::buttonDisabledSkinTexture},
    {T::STYLE_BUTTON_SMALL_NORMAL, T::buttonSmallUpSkinTexture, T::buttonSmallDownSkinTexture, true},
    {T::STYLE_BUTTON_SMALL_HILIGHT, T::buttonSmallHilightUpSkinTexture, T::buttonSmallHilightDownSkinTexture, true},
    {T::STYLE_BUTTON_SMALL_DANGER, T::buttonSmallDangerUpSkinTexture, T::buttonSmallDangerDownSkinTexture, true},
    {T::STYLE_BUTTON_SMALL_NEUTRAL, T::buttonSmallNeutralUpSkinTexture, T::buttonSmallNeutralDownSkinTexture, true},
    {T::STYLE_BUTTON_SMALL_DARK, T::buttonSmallDarkUpSkinTexture, T::buttonSmallDarkDownSkinTexture, true},
    {T::STYLE_BUTTON_SMALL_DISABLE, T::buttonSmallDisabledSkinTexture, T::buttonSmallDisabledSkinTexture, true},
};

Ref<Label> textRendererFactory() {
    return make<ShadowLabel>();
}

// Makes a skin whose texture stretches by the nine-part grid, with the given starting size.
Ref<ImageSkin> skin(Texture texture, const Rect& grid, double width, double height) {
    const auto skin = make<ImageSkin>(std::move(texture), grid);
    skin->setSize(width, height);
    return skin;
}

void setBaseButtonStyles(Button& button) {
    // The skins have a lip at the bottom, which the content stays above.
    button.setPadding({.top = T::smallControlGutterSize,
                       .right = T::gutterSize,
                       .bottom = T::smallControlGutterSize + T::gutterSize,
                       .left = T::gutterSize});
    button.setGap(T::smallControlGutterSize);
    // Keeps a button easy to hit by finger even when it is drawn smaller than this.
    button.setMinTouchSize(T::gridSize);
}

// Applies a table row to a button. One skin holds the textures of the states, so a change of state
// swaps the texture and keeps grid and size.
void setButtonColorStyle(Button& button, const ButtonStyle& style) {
    const Rect& grid = style.small ? T::BUTTON_SMALL_SCALE9_GRID : T::BUTTON_SCALE9_GRID;
    const auto states = skin(style.up(), grid, T::controlSize, T::controlSize);
    states->setTextureForState(Button::STATE_DOWN, style.down());
    // The disabled look depends on the size alone; a danger button and a neutral one of the same
    // size look alike when disabled.
    states->setTextureForState(Button::STATE_DISABLED,
                               style.small ? T::buttonSmallDisabledSkinTexture() : T::buttonDisabledSkinTexture());
    button.setDefaultSkin(states);
    // The theme's label has a format of its own, so these show only in a label made without one.
    button.setLabelFormat(T::darkUIFontStyles);
    button.setDisabledLabelFormat(T::darkDisabledUIFontStyles);
    setBaseButtonStyles(button);
}

void setProgressBarStyles(ProgressBar& bar) {
    // Both measures default to the small control size, so callers name only what differs.
    const auto slider = [](Texture texture, double width = T::smallControlSize, double height = T::smallControlSize) {
        return skin(std::move(texture), T::SLIDER_SCALE9_GRID, width, height);
    };
    // The long side follows the bar's direction: a vertical bar gets the wide size as its height,
    // a horizontal one as its width.
    bar.setBackgroundSkin(bar.isVertical() ? slider(T::backgroundSliderSkin(), T::smallControlSize, T::wideControlSize)
                                           : slider(T::backgroundSliderSkin(), T::wideControlSize));
    bar.setFillSkin(slider(getTexture("theme/slider-fill-skin")));
    bar.setFillDisabledSkin(slider(getTexture("theme/slider-fill-neutral-skin")));
}

void setScrollerStyles(Scroller& scroller) {
    // A factory, since each scroll bar needs an object of its own.
    scroller.setScrollBarFactory([] { return make<SimpleScrollBar>(); });
}

void setSimpleScrollBarStyles(SimpleScrollBar& bar) {
    // Starts with a gutter on four sides and drops the one facing the content: the top of a
    // horizontal bar, the left of a vertical one.
    Insets padding = Insets::all(T::scrollBarGutterSize);
    (bar.isHorizontal() ? padding.top : padding.left) = 0;
    bar.setPadding(padding);
}

void setHorizontalSimpleScrollBarThumbStyles(Button& thumb) {
    const Texture texture = T::horizontalScrollBarThumbSkinTexture();
    // The thumb keeps the texture's own height and may stretch in width. The texture is copied,
    // not moved, because its height is read in the same call.
    thumb.setDefaultSkin(skin(texture, T::HORIZONTAL_SCROLL_BAR_THUMB_SCALE9_GRID, T::gutterSize, texture.height()));
}

void setVerticalSimpleScrollBarThumbStyles(Button& thumb) {
    const Texture texture = T::verticalScrollBarThumbSkinTexture();
    // The same with the axes exchanged: the width is the texture's own, and the height may
    // stretch.
    thumb.setDefaultSkin(skin(texture, T::VERTICAL_SCROLL_BAR_THUMB_SCALE9_GRID, texture.width(), T::gutterSize));
}

void setTextInputStyles(TextInput& input) {
    // The plain inset is the look for states without an entry below; disabled, focused and error
    // each replace the texture.
    const auto states =
        skin(T::backgroundInsetSkinTexture(), T::ROUND_MEDIUM_SCALE9_GRID, T::wideControlSize, T::controlSize);
    states->setTextureForState(TextInput::STATE_DISABLED, T::backgroundInsetDisabledSkinTexture());
    states->setTextureForState(TextInput::STATE_FOCUSED, T::backgroundInsetFocusedSkinTexture());
    states->setTextureForState(TextInput::STATE_ERROR, T::backgroundInsetDangerSkinTexture());
    input.setBackgroundSkin(states);
    // The client's inputs bring their own format, which then holds while disabled too; the theme's label, a prompt's
    // by default, has a format of its own.
    input.setFormat(T::lightInputFontStyles);
    input.setDisabledFormat(T::lightDisabledInputFontStyles);
    input.setPromptFormat(T::lightFontStyles);
    input.setDisabledPromptFormat(T::lightDisabledFontStyles);
    // The insets are given in the order top, right, bottom, left.
    input.setPadding({T::smallControlGutterSize, T::smallGutterSize, T::smallControlGutterSize, T::smallGutterSize});
    input.setMinTouchSize(T::gridSize);
}

void setDrawersStyles(Drawers& drawers) {
    // Both skins are given as factories, which make a new quad at each call. The overlay's 10 by
    // 10 is just a starting size.
    drawers.setOverlaySkin([] {
        const auto backdrop = make<Quad>(10, 10, T::DRAWER_OVERLAY_COLOR);
        backdrop->setAlpha(T::DRAWER_OVERLAY_ALPHA);
        return backdrop;
    });
    drawers.setDividerSkin([] { return make<Quad>(T::borderSize, T::borderSize, T::DRAWER_OVERLAY_COLOR); });
}

} // namespace

MainTheme::MainTheme() {
    initializeFonts();
    setDefaultLabelFactory(textRendererFactory);
    Stage::current().setColor(PRIMARY_BACKGROUND_COLOR);
    initializeStyleProviders();
}

Texture MainTheme::image(std::string_view name) {
    return getTexture(std::string("theme/").append(name));
}

void MainTheme::initializeFonts() {
    const std::filesystem::path folder = services().folders.application / "fonts";
    // Both family names are served by the same font file, so text in either looks the same until
    // one gets a file of its own.
    for (const char* family : {FONT_NAME, PLAIN_FONT_NAME})
        Fonts::add(family, folder / "Dosis-ExtraBold.otf");
    // Supply the glyphs that the main font lacks, here Arabic letters and emoji.
    for (const char* file : {"NotoSansArabic-Bold.ttf", "NotoColorEmoji.ttf"})
        Fonts::addFallback(folder / file);
}

void MainTheme::initializeStyleProviders() {
    // Capturing the row by reference works because the table lives as long as the program; a row
    // copied into a local variable would be gone when a button is styled.
    for (const ButtonStyle& style : BUTTON_STYLES)
        setStyle<Button>(style.name, [&style](Button& button) { setButtonColorStyle(button, style); });
    // Thumbs are buttons too, so they have their own style names to keep them apart from the
    // colour styles above.
    setStyle<Button>(SimpleScrollBar::HORIZONTAL_THUMB_STYLE, setHorizontalSimpleScrollBarThumbStyles);
    setStyle<Button>(SimpleScrollBar::VERTICAL_THUMB_STYLE, setVerticalSimpleScrollBarThumbStyles);
    setStyle<Scroller>("", setScrollerStyles);
    setStyle<SimpleScrollBar>("", setSimpleScrollBarStyles);
    setStyle<ProgressBar>("", setProgressBarStyles);
    setStyle<TextInput>("", setTextInputStyles);
    setStyle<Drawers>("", setDrawersStyles);
}

} // namespace client
