#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/skeleton/ArmatureEvent.h"

namespace platform {

struct AnimationData;
struct ArmatureData;
struct Cue;

/// A figure of pictures that hang on bones, built by a `SkeletonFactory`. Sends the events of `ArmatureEvent` and
/// "complete", never from inside `play`; a handler may start another animation or dispose the armature.
///
/// The slots are its first children. Other children may be put between them and stay where they are put.
class Armature : public Sprite {
public:
    /// For `play`: as often as the animation's data says, or for ever.
    static constexpr int OWN_COUNT = -1;
    static constexpr int ENDLESS = 0;

    /// `pictures` has one texture for each slot.
    Armature(std::shared_ptr<const ArmatureData> data, const std::vector<Texture>& pictures);

    /// An unknown animation is reported as missing and completes with the next frame, so that nobody waits for ever.
    void play(std::string_view animation, int times = OWN_COUNT, Seconds from = {});
    /// Holds the pose of an animation at `progress`, from 0 (its first frame) to 1 (its last).
    void stopAt(std::string_view animation, double progress);
    bool isPlaying() const { return playing_.isActive(); }
    /// 0.5 plays at half speed and 0 freezes; it lasts from one animation to the next.
    void setTimeScale(double scale) { timeScale_ = scale; }

    /// Shows another picture in a slot of this armature only, stretched over the place of the slot's own.
    void replaceDisplay(std::string_view slot, Texture picture);
    /// Where the slot's picture lies now, in the armature's units; empty if there is no such slot.
    Rect slotBounds(std::string_view slot) const;

    /// Leaves out the slots that are hidden now.
    Rect localBounds() const override;

private:
    Image* findSlot(std::string_view name) const;
    void select(std::string_view animation);
    void advance(double seconds);
    /// These return false when a handler has stopped or replaced the animation.
    bool passCues();
    bool endRun();
    bool announce(std::string_view type, const Cue* cue = nullptr);
    void pose();

    std::shared_ptr<const ArmatureData> data_;
    std::vector<Ref<Image>> slots_;

    const AnimationData* animation_;
    std::string animationName_;
    double time_ = 0;
    double timeScale_ = 1;
    std::size_t nextCue_ = 0;
    int playTimes_ = 1;
    int completedRuns_ = 0;
    Handle playing_;
};

} // namespace platform
