#pragma once

#include "client/controls/VornsLayout.h"
#include "client/controls/battle/ScoreChange.h"
#include "client/controls/buttons/QorinButton.h"

namespace client {

class BattleData;
class BattleDeckCard;
class CardDrag;
class CardView;
class ElixirBar;
class SummonHints;
struct CardDrop;

/// The hand from which the local player drags cards onto the field, with the next card and the elixir. A played card
/// only asks the server for its units.
class BattleFooter : public VornsLayout {
public:
    static constexpr int HEIGHT = 360;
    /// The sticker button has been tapped.
    static constexpr std::string_view BEGIN_INTERACTION = "beginInteraction";

    /// These two may bring up a hint in a tutorial battle.
    void transitionInCompleteHandler();
    void updateScore(const ScoreChange& change);
    /// Closes the tutorial's swipe hints that are still showing.
    void removeHints();

    /// Null for a spectator.
    Ref<QorinButton> stickerButton;

protected:
    void initialize() override;
    void onDispose() override;

private:
    void dealHand();
    void updateHand();
    void summon(const CardDrop& drop);
    void cycle(BattleDeckCard& slot);
    void showNextCard();

    std::shared_ptr<BattleData> battleData_;
    std::vector<Ref<BattleDeckCard>> cards_;
    Ref<CardView> preparedCard_;
    Ref<ElixirBar> elixirBar_;
    Ref<CardDrag> drag_;
    Ref<SummonHints> hints_;
};

} // namespace client
