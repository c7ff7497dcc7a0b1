#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace client {

/// A number or a text that goes into a shown text, in its text form.
struct TextArg {
    TextArg(std::string value) : text(std::move(value)) {}
    TextArg(std::string_view value) : text(value) {}
    TextArg(const char* value) : text(value) {}
    template <std::integral Integer>
    TextArg(Integer value) : text(std::to_string(value)) {}
    /// The shortest decimal form that reads back the same.
    TextArg(double value);

    std::string text;
};

using TextArgs = std::vector<TextArg>;

} // namespace client
