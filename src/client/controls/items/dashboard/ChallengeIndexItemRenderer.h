#pragma once

#include "client/controls/buttons/SimpleLayoutButton.h"
#include "client/controls/items/AbstractListItemRenderer.h"

namespace core {
class Challenge;
}

namespace client {

class SimpleLayoutButton;

/// The tile of a challenge, named "challenge-<index>"; its item is that index, an `int`. A tap sends "triggered" with
/// the index on the tile's list, or on the tile where it stands alone.
class ChallengeIndexItemRenderer : public AbstractListItemRenderer {
public:
    static constexpr Rect BG_SCALE_GRID{23, 22, 2, 2};
    /// The tutorial after which the home page's tile shows its hand.
    static constexpr std::string_view TUTORIAL = "challenge_tutorial";

    struct Options {
        /// On the home page even a locked tile answers a tap.
        bool inHome = false;
        /// Hides the cost.
        bool isFriendly = false;
        bool showInfo = false;
    };

    explicit ChallengeIndexItemRenderer(const Options& options) : options_(options) {}

    /// The challenge that the tutorial wants the player to pick now, if any.
    static std::optional<int> taughtChallenge();

protected:
    void initialize() override;
    void commitData() override;

private:
    void showHand();
    void addBackground(int mode);
    void addTexts(const core::Challenge& challenge);
    void addInfoButton(int mode);
    void addCost(const core::Challenge& challenge);
    void background_triggeredHandler();

    Options options_;
    bool locked_ = false;
    Handle tutorialListener_;
    Ref<SimpleLayoutButton> background_;
};

} // namespace client
