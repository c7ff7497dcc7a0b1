/*
 * Damages chosen server messages before the client gets them. spoil() names the frame, plan()
 * lists the paths in its content and picks harms not yet tried, and rewrite() builds the damaged
 * copy that replaces the content. The harms in done_ are remembered for the object's whole life,
 * while spoiltInRound_ lasts until beginRound(), so repeated rounds work through whatever is left.
 */
#include "journeys/endurance/Saboteur.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace tests {

using namespace platform;

namespace {

using Path = std::vector<std::string>;

// A key with a dot is taken for a file name: "a.png" and "b.png" both become "*" and so share
// their harms.
Path extended(Path path, const std::string& key) {
    // The asset manifest is a record of like records, one for each file.
    path.push_back(key.find('.') == std::string::npos ? key : "*");
    return path;
}

void collectPaths(const ServerValue& value, const Path& path, std::set<Path>& paths) {
    // The root's empty path is left out, so no plan can remove the whole content. spoil() relies
    // on this when it dereferences the result of rewrite().
    if (!path.empty())
        paths.insert(path);
    for (const ServerField& field : value.asObject())
        collectPaths(field.value, extended(path, field.key), paths);
    for (const ServerValue& element : value.asArray())
        collectPaths(element, extended(path, "*"), paths);
}

bool overlap(const Path& a, const Path& b) {
    // Stops where the paths first differ. If either has run out there, it equals the other or
    // leads to it: a overlaps a/b, but a/b does not overlap a/c.
    const auto [endOfA, endOfB] = std::ranges::mismatch(a, b);
    return endOfA == a.end() || endOfB == b.end();
}

/// The message's name and the key of its content. The rest of a frame is checked before the client sees it.
std::pair<std::string, std::string> identify(const Frame& frame) {
    switch (frame.kind) {
    case FrameKind::Response: return {frame.body.getText("cmd"), "params"};
    case FrameKind::LoginReply: return {"login", "params"};
    case FrameKind::RoomJoined:
    case FrameKind::RoomChanged: return {"room", "variables"};
    case FrameKind::BuddyChanged: return {"buddy", "variables"};
    default: return {};
    }
}

} // namespace

Saboteur::Saboteur(std::set<std::string> messages, int fieldsAtOnce, std::uint64_t seed)
    : messages_(std::move(messages)), fieldsAtOnce_(fieldsAtOnce), random_(seed) {}

std::string Saboteur::spoil(Frame& frame) {
    const auto [message, key] = identify(frame);
    if (!messages_.contains(message) || spoiltInRound_.contains(message))
        return {};
    const Plan harms = plan(message, frame.body.get(key));
    if (harms.empty())
        return {};
    frame.body.put(key, *rewrite(frame.body.get(key), {}, harms));
    // Marked only now, so a message with nothing left to try does not use up its turn in the
    // round.
    spoiltInRound_.insert(message);

    std::string report = message + ":";
    for (const auto& [path, harm] : harms)
        report += fmt::format(" {} {}", harm == Harm::Remove ? "no" : "wrong", fmt::join(path, "/"));
    return report;
}

Saboteur::Plan Saboteur::plan(const std::string& message, const ServerValue& content) {
    std::set<Path> paths;
    collectPaths(content, {}, paths);
    std::vector<std::pair<Path, Harm>> untried;
    // Each untried pair goes in at a random place, which shuffles the order in which the next loop
    // takes them.
    for (const Path& path : paths)
        for (const Harm harm : {Harm::Remove, Harm::Retype})
            if (!done_[message].contains({path, harm}))
                untried.emplace(untried.begin() + random_.between(0, std::ssize(untried)), path, harm);

    Plan harms;
    for (const auto& [path, harm] : untried) {
        const auto hides = [&path](const auto& planned) { return overlap(planned.first, path); };
        // Harms that overlap would hide one another, since nothing below a harmed path is visited.
        // With two fields at once and the order "remove a, retype a, remove a/b, retype c", the
        // first and the last are taken; the other two stay untried for a later round.
        if (std::ssize(harms) == fieldsAtOnce_ || std::ranges::any_of(harms, hides))
            continue;
        harms.emplace(path, harm);
        done_[message].emplace(path, harm);
    }
    return harms;
}

// An empty result tells the caller to leave the value out. A harm on a path that ends in "*"
// strikes every element alike, so Remove there leaves an empty array.
std::optional<ServerValue> Saboteur::rewrite(const ServerValue& value, const Path& path, const Plan& plan) {
    if (const auto harm = plan.find(path); harm != plan.end())
        return harm->second == Harm::Remove ? std::nullopt : std::optional(ofAnotherType(value));

    if (value.type() == ServerValue::Type::Object) {
        ServerObject record;
        for (const ServerField& field : value.asObject())
            if (const auto kept = rewrite(field.value, extended(path, field.key), plan))
                record.put(field.key, *kept);
        return record;
    }
    if (value.type() == ServerValue::Type::Array) {
        ServerArray array;
        for (const ServerValue& element : value.asArray())
            if (const auto kept = rewrite(element, extended(path, "*"), plan))
                array.add(*kept);
        return array;
    }
    return value;
}

ServerValue Saboteur::ofAnotherType(const ServerValue& value) {
    // Numbers convert into one another, so these are the ones that bring values that no server would send.
    std::vector<ServerValue> others{{},
                                    true,
                                    -7,
                                    std::numeric_limits<std::int64_t>::max(),
                                    -1.5,
                                    2147483647.0,
                                    -2147483648.0,
                                    1e300,
                                    std::numeric_limits<double>::quiet_NaN(),
                                    "text",
                                    ServerObject{{"id", "text"}},
                                    ServerArray{1, "text", ServerObject()}};
    // The candidates are of several types, so dropping those of one type still leaves some to
    // choose from.
    std::erase_if(others, [&](const ServerValue& other) { return other.type() == value.type(); });
    return others[random_.below(std::ssize(others))];
}

std::set<std::string> Saboteur::messagesSpoilt() const {
    std::set<std::string> names;
    for (const auto& [message, harms] : done_)
        names.insert(message);
    return names;
}

int Saboteur::count() const {
    int count = 0;
    // Counts harms and not fields: a field that has been both removed and retyped adds two.
    for (const auto& [message, harms] : done_)
        count += std::ssize(harms);
    return count;
}

} // namespace tests
