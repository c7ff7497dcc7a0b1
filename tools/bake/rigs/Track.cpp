/*
 * Turns a statement into a channel with its values and samples them as a curve for a pose. The
 * constructor leaves at least one value, which valueAt relies on. addTo applies a sample to the
 * pose, and heldAt stores one as a track of a single value, which valueAt returns at any time.
 */
#include "rigs/Track.h"

namespace bake::rigs {

Track::Track(const Statement& statement) {
    static const std::map<std::string, Channel> CHANNELS{
        {"x", Channel::X},          {"y", Channel::Y},     {"z", Channel::Z},         {"pitch", Channel::Pitch},
        {"roll", Channel::Roll},    {"yaw", Channel::Yaw}, {"scale", Channel::Scale}, {"stretch", Channel::Stretch},
        {"spread", Channel::Spread}};
    const auto channel = CHANNELS.find(statement.word(0));
    if (channel == CHANNELS.end()) {
        statement.fail("unknown channel \"" + statement.word(0) + "\"");
    }
    channel_ = channel->second;
    statement.allowOnly({});
    // The minimum of 2 asks for word 1 even if only a channel is given, so values_ can't stay
    // empty.
    for (size_t i = 1; i < std::max<size_t>(statement.words.size(), 2); ++i) {
        values_.push_back(statement.numbers(statement.word(i), 1).front());
    }
}

float Track::valueAt(float time) const {
    const int last = std::ssize(values_) - 1;
    if (last == 0) {
        return values_.front();
    }
    const bool loops = values_.front() == values_.back();
    // Supplies neighbours beyond the ends. A loop continues from its other end, skipping the
    // shared value; otherwise the line runs straight on, so 2 and 5 give -1 before the start.
    const auto key = [&](int i) {
        if (i < 0) {
            return loops ? values_[last - 1] : 2 * values_[0] - values_[1];
        }
        if (i > last) {
            return loops ? values_[1] : 2 * values_[last] - values_[last - 1];
        }
        return values_[i];
    };
    const float position = std::clamp(time, 0.f, 1.f) * last;
    // Three values at time 0.75 give position 1.5, halfway through segment 1. At time 1 the cap
    // keeps i on the last segment.
    const int i = std::min(static_cast<int>(position), last - 1);
    return spline(key(i - 1), key(i), key(i + 1), key(i + 2), position - i);
}

Track Track::heldAt(float time) const {
    Track held = *this;
    held.values_ = {valueAt(time)};
    return held;
}

void Track::addTo(Pose& pose, float time) const {
    const float value = valueAt(time);
    // A curve may dip below zero; a negative factor would mirror the piece.
    const float factor = std::max(value, 0.f);
    switch (channel_) {
    case Channel::X: pose.shift.x += value; break;
    case Channel::Y: pose.shift.y += value; break;
    case Channel::Z: pose.shift.z += value; break;
    case Channel::Pitch: pose.turn.x += value; break;
    case Channel::Roll: pose.turn.y += value; break;
    case Channel::Yaw: pose.turn.z += value; break;
    case Channel::Scale: pose.scale = pose.scale * factor; break;
    case Channel::Stretch: pose.scale.z *= factor; break;
    case Channel::Spread: pose.scale = pose.scale * Vec3{factor, factor, 1}; break;
    }
}

} // namespace bake::rigs
