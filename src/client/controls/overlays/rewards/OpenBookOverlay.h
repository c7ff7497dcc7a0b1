#pragma once

#include "client/controls/overlays/rewards/EarnOverlay.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonFactory.h"

namespace platform {
class ArmatureEvent;
}

namespace client {

class RewardCard;

/// Opens one book: each tap pulls a reward out of it, and the last tap puts it away. The rewards must be the player's
/// by the time they are shown.
class OpenBookOverlay : public EarnOverlay {
public:
    using EarnOverlay::EarnOverlay;

    /// The skeletons of the books, "shine" and "collect". They are parsed once a login: on first use, or ahead of it
    /// by `createFactory`.
    static const SkeletonFactory& factory();
    static void createFactory();
    /// Better books are drawn larger.
    static double getBookScale(int type) { return 0.9 + 0.04 * (type % 10); }
    /// A closed, untouchable book at `factor` times its own scale.
    static Ref<Armature> buildBook(int type, double factor);
    /// Where the reward with that index, of `count`, is laid down among those seen.
    static Rect gridCell(Size overlay, int index, int count);

protected:
    void initialize() override;
    Ref<DisplayObject> defaultOverlayFactory() override;
    void reveal() override;

private:
    void book_completeHandler(const ArmatureEvent& event);
    void book_soundHandler(const ArmatureEvent& event);
    void hintAfterTwoLoops();
    void tapHandler();
    void pullReward();
    void layDownLastReward();
    void hideBook();

    Ref<Armature> book_;
    Ref<DisplayObject> tapArea_;
    std::vector<int> rewardKeys_;
    /// Those pulled so far.
    std::vector<Ref<RewardCard>> rewardItems_;
    bool readyToWait_ = false;
    /// Runs for a moment after each pull, so that a hasty tap cannot skip the last reward.
    Handle justPulled_;
};

} // namespace client
