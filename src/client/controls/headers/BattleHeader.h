#pragma once

#include "client/controls/VornsLayout.h"
#include "client/controls/texts/ShadowLabel.h"

namespace client {

/// A ribbon with a player's name that unrolls to the header's width, under three stars that light one by one.
class BattleHeader : public VornsLayout {
public:
    static constexpr int NO_STARS = -1;

    /// The local side's ribbon is blue, and any other red.
    BattleHeader(std::string label, bool isAllise, int score = NO_STARS);

    /// Does nothing for the loser.
    void showWinnerLabel(bool isWinner);
    /// The name. Its size follows the height that the header has at its first layout.
    ShadowLabel& labelDisplay() const { return *labelDisplay_; }

protected:
    void setUp() override;

private:
    void creationCompleteHandler();
    void addStars();
    void addWinnerLabel();

    std::string label_;
    bool isAllise_;
    int score_;
    bool winnerPending_ = false;
    Ref<ShadowLabel> labelDisplay_;
};

} // namespace client
