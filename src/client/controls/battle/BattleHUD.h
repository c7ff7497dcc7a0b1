#pragma once

#include "client/controls/VornsLayout.h"
#include "client/controls/battle/ScoreChange.h"

namespace client {

class BattleData;
class BattleFooter;
class EndOverlay;
class IBattleBoard;
class IBattleSlider;
class StickerBubble;
class StickerPicker;

/// All that lies over the field of `AppModel::battleFieldView`: names, time, scores, stickers and the hand. It
/// announces the battle's periods and rounds, and sends "close" when a spectator asks to leave.
class BattleHUD : public VornsLayout {
public:
    /// What the opponent is called for a player with that many wins.
    static std::string getAxisName(int battleWins, const std::string& name);

    /// The same for the local side, whose player may have no nickname yet.
    static std::string getAlliseName(const std::string& name);

    /// Slides the hand in; for players only.
    void showDeck();
    void updateScores(const ScoreChange& change);
    void showBubble(int type, bool itsMe = true);
    /// Ends the clock and the announcements.
    void stopTimers();
    /// Closes the tutorial's swipe hints of the hand.
    void removeHints();
    /// Gives way to the overlay; only the score board and the bubbles stay.
    void end(const Ref<EndOverlay>& overlay);
    /// Takes in a period toast's "2x", which stands at `stagePoint`, and moves it to the corner, unless the HUD has
    /// already given way to the end overlay.
    void keepBadge(const Ref<Control>& badge, Point stagePoint);

protected:
    void setUp() override;

private:
    void addHeaders();
    void timeManager_changeHandler();
    void showTimeLeft();
    void announce(int second);
    void addShadow(Color color);
    /// One beat of a shadow's endless pulse, up to a random share of `alphaSeed`.
    void animateShadow(double alphaSeed, DisplayObject& shadow);
    void announceRound(const ScoreChange& change);
    void showStickerPicker();
    void sendSticker(int type);
    void setStickerButtonVisible(bool visible);

    std::shared_ptr<BattleData> battleData_;
    Ref<IBattleSlider> timerSlider_;
    Ref<IBattleBoard> scoreBoard_;
    Ref<BattleFooter> deck_;
    Ref<StickerBubble> bubbleAllise_;
    Ref<StickerBubble> bubbleAxis_;
    Ref<StickerPicker> stickerPicker_;
    Handle tick_;
    bool ended_ = false;
};

} // namespace client
