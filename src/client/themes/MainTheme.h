/*
 * Keeps the interface's measures, colours, text formats and skin lookups in one class, as static
 * members that can be used without making a theme. The constants build on one another in
 * declaration order: font names, sizes and text colours go into the text formats, and grid and
 * gutter into the wide control's width. A skin comes from two places, since its texture is fetched
 * by atlas name through one private lookup while its stretchable centre is a constant here. A
 * redrawn picture may therefore need its grid changed along with it.
 */
#pragma once

#include "client/models/Shared.h"
#include "platform/text/TextFormat.h"
#include "platform/toolkit/Theme.h"

namespace client {

/// The game's look: its palette, skins and sizes, and the styles of the toolkit's controls, which making it installs.
class MainTheme : public Theme {
public:
    MainTheme();

    // Use the constants rather than repeating their text, because a mistyped literal would still
    // compile.
    static constexpr std::string_view STYLE_BUTTON_NORMAL = "normal-button";
    static constexpr std::string_view STYLE_BUTTON_HILIGHT = "hiight-button";
    static constexpr std::string_view STYLE_BUTTON_DANGER = "danger-button";
    static constexpr std::string_view STYLE_BUTTON_NEUTRAL = "neutral-button";
    static constexpr std::string_view STYLE_BUTTON_DISABLE = "disable-button";
    // The small styles have names of their own, so picking a size means picking another constant,
    // not combining two.
    static constexpr std::string_view STYLE_BUTTON_SMALL_NORMAL = "small-normal-button";
    static constexpr std::string_view STYLE_BUTTON_SMALL_HILIGHT = "small-hiight-button";
    static constexpr std::string_view STYLE_BUTTON_SMALL_DANGER = "small-danger-button";
    static constexpr std::string_view STYLE_BUTTON_SMALL_NEUTRAL = "small-neutral-button";
    // Dark exists in the small set alone; there is no full-size counterpart above.
    static constexpr std::string_view STYLE_BUTTON_SMALL_DARK = "small-dark-button";
    static constexpr std::string_view STYLE_BUTTON_SMALL_DISABLE = "small-disable-button";

    /// One bold face serves under both names: the first for labels, the second for inputs and plain values.
    static constexpr const char* FONT_NAME = "SourceSansPro";
    // Differs from `FONT_NAME` by the missing "Pro", so the two are easily confused and do not
    // compare equal.
    static constexpr const char* PLAIN_FONT_NAME = "SourceSans";
    /// The labels' family, with the system's sans-serif face after it; the inputs' formats name it.
    static constexpr const char* FONT_NAME_STACK = "SourceSansPro, _sans";
    static constexpr int smallFontSize = 40;
    // Shared by the six formats below, so a change here resizes them together. `gameFontSize` is a
    // separate literal that happens to be 56 too and would stay as it is.
    static constexpr int regularFontSize = 56;
    /// The unit of every text size.
    static constexpr int gameFontSize = 56;
    static constexpr int largeFontSize = 64;
    static constexpr int extraLargeFontSize = 72;

    // Colours are packed as 0xRRGGBB and carry no alpha. "Light" describes the text itself: 0xE5
    // is 229 of 255 in each channel.
    static constexpr Color LIGHT_TEXT_COLOR = 0xE5E5E5;
    static constexpr Color DARK_TEXT_COLOR = 0x1A1816;
    // Disabling moves text towards middle grey from either side: light text drops from 229 to 138,
    // while dark text rises in red from 26 to 56.
    static constexpr Color LIGHT_DISABLED_TEXT_COLOR = 0x8A8A8A;
    // The same value as `LIST_BACKGROUND_COLOR`, so text in this colour cannot be seen on a plain
    // ground of that one.
    static constexpr Color DARK_DISABLED_TEXT_COLOR = 0x383430;

    /// The formats of the toolkit's controls, for a label or an input that has no format of its own.
    static inline const TextFormat darkUIFontStyles{
        .fontFamily = FONT_NAME, .size = regularFontSize, .color = DARK_TEXT_COLOR, .bold = true};
    // Designated initialisers must follow the order in which `TextFormat` declares its fields, so
    // keep that order when adding one.
    static inline const TextFormat darkDisabledUIFontStyles{
        .fontFamily = FONT_NAME, .size = regularFontSize, .color = DARK_DISABLED_TEXT_COLOR, .bold = true};
    // The light formats are not bold, unlike the dark ones, so swapping one for the other changes
    // the weight as well as the colour.
    static inline const TextFormat lightFontStyles{
        .fontFamily = FONT_NAME, .size = regularFontSize, .color = LIGHT_TEXT_COLOR, .bold = false};
    static inline const TextFormat lightDisabledFontStyles{
        .fontFamily = FONT_NAME, .size = regularFontSize, .color = LIGHT_DISABLED_TEXT_COLOR, .bold = false};
    // Matches `lightFontStyles` except for the family. A size or weight edited directly in one of
    // them has to be repeated in the other if labels and inputs are to look alike.
    static inline const TextFormat lightInputFontStyles{
        .fontFamily = FONT_NAME_STACK, .size = regularFontSize, .color = LIGHT_TEXT_COLOR, .bold = false};
    static inline const TextFormat lightDisabledInputFontStyles{
        .fontFamily = FONT_NAME_STACK, .size = regularFontSize, .color = LIGHT_DISABLED_TEXT_COLOR, .bold = false};

    // Must stay above `wideControlSize`, as must `gutterSize`: a static member's initialiser sees
    // only what is declared before it.
    static constexpr int gridSize = 44;
    // Smaller than a grid cell by 8, which leaves 4 on each side when a control is centred in one.
    static constexpr int controlSize = 36;
    static constexpr int smallControlSize = 12;
    // Equal to `smallControlSize` by value alone; this is the one that enters `wideControlSize`.
    static constexpr int gutterSize = 12;
    static constexpr int smallGutterSize = 8;
    static constexpr int smallControlGutterSize = 6;
    static constexpr int scrollBarGutterSize = 2;
    static constexpr int borderSize = 1;
    // Three grid cells and the two gutters between them: 3 * 44 + 2 * 12 = 156. It follows any
    // change to either.
    static constexpr int wideControlSize = 3 * gridSize + 2 * gutterSize;

    static constexpr Color PRIMARY_BACKGROUND_COLOR = 0x3D4759;
    static constexpr Color PRIMARY_TEXT_COLOR = 0xF0FFFF;
    // Shows the channel order well: 255 red, 153 green and no blue make an orange.
    static constexpr Color SELECTED_TEXT_COLOR = 0xFF9900;
    static constexpr Color LIST_BACKGROUND_COLOR = 0x383430;
    // Darker than the list's own ground, 46 against 56 in red, which sets the header apart. The
    // footer repeats the value as a separate literal, so change both to keep them alike.
    static constexpr Color GROUPED_LIST_HEADER_BACKGROUND_COLOR = 0x2E2A26;
    static constexpr Color GROUPED_LIST_FOOTER_BACKGROUND_COLOR = 0x2E2A26;
    static constexpr Color MODAL_OVERLAY_COLOR = 0x29241E;
    // The opacity stands apart because the colour has no alpha. With ordinary blending, white
    // beneath ends at 0.8 * 41 + 0.2 * 255, about 84 in red.
    static constexpr double MODAL_OVERLAY_ALPHA = 0.8;
    static constexpr Color DRAWER_OVERLAY_COLOR = 0x29241E;
    // Half the modal's opacity over the same colour: white beneath stays at about 169 in red, so
    // what lies below remains readable.
    static constexpr double DRAWER_OVERLAY_ALPHA = 0.4;
    static constexpr Color VIDEO_OVERLAY_COLOR = 0x1A1816;
    static constexpr double VIDEO_OVERLAY_ALPHA = 0.2;
    static constexpr Color SELECTED_BACKGROUND_COLOR = 0x80CBC4;
    static constexpr Color DESCRIPTION_TEXT_COLOR = 0xA0B2B1;
    static constexpr Color SECONDARY_BACKGROUND_COLOR = 0xE0F2F1;
    // Repeats `SECONDARY_BACKGROUND_COLOR` as its own literal; a change to one does not reach the
    // other.
    static constexpr Color CHROME_COLOR = 0xE0F2F1;
    static constexpr Color ACCENT_COLOR = 0x96000E;
    static constexpr Color STYLE_GREEN = 0x97C42C;
    static constexpr Color STYLE_BLUE = 0x3F6FB2;
    static constexpr Color STYLE_RED = 0xEB2542;
    static constexpr Color STYLE_GRAY = 0x333333;
    static constexpr Color STYLE_ORANGE = 0xF49D27;

    /// The stretchable centres of the skins.
    static constexpr Rect QUAD_SCALE9_GRID{2, 2, 2, 2};
    // The numbers are the centre's left, top, width and height within the picture. Here columns 8
    // and 9 and rows 8 and 9 stretch, while the corners around them keep their shape.
    static constexpr Rect DEFAULT_BACKGROUND_SCALE9_GRID{8, 8, 2, 2};
    // A single column and row stretch, the ones at 23, so any detail drawn there is smeared along
    // the whole button.
    static constexpr Rect BUTTON_SCALE9_GRID{23, 23, 1, 1};
    // Belongs to the small skins; the offset of 23 above would put the centre at another spot of
    // the picture.
    static constexpr Rect BUTTON_SMALL_SCALE9_GRID{13, 13, 1, 1};
    // Not symmetric: 10 units stay fixed on the left but 23 above, so the two offsets must not be
    // swapped.
    static constexpr Rect SLIDER_SCALE9_GRID{10, 23, 1, 1};
    static constexpr Rect SMALL_BACKGROUND_SCALE9_GRID{4, 4, 2, 2};
    // The centre is tall, rows 15 to 60, so a band of 46 rows takes up the change in height.
    static constexpr Rect POPUP_SCALE9_GRID{14, 15, 2, 46};
    // The 112 rows above the centre keep their height, so whatever is drawn there is not stretched
    // when the popup grows taller.
    static constexpr Rect POPUP_HEADERED_SCALE9_GRID{14, 112, 2, 2};
    // Starts at the same corner as `POPUP_SCALE9_GRID` but has one stretching row instead of 46.
    static constexpr Rect POPUP_INSIDE_SCALE9_GRID{14, 15, 2, 1};
    // Columns 17 to 20 and rows 22 to 31 stretch.
    static constexpr Rect ITEM_RENDERER_SCALE9_GRID{17, 22, 4, 10};
    static constexpr Rect ITEM_RENDERER_BULGY_SCALE9_GRID{30, 30, 2, 2};
    static constexpr Rect TAB_SCALE9_GRID{15, 15, 3, 2};
    // Starts at row 0, so no strip above is held fixed; the 4 columns on the left keep the rounded
    // end from stretching.
    static constexpr Rect HORIZONTAL_SCROLL_BAR_THUMB_SCALE9_GRID{4, 0, 4, 5};
    // The horizontal thumb's grid with its axes swapped; keep the two mirrored when either
    // changes.
    static constexpr Rect VERTICAL_SCROLL_BAR_THUMB_SCALE9_GRID{0, 4, 5, 4};
    // The reverse of the button grids: nearly everything stretches, with 2 units fixed at the left
    // and top.
    static constexpr Rect SHADOW_SIDE_SCALE9_GRID{2, 2, 14, 14};
    // The largest fixed corner here, 92 by 60, so a ribbon needs room for that much before its
    // centre gets any.
    static constexpr Rect RIBBON_SCALE9_GRID{92, 60, 6, 6};
    // The three round grids differ in the corner they hold fixed: 31, 18 and 11 units. Each goes
    // with the round skin of its own size.
    static constexpr Rect ROUND_BIG_SCALE9_GRID{31, 31, 2, 2};
    static constexpr Rect ROUND_MEDIUM_SCALE9_GRID{18, 18, 2, 2};
    static constexpr Rect ROUND_SMALL_SCALE9_GRID{11, 11, 1, 1};

    /// Looked up at every call; none until the interface atlas has loaded.
    static Texture quadSkin() { return image("quad-skin"); }
    // The string must match the picture's name in the atlas. The compiler cannot check it, so
    // rename both together.
    static Texture backgroundSliderSkin() { return image("slider-background-skin"); }
    static Texture backgroundSkinTexture() { return image("background-skin"); }
    static Texture buttonUpSkinTexture() { return image("button-normal-up-skin"); }
    static Texture buttonDownSkinTexture() { return image("button-normal-down-skin"); }
    static Texture buttonDangerUpSkinTexture() { return image("button-danger-up-skin"); }
    static Texture buttonDangerDownSkinTexture() { return image("button-danger-down-skin"); }
    static Texture buttonNeutralUpSkinTexture() { return image("button-neutral-up-skin"); }
    static Texture buttonNeutralDownSkinTexture() { return image("button-neutral-down-skin"); }
    // One disabled picture for the full-size buttons, whereas normal, danger, neutral and hilight
    // each have an up and a down picture.
    static Texture buttonDisabledSkinTexture() { return image("button-disabled-skin"); }
    static Texture buttonSmallUpSkinTexture() { return image("button-small-up-skin"); }
    static Texture buttonSmallDisabledSkinTexture() { return image("button-small-disabled-skin"); }
    static Texture buttonBackDownSkinTexture() { return image("back-button-down-skin"); }
    static Texture tabUpSkinTexture() { return image("tab-up-skin"); }
    static Texture tabSelectedSkinTexture() { return image("tab-selected-skin"); }
    static Texture tabDisabledSkinTexture() { return image("tab-disabled-skin"); }
    static Texture pickerListItemSelectedIconTexture() { return image("picker-list-item-renderer-selected-icon"); }
    static Texture itemRendererUpSkinTexture() { return image("item-renderer-up-skin"); }
    static Texture itemRendererSelectedSkinTexture() { return image("item-renderer-selected-skin"); }
    static Texture itemRendererDisabledSkinTexture() { return image("item-renderer-disabled-skin"); }
    static Texture itemRendererDangerSkinTexture() { return image("item-renderer-danger-skin"); }
    static Texture itemRendererBulgyUpSkinTexture() { return image("item-renderer-bulgy-up-skin"); }
    static Texture itemRendererBulgySelectedSkinTexture() { return image("item-renderer-bulgy-selected-skin"); }
    static Texture itemRendererBulgyDangerSkinTexture() { return image("item-renderer-bulgy-danger-skin"); }
    static Texture popupBackgroundSkinTexture() { return image("popup-background-skin"); }
    static Texture popupHeaderedBackgroundSkinTexture() { return image("popup-headered-background-skin"); }
    static Texture popupInsideBackgroundSkinTexture() { return image("popup-inside-background-skin"); }
    static Texture roundBigSkin() { return image("round-big-skin"); }
    static Texture roundMediumSkin() { return image("round-medium-skin"); }
    static Texture roundMediumInnerSkin() { return image("round-medium-inner-skin"); }
    static Texture roundSmallSkin() { return image("round-small-skin"); }
    static Texture roundSmallInnerSkin() { return image("round-small-inner-skin"); }
    static Texture calloutBottomArrowSkinTexture() { return image("callout-arrow-bottom-skin"); }
    static Texture buttonHilightUpSkinTexture() { return image("button-hilight-up-skin"); }
    static Texture buttonHilightDownSkinTexture() { return image("button-hilight-down-skin"); }
    static Texture buttonSmallDownSkinTexture() { return image("button-small-down-skin"); }
    static Texture buttonSmallHilightUpSkinTexture() { return image("button-small-hilight-up-skin"); }
    static Texture buttonSmallHilightDownSkinTexture() { return image("button-small-hilight-down-skin"); }
    static Texture buttonSmallDangerUpSkinTexture() { return image("button-small-danger-up-skin"); }
    static Texture buttonSmallDangerDownSkinTexture() { return image("button-small-danger-down-skin"); }
    static Texture buttonSmallNeutralUpSkinTexture() { return image("button-small-neutral-up-skin"); }
    static Texture buttonSmallNeutralDownSkinTexture() { return image("button-small-neutral-down-skin"); }
    static Texture buttonSmallDarkUpSkinTexture() { return image("button-small-dark-up-skin"); }
    static Texture buttonSmallDarkDownSkinTexture() { return image("button-small-dark-down-skin"); }
    static Texture backgroundInsetSkinTexture() { return image("background-inset-skin"); }
    static Texture backgroundInsetDisabledSkinTexture() { return image("background-inset-disabled-skin"); }
    static Texture backgroundInsetFocusedSkinTexture() { return image("background-inset-focused-skin"); }
    static Texture backgroundInsetDangerSkinTexture() { return image("background-inset-danger-skin"); }
    static Texture horizontalScrollBarThumbSkinTexture() { return image("horizontal-simple-scroll-bar-thumb-skin"); }
    static Texture verticalScrollBarThumbSkinTexture() { return image("vertical-simple-scroll-bar-thumb-skin"); }

private:
    // The getters above all go through here, so a change in how pictures are found is made in one
    // place.
    static Texture image(std::string_view name);

    void initializeFonts();
    void initializeStyleProviders();
};

} // namespace client
