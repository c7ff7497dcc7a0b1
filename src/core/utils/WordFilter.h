#pragma once

#include <string>
#include <string_view>

/// Which nicknames are refused, by the client and the server alike.
namespace core::WordFilter {

/// Folds the ways of writing one Persian word into one: without vowel marks, and with Persian letters for Arabic ones.
std::string getSimpleString(std::string_view text);

/// False for a name with stray blanks or control characters, one that poses as staff, and an obscene one.
/// The length is not tested.
bool allowsName(std::string_view name);

} // namespace core::WordFilter
