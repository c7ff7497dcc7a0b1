#pragma once

#include "client/controls/CardView.h"
#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "platform/toolkit/Scroller.h"

namespace client {

/// One tile of a grid of cards, named "card-" and its type. Its item is a `LeveledCard`, or the type of a card at the
/// player's own level.
class CardItemRenderer : public AbstractTouchableListItemRenderer {
public:
    /// Sent by the list, with the `Ref<CardView>` of the tile that was selected.
    static constexpr std::string_view FOCUS_IN = "focusIn";

    struct Options {
        bool showLevel = true;
        /// Only a tile with the count bar answers taps.
        bool showSlider = true;
        bool showElixir = false;
        /// An ancestor outside whose view the tile is not drawn.
        Scroller* scroller = nullptr;
    };

    explicit CardItemRenderer(const Options& options) : options_(options) {}

    void setCurrentState(std::string_view state) override;

protected:
    void initialize() override;
    void commitData() override;

private:
    void scroller_scrollHandler();
    void showNewBadge(bool show);

    const Options options_;
    Ref<CardView> cardView_;
    Ref<ImageLoader> newBadge_;
};

} // namespace client
