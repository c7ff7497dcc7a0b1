/*
 * Shows one feature of a card as icon, key and value, with the gain of a level step where asked
 * for. makeGrid builds a list of such rows that takes no touches. The factory overrides supply the
 * background and the labels; commitData looks up the player's card, computes value and gain, and
 * fills them in. backgroundFactory sets background_, so it must have run before highlight
 * recolours it.
 */
#include "client/controls/items/cards/CardFeatureItemRenderer.h"

#include "base/Numbers.h"
#include "client/controls/groups/GradientHilight.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "core/scripts/ScriptEngine.h"
#include "platform/toolkit/List.h"

namespace client {
namespace {

using core::ScriptEngine;

// The icon ends at 82, its left of 12 plus a width of 86 - 16 = 70, which leaves 14 before the
// texts.
constexpr double TEXT_LEFT = 96;

double shownValue(int feature, int cardType, int level) {
    return ScriptEngine::get(feature, cardType, level).toNumber() * core::CardTypes::getUIFactor(feature);
}

// A card without focusUnit gets card_target_0; otherwise a focusHeight above -100 gives
// card_target_1, and -100 or below gives card_target_2.
std::string targetText(const core::Card& card) {
    constexpr int heightOfFlyers = -100;
    if (!card.focusUnit)
        return loc("card_target_0");
    return loc(card.focusHeight > heightOfFlyers ? "card_target_1" : "card_target_2");
}

// Drops the sign of the value, so -30 with a gain of 5 reads "30 + 5". The gain is coloured by a
// font tag, so the label that shows it needs markup on.
std::string numberText(double value, int gain) {
    const std::string number = StrUtils::getNumber(std::abs(base::roundToInt(value)));
    if (gain == 0)
        return number;
    return fmt::format(R"({} <font color="#00FF00"> + {} </font>)", number, StrUtils::getNumber(gain));
}

} // namespace

Ref<List> CardFeatureItemRenderer::makeGrid(const Options& options, std::vector<int> features, const Grid& shape) {
    const auto grid = make<List>();
    grid->setWidth(shape.width);
    // With a width of 800 and a gap of 20, the default item width is (800 - 20) / 2 = 390.
    grid->setLayout<TiledRowsLayout>({.columns = 2,
                                      .gap = shape.gap,
                                      .hAlign = shape.hAlign,
                                      .typicalItemWidth = shape.itemWidth.value_or((shape.width - shape.gap) / 2),
                                      .typicalItemHeight = HEIGHT});
    grid->setTouchable(false);
    grid->setRenderer<CardFeatureItemRenderer>(options);
    grid->setItems(std::move(features));
    return grid;
}

void CardFeatureItemRenderer::initialize() {
    FeatureItemRenderer::initialize();
    setSize(typicalItemSize().width, HEIGHT);
    iconDisplay_ = add<ImageLoader>(Anchor{.top = 8, .bottom = 8, .left = 12, .width = HEIGHT - 16});
}

void CardFeatureItemRenderer::commitData() {
    FeatureItemRenderer::commitData();
    const int feature = item<int>();
    const int type = options_.cardType;
    const auto owned = player().cards.get(type);
    // For an owned card at level 5, the details show level 5 and the step to 6; with inDetails
    // off, the row shows level 4 and the step to 5. A card not owned counts as level 1.
    const int level = !owned ? 1 : options_.inDetails ? owned->level : owned->level - 1;
    const double value = shownValue(feature, type, level);
    // The difference loses its sign too, so a value that falls by 3 also shows + 3; one that
    // rounds to 0 brings neither gain nor highlight.
    const int diff = options_.upgradable ? base::roundToInt(std::abs(shownValue(feature, type, level + 1) - value)) : 0;

    // A value that is not above 0 means something else, as healing is to damage.
    const std::string variant = fmt::format("{}{}", feature, value > 0 ? "" : "_1");
    setName(fmt::format("feature-{}", feature));
    iconDisplay_->setSource(getTexture("cards/features/" + variant));
    keyDisplay_->setText(loc("building_feature_" + variant));
    valueDisplay_->setText(feature == ScriptEngine::T17_FOCUS_UNIT ? targetText(core::Card(game(), type, level))
                                                                   : numberText(value, diff));
    if (diff != 0 && options_.inDetails)
        highlight();
}

void CardFeatureItemRenderer::highlight() {
    background_->setColor(0xAAFFAA);
    const auto sweep = add<GradientHilight>({.direction = GradientHilight::Direction::Right,
                                             .loopMode = GradientHilight::LOOP_MODE_DIRECTIONAL,
                                             .loopDelay = 0s,
                                             .alpha = 0.5},
                                            Anchor::fill(4));
    // Puts the sweep at the bottom of the children, so that it does not cover the icon and the
    // texts.
    addChildAt(sweep, 0);
}

Ref<DisplayObject> CardFeatureItemRenderer::backgroundFactory() {
    background_ = makeSkin(MainTheme::roundSmallInnerSkin(), MainTheme::ROUND_SMALL_SCALE9_GRID);
    background_->setAlpha(options_.inDetails ? 1 : 0.6);
    return background_;
}

Ref<Label> CardFeatureItemRenderer::keyLabelFactory() {
    return add<ShadowLabel>({.fontSize = 0.56}, Anchor{.left = TEXT_LEFT, .centerY = -21});
}

Ref<Label> CardFeatureItemRenderer::valueLabelFactory() {
    return add<ShadowLabel>({.direction = TextDirection::Ltr, .fontSize = 0.66, .markup = true},
                            Anchor{.left = TEXT_LEFT, .centerY = 16});
}

} // namespace client
