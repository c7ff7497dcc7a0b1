/*
 * Adds elapsed time to a fractional position counted in frames, and changes the texture only when
 * that position reaches another frame.
 */
#include "platform/display/MovieClip.h"

#include "base/Numbers.h"

#include <algorithm>

namespace platform {

MovieClip::MovieClip(std::vector<Texture> frames, double fps) : fps_(fps) {
    setFrames(std::move(frames));
}

void MovieClip::setFrames(std::vector<Texture> frames) {
    frames_ = std::move(frames);
    setCurrentFrame(0);
    readjustSize();
}

void MovieClip::setCurrentFrame(int frame) {
    show(frame);
    position_ = frame_;
}

void MovieClip::play() {
    if (!isPlaying())
        playing_ = everyFrame([this](double seconds) { advance(seconds); });
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::advance(double seconds) {
    // A clip without frames still completes, because effects remove themselves when they do.
    const int length = std::max(numFrames(), 1);
    // Past the end the position stays there, so completion is sent once until a rewind.
    if (!loop_ && position_ >= length)
        return;
    // Ten steps of 0.1 add up to just under 1; the tiny extra keeps such a sum from missing its
    // frame.
    position_ += seconds * fps_ + 1e-9;
    const bool complete = position_ >= length;
    // With 4 frames, 9.5 becomes 1.5, and completion is sent once though two ends were passed.
    if (complete && loop_)
        position_ = std::fmod(position_, length);
    if (const int frame = base::toInt(position_); frame != frame_)
        show(frame);
    // Comes last, so a listener may rewind or replace the frames without being overwritten here.
    if (complete)
        dispatch(Event::COMPLETE);
}

void MovieClip::show(int frame) {
    // Without frames the upper bound is -1, so the maximum is taken last to give 0.
    frame_ = std::max(0, std::min(frame, numFrames() - 1));
    setTexture(frames_.empty() ? Texture() : frames_[frame_]);
}

} // namespace platform
