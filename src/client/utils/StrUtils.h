#pragma once

#include "client/utils/TextArg.h"

#include <cstdint>
#include <map>

namespace client::StrUtils {

/// The locale's text of a key, with each "#" filled by the next parameter, in the digits of the text direction.
std::string loc(std::string_view key, const TextArgs& parameters = {});
/// While the direction is right-to-left, the value with Persian digits, "٫" for "/" and "؟" for "?"; otherwise as it
/// is.
std::string getNumber(const TextArg& value);
/// `getNumber` with a thousands separator, which only counts below a million get.
std::string getCurrencyFormat(int count);

/// The two largest units, such as "1h 5m", in Latin digits and letters whatever the locale. A negative duration
/// counts as 0.
std::string toTimeFormat(int seconds);
/// "01 : 15", or "1 : 02 : 05" from an hour on, in Latin digits. A negative duration counts as 0.
std::string uintToTime(int seconds, std::string_view separator = " : ");
/// How long ago something happened, localized.
std::string toElapsed(std::int64_t seconds);
/// A localized duration in one unit, not rounded.
std::string getSimpleTimeFormat(int seconds);
/// "2019-8-5", or "09:05:03  2019-8-5", in the device's time.
std::string getDateString(std::int64_t unixSeconds, bool isTime = false);

/// Filled with "0" on the left.
std::string getZeroNum(const TextArg& value, int length = 3);
/// At most `length` UTF-16 units, the tail among them.
std::string truncateText(std::string_view text, int length, std::string_view tail = " ...");
/// The pairs of a query, undecoded; a key without "=" has an empty value.
std::map<std::string, std::string> getParams(std::string_view query);
/// Folds Arabic-script text for matching: without vowel marks, and with Persian letters for their Arabic variants.
std::string getSimpleString(std::string_view text);

} // namespace client::StrUtils
