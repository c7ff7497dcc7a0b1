/*
 * Draws a card or a resource from its fields. The setters only change the fields; `draw` then runs
 * the factories, each of which makes its elements when they are first needed, refreshes them, or
 * discards them when they no longer apply. The base factory has to run first, since the level and
 * slider factories place their elements relative to the frame. Availability decides much of the
 * look: colour, level and count need an owned card, while the bar and the elixir cost only need
 * one that is not locked.
 */
#include "client/controls/CardView.h"

#include "client/controls/indicators/IndicatorCard.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"
#include "client/utils/StrUtils.h"
#include "core/Player.h"
#include "core/scripts/ScriptEngine.h"

#include <utility>

namespace client {

using core::ScriptEngine;
using core::ResourceType::isCard;

namespace {

constexpr Color UNAVAILABLE_COLOR = 0x7777AA;
constexpr double DEFAULT_WIDTH = 240;
/// The codes above it are real cards; it is itself the picture of any troop.
constexpr int ANY_CARD = 100;

// Clears each reference before disposing its element and skips the empty ones, so a factory may
// call this on every draw.
template <class... Elements>
void discard(Ref<Elements>&... elements) {
    ((elements ? std::exchange(elements, nullptr)->dispose() : void()), ...);
}

} // namespace

CardView::CardView(const Options& options)
    : level_(options.level), quantity_(options.quantity), showSlider_(options.showSlider),
      showElixir_(options.showElixir) {
    setType(options.type);
}

Color CardView::colorOf(int rarity) {
    // Rarity 1 gives 0xF98900, while -1 or 3 falls back to the first colour, 0x4296FD.
    return RARITY_COLORS[rarity >= 0 && rarity < std::ssize(RARITY_COLORS) ? static_cast<std::size_t>(rarity) : 0];
}

void CardView::setType(int type) {
    if (type == type_)
        return;
    update(type_, type);
    // Code 101 is looked up in the scripts, 100 is not; for the codes up to 100 rarity, cost and
    // availability stay as they were.
    if (type <= ANY_CARD)
        return;
    // Overwrites what `setAvailablity` set, so a host that wants another availability must set it
    // after the type.
    availablity_ = player().getAvailablity(type);
    rarity_ = ScriptEngine::getInt(ScriptEngine::T00_RARITY, type);
    elixir_ = ScriptEngine::getInt(ScriptEngine::T02_ELIXIR_SIZE, type);
}

void CardView::setShowElixir(bool show) {
    // Reads the cost afresh when the display is switched on, as the value from `setType` may be
    // out of date.
    if (show && !showElixir_ && type_ > ANY_CARD)
        elixir_ = ScriptEngine::getInt(ScriptEngine::T02_ELIXIR_SIZE, type_);
    update(showElixir_, show);
}

void CardView::draw() {
    baseElementsFactory();
    levelDisplayFactory();
    quantityDisplayFactory();
    sliderDisplayFactory();
    elixirDisplayFactory();
    VornsLayout::draw();
}

Size CardView::measure() {
    // An explicit width wins, then the height: a height of 144 alone gives a width of 100. With
    // neither, the view measures 240 by 345.6.
    const double width = explicitWidth().value_or(explicitHeight() ? *explicitHeight() / VERICAL_SCALE : DEFAULT_WIDTH);
    return {width, width * VERICAL_SCALE};
}

void CardView::baseElementsFactory() {
    if (!picture_) {
        picture_ = add<ImageLoader>(Anchor{.top = 12, .left = 12, .right = 12});
        frame_ = add<ImageLoader>(getTexture("cards/frame"), Rect{27, 25, 1, 1}, Anchor::fill());
        // Beneath whatever the host has added already.
        addChildAt(picture_, 0);
        addChildAt(frame_, 1);
    }
    // A negative type has no picture, so the loader gets an empty texture and only the frame
    // shows.
    const Texture picture = type_ < 0 ? Texture() : getTexture(fmt::format("cards/{}", type_));
    picture_->setSource(isOwned() ? picture : picture.grey());
    frame_->setColor(isOwned() ? colorOf(rarity_) : UNAVAILABLE_COLOR);
}

void CardView::levelDisplayFactory() {
    if (!isCard(type_) || !isOwned() || level_ <= 0)
        return discard(levelPlate_, levelText_);
    if (!levelText_) {
        levelPlate_ = make<ImageLoader>(ImageLoader::Options{.source = MainTheme::roundSmallSkin(),
                                                             .scale9Grid = MainTheme::ROUND_SMALL_SCALE9_GRID,
                                                             .color = 0x161616});
        // Taking the frame's index puts the plate above the picture but beneath the frame; the
        // text is added on top.
        addChildAt(levelPlate_, getChildIndex(*frame_));
        levelText_ = add<RTLLabel>({.align = TextAlign::Center, .fontSize = 0.65});
        levelText_->setName("card-level");
        // Kept for the elements' life, even if the bar comes or goes.
        levelPlate_->setAnchor({.bottom = showSlider_ ? 85 : 30.0, .right = 0, .width = 66, .height = 45});
        levelText_->setAnchor({.bottom = showSlider_ ? 82 : 27.0, .right = 20, .width = 42});
    }
    levelText_->setText(StrUtils::getNumber(level_));
}

void CardView::quantityDisplayFactory() {
    if (quantity_ <= 0 || !isOwned())
        return discard(quantityText_);
    if (!quantityText_) {
        quantityText_ =
            add<ShadowLabel>({.direction = TextDirection::Ltr, .fontSize = 1.3}, Anchor{.bottom = 20, .right = 30});
        quantityText_->setName("card-quantity");
    }
    // A quantity of 5 reads "x5" on a card and "+5" on a resource.
    quantityText_->setText((isCard(type_) ? "x" : "+") + StrUtils::getNumber(quantity_));
}

void CardView::sliderDisplayFactory() {
    const bool shown = showSlider_ && !isLocked();
    // A bar is built for one type, so a change of type discards it and a new one is made below.
    if (!shown || (slider_ && slider_->type() != type_))
        discard(slider_);
    if (!shown)
        return;
    if (!slider_) {
        slider_ = isCard(type_) ? make<IndicatorCard>(TextDirection::Ltr, type_)
                                : make<Indicator>(Indicator::Options{.type = type_, .hasIncreaseButton = false});
        slider_->setAnchor({.bottom = 23, .left = 2, .right = 2, .height = 68});
        slider_->setTouchable(false);
        // A card's icon would stand past the view's left edge, over its neighbour or off the screen; it stays the
        // place where won cards fly to.
        if (isCard(type_))
            slider_->iconDisplay().setVisible(false);
        slider_progressbarFactory(slider_->progressBar());
        // Directly above the frame, and so beneath the texts that were added later in the child
        // list.
        addChildAt(slider_, getChildIndex(*frame_) + 1);
    }
    slider_->setData(0, Indicator::CURRENT, slider_->maximum());
}

void CardView::slider_progressbarFactory(LabeledProgressBar& bar) const {
    // The rarity's colour is set only when the bar is made; that suffices, because another type
    // gets another bar.
    bar.setBackgroundSkin(makeSkin(getTexture("cards/slider-background"), Rect{16, 16, 1, 1}, colorOf(rarity_)));
    bar.fillPadding = Insets::all(8);
    bar.labelOffset = {0, 1};
    bar.clampValue = false;
}

void CardView::elixirDisplayFactory() {
    if (!showElixir_ || isLocked() || !isCard(type_))
        return discard(elixirPlate_, elixirText_);
    if (!elixirText_) {
        // The negative offsets let the plate stand out past the top left corner. Its centre lies
        // at -12 + 45 = 33 across, and that of the label at -15 + 50 = 35, so the number sits
        // about in its middle.
        elixirPlate_ =
            add<ImageLoader>(getTexture("cards/elixir"), Anchor{.top = -25, .left = -12, .width = 90, .height = 90});
        elixirText_ = add<ShadowLabel>({.shadowColor = 0x660000, .align = TextAlign::Center, .fontSize = 0.9},
                                       Anchor{.top = -3, .left = -15, .width = 100});
        elixirText_->setName("card-elixir");
    }
    elixirText_->setText(StrUtils::getNumber(elixir_));
}

} // namespace client
