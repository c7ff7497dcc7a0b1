/*
 * Shows a skeleton's slots as images and moves them by the chosen animation. Playing sets up a
 * callback for every frame, which moves the time on, poses the images, announces the cues passed
 * and then the ends of runs. Posing works out the bones from the data and the current time alone
 * and places each image by its slot's bone. Listeners may start or stop an animation in the middle
 * of this, so each announcement reports whether the same playback still goes on.
 */
#include "platform/skeleton/Armature.h"

#include "platform/assets/MissingAssets.h"
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>

namespace platform {
namespace {

/// Sums of frame times fall just short of round durations.
constexpr double SLACK = 1e-9;
/// Bounds the work of one frame, however long the frame and however short the animation.
constexpr double MAX_RUNS_PER_FRAME = 100;

// Stands for an unknown animation and is recognised by its address.
const AnimationData NO_ANIMATION;

/// A bone with all that it inherits.
struct PlacedBone {
    Matrix matrix;
    double alpha = 1;
};

std::vector<PlacedBone> placeBones(const std::vector<BoneData>& bones, const AnimationData& animation, double time) {
    std::vector<Pose> poses(bones.size());
    // Starting from the rest pose keeps anything of an earlier animation out of channels that this
    // one has no track for.
    std::ranges::transform(bones, poses.begin(), &BoneData::rest);
    for (const Track& track : animation.tracks)
        poses[track.bone].*track.channel = track.valueAt(time);

    std::vector<PlacedBone> placed(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Needs each parent to come before its children in the list, since its place is read in
        // the same pass.
        const PlacedBone parent = bones[i].parent < 0 ? PlacedBone() : placed[bones[i].parent];
        placed[i] = {parent.matrix * poses[i].matrixAround(bones[i].pivot),
                     parent.alpha * std::clamp(poses[i].alpha, 0.0, 1.0)};
    }
    return placed;
}

Matrix stretchedOver(const Rect& box, const Texture& picture) {
    // A picture 50 wide in a box 100 wide is scaled by 2.
    return picture ? Matrix{box.width / picture.width(), 0, 0, box.height / picture.height(), box.x, box.y} : Matrix();
}

} // namespace

Armature::Armature(std::shared_ptr<const ArmatureData> data, const std::vector<Texture>& pictures)
    : data_(std::move(data)), animation_(&NO_ANIMATION) {
    for (const SlotData& slot : data_->slots) {
        // `slots_` grows by one each time, so its size is the current slot's index. Too few
        // pictures make `at` throw.
        const auto image = add<Image>(pictures.at(slots_.size()));
        image->setColor(slot.tint);
        image->setBlendMode(slot.additive ? BlendMode::Add : BlendMode::Normal);
        slots_.push_back(image);
    }
    pose();
}

void Armature::play(std::string_view animation, int times, Seconds from) {
    select(animation);
    playTimes_ = times < 0 || animation_ == &NO_ANIMATION ? animation_->playTimes : times;
    completedRuns_ = 0;
    time_ = std::clamp(from.count(), 0.0, animation_->duration);
    // Finds the first cue at or after the start, so the cues must be sorted by time. Starting at
    // 0.5 with cues at 0.2, 0.5 and 0.9 skips only the first.
    nextCue_ = std::ranges::lower_bound(animation_->cues, time_, {}, &Cue::time) - animation_->cues.begin();
    playing_ = everyFrame([this](double seconds) { advance(seconds * timeScale_); });
    pose();
}

void Armature::stopAt(std::string_view animation, double progress) {
    select(animation);
    time_ = std::clamp(progress, 0.0, 1.0) * animation_->duration;
    pose();
}

void Armature::replaceDisplay(std::string_view slot, Texture picture) {
    if (Image* image = findSlot(slot)) {
        image->setTexture(std::move(picture));
        image->readjustSize();
        // The matrix depends on the picture's size, so a new picture needs a new pose.
        pose();
    }
}

Rect Armature::slotBounds(std::string_view slot) const {
    const Image* image = findSlot(slot);
    return image ? image->boundsInParent() : Rect();
}

Rect Armature::localBounds() const {
    std::optional<Rect> bounds;
    for (const auto& child : children())
        if (child->alpha() > 0)
            bounds = bounds ? bounds->united(child->boundsInParent()) : child->boundsInParent();
    return bounds.value_or(Rect());
}

Image* Armature::findSlot(std::string_view name) const {
    const auto found = std::ranges::find(data_->slots, name, &SlotData::name);
    if (found != data_->slots.end())
        return slots_[found - data_->slots.begin()].get();
    reportMissingAsset("slot", name);
    return nullptr;
}

void Armature::select(std::string_view animation) {
    playing_.cancel();
    const auto found = data_->animations.find(animation);
    if (found == data_->animations.end())
        reportMissingAsset("animation", animation);
    animation_ = found == data_->animations.end() ? &NO_ANIMATION : &found->second;
    animationName_ = std::string(animation);
}

void Armature::advance(double seconds) {
    // Written as a negation so that not-a-number is turned away too.
    if (!(seconds > 0))
        return;
    time_ += std::min(seconds, animation_->duration * MAX_RUNS_PER_FRAME);
    pose();
    // One long frame can finish several runs: at 2.5 in an animation of 1 second, two runs end and
    // 0.5 remains. Cues at the very end are announced before the run's completion.
    while (passCues() && time_ + SLACK >= animation_->duration && endRun())
        pose();
}

bool Armature::passCues() {
    const std::vector<Cue>& cues = animation_->cues;
    while (nextCue_ < cues.size() && cues[nextCue_].time <= time_ + SLACK) {
        const Cue& cue = cues[nextCue_++];
        // A listener may have switched `animation_` and `nextCue_`, while `cues` still belongs to
        // the old animation, so the loop must stop at once.
        if (!announce(cue.isSound ? ArmatureEvent::SOUND_EVENT : ArmatureEvent::FRAME_EVENT, &cue))
            return false;
    }
    return true;
}

bool Armature::endRun() {
    ++completedRuns_;
    if (!announce(ArmatureEvent::LOOP_COMPLETE))
        return false;
    // The count is at least 1 by now, so a `playTimes_` of 0 never matches and the animation
    // repeats.
    if (completedRuns_ == playTimes_) {
        // Cancelled before the announcement, so that a listener can start the next animation
        // without having it cancelled here.
        playing_.cancel();
        announce(Event::COMPLETE);
        return false;
    }
    time_ -= animation_->duration;
    nextCue_ = 0;
    return true;
}

bool Armature::announce(std::string_view type, const Cue* cue) {
    ArmatureEvent event(type);
    event.animation = animationName_;
    event.completedRuns = completedRuns_;
    if (cue) {
        event.name = cue->name;
        event.ints = cue->ints;
    }
    // The copy stays with this playback. If a listener calls `play`, `playing_` is replaced, but
    // the copy was cancelled in `select` and gives false.
    const Handle playing = playing_;
    dispatchEvent(event);
    return playing.isActive();
}

void Armature::pose() {
    // The time may have run past the end, at 1.03 of 1 second for instance; the pose then shows
    // the end.
    const auto bones = placeBones(data_->bones, *animation_, std::min(time_, animation_->duration));
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& slot = data_->slots[i];
        slots_[i]->setMatrix(bones[slot.bone].matrix * stretchedOver(slot.box, slots_[i]->texture()));
        slots_[i]->setAlpha(bones[slot.bone].alpha);
    }
}

} // namespace platform
