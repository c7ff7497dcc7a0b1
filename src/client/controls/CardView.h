#pragma once

#include "client/controls/VornsLayout.h"
#include "core/constants/CardTypes.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

class Indicator;
class LabeledProgressBar;
class RTLLabel;

/// The one picture of a card, or of a resource as a reward: framed in its rarity's colour, and grey unless it is
/// owned. It handles no touch. Where only its width is given it measures to a card's shape.
///
///     card_ = add<CardView>({.type = 102, .level = 3, .showElixir = true}, Anchor{.centerX = 0, .width = 240});
class CardView : public VornsLayout {
public:
    /// A card's height to its width.
    static constexpr double VERICAL_SCALE = 1.44;
    static constexpr std::array<Color, 3> RARITY_COLORS{0x4296FD, 0xF98900, 0xD016FF};

    struct Options {
        int type = core::CardTypes::NONE;
        int level = -1;
        int quantity = -1;
        bool showSlider = false;
        bool showElixir = false;
    };

    CardView() : CardView(Options{}) {}
    explicit CardView(const Options& options);

    /// A rarity without a colour of its own has the first.
    static Color colorOf(int rarity);

    int type() const { return type_; }
    /// A new card type brings its own rarity, elixir cost and availability.
    void setType(int type);
    int rarity() const { return rarity_; }
    int elixir() const { return elixir_; }

    /// These two are shown while they are above 0.
    int level() const { return level_; }
    void setLevel(int level) { update(level_, level); }
    int quantity() const { return quantity_; }
    void setQuantity(int quantity) { update(quantity_, quantity); }

    /// One of the `AVAILABLITY_` codes of `CardTypes`.
    int availablity() const { return availablity_; }
    void setAvailablity(int availablity) { update(availablity_, availablity); }

    /// The bar of the cards collected towards the next level.
    bool showSlider() const { return showSlider_; }
    void setShowSlider(bool show) { update(showSlider_, show); }
    bool showElixir() const { return showElixir_; }
    void setShowElixir(bool show);

protected:
    void draw() override;
    Size measure() override;

    /// Each makes, updates or disposes its elements.
    virtual void baseElementsFactory();
    virtual void levelDisplayFactory();
    virtual void quantityDisplayFactory();
    virtual void sliderDisplayFactory();
    virtual void elixirDisplayFactory();
    /// Dresses the body of a new count bar.
    virtual void slider_progressbarFactory(LabeledProgressBar& bar) const;

private:
    bool isOwned() const { return availablity_ == core::CardTypes::AVAILABLITY_EXISTS; }
    bool isLocked() const { return availablity_ == core::CardTypes::AVAILABLITY_NOT; }

    int type_ = core::CardTypes::NONE;
    int rarity_ = 0;
    int elixir_ = -1;
    int availablity_ = core::CardTypes::AVAILABLITY_EXISTS;
    int level_;
    int quantity_;
    bool showSlider_;
    bool showElixir_;

    Ref<ImageLoader> picture_;
    Ref<ImageLoader> frame_;
    Ref<ImageLoader> levelPlate_;
    Ref<RTLLabel> levelText_;
    Ref<RTLLabel> quantityText_;
    Ref<Indicator> slider_;
    Ref<ImageLoader> elixirPlate_;
    Ref<RTLLabel> elixirText_;
};

} // namespace client
