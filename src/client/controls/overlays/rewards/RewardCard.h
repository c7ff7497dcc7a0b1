#pragma once

#include "client/controls/CardView.h"

namespace client {

/// One reward out of a book, in the units of the whole overlay. It stays hidden while the book throws it.
class RewardCard : public VornsLayout {
public:
    static constexpr double WIDTH = 328;
    static constexpr double HEIGHT = WIDTH * CardView::VERICAL_SCALE;
    /// How far above the card's middle the highest title, that of a rare card, stands.
    static constexpr double TITLE_ABOVE = 198;

    RewardCard(int type, int count, Point middle);

    /// Shows the card with its name, its rarity and the player's progress beside it.
    void present();
    /// Drops those, and moves the card into its place among the rewards seen.
    void layDown(const Rect& cell);
    /// Sends the card up and away.
    void leave(Seconds delay);

protected:
    void setUp() override;

private:
    void slideIn(Control& detail, double offsetY, double toX, Seconds delay);
    void addCountBar();
    void addSparkles();

    int type_;
    int count_;
    Point middle_;
    Ref<CardView> card_;
    Ref<LayoutGroup> details_;
    Ref<DisplayObject> sparkles_;
};

} // namespace client
