#pragma once

#include "base/Random.h"
#include "platform/wire/Frame.h"

#include <map>
#include <set>

namespace tests {

/// Spoils real messages of the server, a few fields at a time, until each field that it has seen, at any depth, has
/// been missing once and of another type once. A field of an array's records counts once for all of them.
class Saboteur {
public:
    /// A message is known by its command, or else by the kind of its frame ("login", "room", "buddy"...).
    Saboteur(std::set<std::string> messages, int fieldsAtOnce, std::uint64_t seed);

    /// Answers what was done to the frame; empty when it is left whole.
    std::string spoil(platform::Frame& frame);
    /// A round spoils one message of each name at the most, so that the client gets on to the later ones.
    void beginRound() { spoiltInRound_.clear(); }
    bool hasSpoiltInRound() const { return !spoiltInRound_.empty(); }

    std::set<std::string> messagesSpoilt() const;
    int count() const;

private:
    enum class Harm { Remove, Retype };
    using Path = std::vector<std::string>;
    using Plan = std::map<Path, Harm>;

    Plan plan(const std::string& message, const platform::ServerValue& content);
    std::optional<platform::ServerValue> rewrite(const platform::ServerValue& value, const Path& path,
                                                 const Plan& plan);
    platform::ServerValue ofAnotherType(const platform::ServerValue& value);

    std::set<std::string> messages_;
    int fieldsAtOnce_;
    base::Random random_;
    std::map<std::string, std::set<std::pair<Path, Harm>>> done_;
    std::set<std::string> spoiltInRound_;
};

} // namespace tests
