#pragma once

#include "client/controls/headers/DeckHeader.h"

namespace client {

/// Covers the cards page while the player picks the slot for a card, by dragging the card, which is named
/// "floating-card", or by tapping the slot. Sends "complete" once, with the slot or `DeckHeader::NO_SLOT`. Its first
/// touch bubbles "ready" with false.
class DeckEditor : public VornsLayout {
public:
    DeckEditor(Ref<DeckHeader> header, int cardType) : header_(std::move(header)), cardType_(cardType) {}

protected:
    void initialize() override;
    void onDispose() override;

private:
    void touchHandler(const TouchEvent& event);
    void release(Point place);

    const Ref<DeckHeader> header_;
    const int cardType_;
    Ref<CardView> draggableCard_;
    /// The finger that holds the card.
    std::optional<int> touchId_;
    Handle touchListener_;
};

} // namespace client
