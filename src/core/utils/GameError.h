#pragma once

#include <stdexcept>
#include <string>

namespace core {

/// A broken rule, such as taking more of a resource than there is.
class GameError : public std::runtime_error {
public:
    static constexpr int NOT_ENOUGH = 0;
    static constexpr int NOT_FOUND = 1;

    GameError(int id, const std::string& message, int object = -1)
        : std::runtime_error(message), id(id), message(message), object(object) {}

    static GameError notFound(int key) { return {NOT_FOUND, std::to_string(key) + " not found.", key}; }

    int id;
    std::string message;
    /// The key concerned; -1 for none.
    int object;
};

} // namespace core
