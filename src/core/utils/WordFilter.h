#pragma once

#include <string>
#include <string_view>

/// Which nicknames are refused, by the client and the server alike.
namespace core::WordFilter {

/// Folds the ways of writing one Persian word into one: without vowel marks, and with Persian letters for Arabic ones.
std::string getSimpleString(std::string_view text);

/// True for valid UTF-8 that draws at least one visible character and holds no control, format or line-separator
/// character, so that a name can neither show as nothing nor break the line that it stands in.
bool isShowable(std::string_view name);

/// False for a name that is not showable, has stray blanks, poses as staff or is obscene, also when it is written with
/// letters that only look like those of a forbidden word. The length is not tested.
bool allowsName(std::string_view name);

} // namespace core::WordFilter
