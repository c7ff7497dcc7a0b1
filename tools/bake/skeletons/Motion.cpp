/*
 * Parses the text of an animation into JSON tracks and cues. readMotion strips comments, splits
 * each line into words and passes it to readCue or addTracks. For a track line, readKeys parses
 * the keys, repeated unrolls a loop over the duration, expand maps the channel to real ones, and
 * track writes the result for each bone. Errors thrown on the way get the line added.
 */
#include "skeletons/Motion.h"

#include "common/Parsing.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iterator>
#include <set>
#include <span>
#include <sstream>

namespace bake {
namespace {

using nlohmann::json;
using Words = std::span<const std::string>;

// The channels written to the file; scale and squash are shorthands that expand resolves.
const std::set<std::string> CHANNELS{"x", "y", "rotation", "skew", "scaleX", "scaleY", "alpha"};
const std::set<std::string> EASES{"linear",  "in",        "out",        "inOut",  "inBack",
                                  "outBack", "inOutBack", "outElastic", "inSine", "outSine"};

struct Key {
    double time = 0;
    double value = 0;
    std::string ease = "inOutSine";
};

// A word with a colon is a key, as in 0.5:30. An ease applies to the key before it, and step needs
// two keys before it.
std::vector<Key> readKeys(Words words) {
    std::vector<Key> keys;
    for (const std::string& word : words) {
        if (const auto colon = word.find(':'); colon != std::string::npos) {
            keys.push_back({toNumber(word.substr(0, colon)), toNumber(word.substr(colon + 1))});
        } else if (word == "step" && keys.size() > 1) {
            // Holds the previous value until the last key's time, then jumps: 0:5 1:10 step
            // becomes 0:5 1:5 1:10. The order check below must therefore allow equal times.
            keys.insert(keys.end() - 1, {keys.back().time, keys[keys.size() - 2].value});
        } else if (EASES.contains(word) && !keys.empty()) {
            keys.back().ease = word;
        } else {
            throw std::runtime_error("unexpected \"" + word + "\"");
        }
    }
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) {
        throw std::runtime_error("a track needs keys in the order of their times");
    }
    return keys;
}

/// Begins one round early, so that a delayed track is already under way when the animation starts.
std::vector<Key> repeated(const std::vector<Key>& keys, double duration) {
    const double period = keys.back().time;
    // Without a positive period the loop below would never reach the duration.
    if (period <= 0) {
        throw std::runtime_error("a loop needs a length");
    }
    std::vector<Key> all;
    // A period of 2 and a duration of 5 give rounds that begin at -2, 0, 2 and 4.
    for (int round = -1; round * period < duration; ++round) {
        for (Key key : keys) {
            key.time += round * period;
            all.push_back(key);
        }
    }
    return all;
}

json track(const std::string& bone, const std::string& channel, const std::vector<Key>& keys, double delay) {
    // Four decimals are kept, so a third is written as 0.3333.
    const auto rounded = [](double number) { return std::round(number * 1e4) / 1e4; };
    json list;
    for (const Key& key : keys) {
        list.push_back({rounded(key.time + delay), rounded(key.value), key.ease});
    }
    return {{"bone", bone}, {"channel", channel}, {"keys", list}};
}

/// The keys of each real channel that a channel of the source stands for.
std::map<std::string, std::vector<Key>> expand(const std::string& channel, const std::vector<Key>& keys) {
    if (CHANNELS.contains(channel)) {
        return {{channel, keys}};
    }
    std::vector<Key> vertical = keys;
    if (channel == "squash") {
        // Where scaleX is 0.8, scaleY becomes 1.25, so the figure grows taller as it gets thinner.
        std::ranges::for_each(vertical, [](Key& key) { key.value = 1 / key.value; });
    } else if (channel != "scale") {
        throw std::runtime_error("unknown channel");
    }
    return {{"scaleX", keys}, {"scaleY", vertical}};
}

void addTracks(json& tracks, Words words, double duration, const BoneLookup& boneNamed) {
    const bool loops = words.back() == "loop";
    // Leaves out the bones and the channel, and loop if it is there. The caller's minimum of three
    // words keeps the count from going below zero.
    const std::vector<Key> keys = readKeys(words.subspan(2, words.size() - (loops ? 3 : 2)));
    for (const auto& [channel, values] : expand(words[1], loops ? repeated(keys, duration) : keys)) {
        std::istringstream bones(words[0]);
        for (std::string bone; std::getline(bones, bone, ',');) {
            const auto plus = bone.find('+');
            const double delay = plus == std::string::npos ? 0 : toNumber(bone.substr(plus + 1));
            tracks.push_back(track(boneNamed(bone.substr(0, plus)), channel, values, delay));
        }
    }
}

json readCue(Words words, double duration) {
    json cue{{"sound", words[0] == "sound"}, {"time", toNumber(words[1])}, {"name", words[2]}};
    // A cue exactly at the end is still allowed.
    if (cue["time"] > duration) {
        throw std::runtime_error("the cue comes after the end");
    }
    for (const std::string& word : words.subspan(3)) {
        // Numbers are rounded to whole ones; without any, the cue has no ints.
        cue["ints"].push_back(std::lround(toNumber(word)));
    }
    return cue;
}

} // namespace

json readMotion(const std::string& lines, double duration, const BoneLookup& boneNamed) {
    // Starting with arrays keeps both entries present, even if no line fills them.
    json motion{{"duration", duration}, {"tracks", json::array()}, {"cues", json::array()}};
    std::istringstream text(lines);
    for (std::string line; std::getline(text, line);) {
        // Without a # the search gives npos, and substr then takes the whole line.
        std::istringstream rest(line.substr(0, line.find('#')));
        const std::vector<std::string> words{std::istream_iterator<std::string>(rest), {}};
        if (words.empty()) {
            continue;
        }
        try {
            if (words.size() < 3) {
                throw std::runtime_error("the line is too short");
            } else if (words[0] == "sound" || words[0] == "event") {
                motion["cues"].push_back(readCue(words, duration));
            } else {
                addTracks(motion["tracks"], words, duration, boneNamed);
            }
        } catch (const std::runtime_error& error) {
            // Starting at the first word drops the indentation from the message.
            throw std::runtime_error(error.what() + (" in: " + line.substr(line.find(words[0]))));
        }
    }
    return motion;
}

} // namespace bake
