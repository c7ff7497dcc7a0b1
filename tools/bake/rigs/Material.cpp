/*
 * Reads the colours of a rig source and gives the paint of a material at a moment of its clip. The
 * constructor turns a statement into a list of stops through parseColor, with one finish for the
 * whole material. After that the list is only read: at() finds the two stops around the time and
 * mixes them.
 */
#include "rigs/Material.h"

#include <charconv>

namespace bake::rigs {

Paint parseColor(const Statement& statement, const std::string& text) {
    // Six digits are made opaque: "ff8000" is read as "ff8000ff", which gives 1, 0.502, 0 and
    // alpha 1.
    const std::string digits = text.size() == 6 ? text + "ff" : text;
    unsigned value = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    if (digits.size() != 8 || end != digits.data() + digits.size()) {
        statement.fail("\"" + text + "\" is not a colour");
    }
    const auto channel = [&](int shift) { return (value >> shift & 0xFF) / 255.f; };
    const Vec3 color{channel(24), channel(16), channel(8)};
    return {.color = {color, color}, .alpha = channel(0)};
}

namespace {

Finish takeFinish(Statement& statement) {
    // The first match wins. A second finish word would stay behind and fail as a colour.
    if (statement.takeFlag("shiny")) {
        return Finish::Shiny;
    }
    if (statement.takeFlag("glow")) {
        return Finish::Glow;
    }
    if (statement.takeFlag("cloud")) {
        return Finish::Cloud;
    }
    return statement.takeFlag("flat") ? Finish::Flat : Finish::Matte;
}

} // namespace

Material::Material(Statement statement) {
    statement.allowOnly({"red"});
    const Finish finish = takeFinish(statement);
    // Word 0 is the name. The loop runs at least once, even with no colour given, because at()
    // needs a stop. The finish has to be taken before it, since each word left is read as a
    // colour.
    for (size_t i = 1; i < std::max<size_t>(statement.words.size(), 2); ++i) {
        Paint& stop = stops_.emplace_back(parseColor(statement, statement.word(i)));
        stop.finish = finish;
        if (statement.options.contains("red")) {
            // The same red goes into each stop, so a red side does not run through colours. The
            // alpha stays that of the stop.
            stop.color[RED] = parseColor(statement, statement.options.at("red")).color[RED];
        }
    }
}

Paint Material::at(float time) const {
    // With three stops, time 0.75 gives position 1.5: halfway between the second and the third. At
    // time 1 the index is already the last stop, hence the std::min below.
    const float position = std::clamp(time, 0.f, 1.f) * (stops_.size() - 1);
    const auto index = static_cast<size_t>(position);
    const Paint& from = stops_[index];
    const Paint& to = stops_[std::min(index + 1, stops_.size() - 1)];
    const float share = position - index;
    return {.color = {mix(from.color[BLUE], to.color[BLUE], share), mix(from.color[RED], to.color[RED], share)},
            .alpha = mix(from.alpha, to.alpha, share),
            .finish = from.finish};
}

} // namespace bake::rigs
