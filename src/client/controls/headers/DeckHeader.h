#pragma once

#include "client/controls/buttons/CardButton.h"

namespace client {

/// The selected deck in two rows of slots, named "deck-" and their index. Sends "select" with the `Ref<CardView>` of
/// a tapped slot.
class DeckHeader : public VornsLayout {
public:
    static constexpr double HEIGHT = 980;
    static constexpr int NO_SLOT = -1;

    /// Makes the cards wobble while the player chooses a slot, until `fix`.
    void startHanging();
    void fix();
    /// The slot at a point of the stage, which is also enlarged. Only while the cards hang.
    int getCardIndex(Point touch);
    void update();

    std::vector<Ref<CardButton>> cards;
    /// Where the slots lay on the stage when they began to hang.
    std::vector<Rect> cardsBounds;

protected:
    void setUp() override;

private:
    void addSlot(int type);
};

} // namespace client
