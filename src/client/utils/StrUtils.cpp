/*
 * Turns keys, counts, durations and dates into display text. `loc` fetches a text with its
 * parameters filled in and passes the whole through `getNumber`, so parameters need no digit
 * conversion beforehand. That conversion depends on the direction held in `AppModel`, which is
 * read on each call. The compact time, date and padding formats bypass it and keep Latin digits.
 */
#include "client/utils/StrUtils.h"

#include "base/Text.h"
#include "client/models/AppModel.h"
#include "client/utils/Localizations.h"
#include "core/utils/WordFilter.h"

#include <ctime>

#include <fmt/core.h>

namespace client::StrUtils {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

char32_t toPersian(char32_t character) {
    // The digits lie in the same order in both ranges, so the offset carries over: '7' is 7 past
    // '0' and becomes U+06F7.
    if (character >= '0' && character <= '9')
        return U'\u06F0' + (character - '0');
    if (character == '/')
        return U'\u066B';
    return character == '?' ? U'\u061F' : character;
}

/// Every digit, "/" and "?" of the text, names among them.
std::string toPersian(std::string_view text) {
    std::string result;
    // `nextCodePoint` moves the position itself, by whole characters, so multi-byte text is not
    // cut.
    for (std::size_t position = 0; position < text.size();)
        base::appendCodePoint(result, toPersian(base::nextCodePoint(text, position)));
    return result;
}

/// A whole number and its unit's letter.
std::string unit(int count, char letter) {
    return fmt::format("{}{}", count, letter);
}

std::string twoUnits(int large, char largeLetter, int small, char smallLetter) {
    // A zero second unit is dropped: 7200 seconds give "2h", not "2h 0m".
    return small == 0 ? unit(large, largeLetter) : unit(large, largeLetter) + " " + unit(small, smallLetter);
}

} // namespace

std::string loc(std::string_view key, const TextArgs& parameters) {
    return getNumber(Localizations::instance().get(key, parameters));
}

std::string getNumber(const TextArg& value) {
    return AppModel::instance().isLTR ? value.text : toPersian(value.text);
}

std::string getCurrencyFormat(int count) {
    if (count < 1000 || count >= 1'000'000)
        return getNumber(count);
    // The padding keeps zeros inside the lower group: 12005 splits into 12 and 5 and gives
    // "12,005".
    return getNumber(fmt::format("{},{:03}", count / 1000, count % 1000));
}

std::string toTimeFormat(int seconds) {
    // Smaller remainders are cut off: 90000 seconds leave 3600 after one day, hence "1d 1h".
    if (seconds >= DAY)
        return twoUnits(seconds / DAY, 'd', seconds % DAY / HOUR, 'h');
    if (seconds >= HOUR)
        return twoUnits(seconds / HOUR, 'h', seconds % HOUR / MINUTE, 'm');
    if (seconds >= MINUTE)
        return twoUnits(seconds / MINUTE, 'm', seconds % MINUTE, 's');
    return unit(std::max(seconds, 0), 's');
}

std::string uintToTime(int seconds, std::string_view separator) {
    seconds = std::max(seconds, 0);
    const std::string hours = seconds < HOUR ? "" : fmt::format("{}{}", seconds / HOUR, separator);
    return fmt::format("{}{:02}{}{:02}", hours, seconds % HOUR / MINUTE, separator, seconds % MINUTE);
}

std::string toElapsed(std::int64_t seconds) {
    if (seconds < 5 * MINUTE)
        return loc("ago_moments");
    // Only minutes are rounded, half a minute going up: 330 seconds give 6. 3570 seconds become 60
    // minutes and so read as 1 hour. Larger units are cut off.
    const std::int64_t minutes = seconds / MINUTE + (seconds % MINUTE >= MINUTE / 2);
    if (minutes < 60)
        return loc("ago_minutes", {minutes});
    const std::int64_t hours = minutes / 60;
    if (hours < 24)
        return loc("ago_hours", {hours});
    const std::int64_t days = hours / 24;
    if (days < 31)
        return loc("ago_days", {days});
    const std::int64_t months = days / 30;
    // Twelve months still read as months; 390 days make 13, which is shown as 1 year.
    return months < 13 ? loc("ago_months", {months}) : loc("ago_years", {months / 12});
}

std::string getSimpleTimeFormat(int seconds) {
    if (seconds < MINUTE)
        return loc("sec_label", {seconds});
    return seconds > HOUR ? loc("hour_label", {double(seconds) / HOUR}) : loc("min_label", {double(seconds) / MINUTE});
}

std::string getDateString(std::int64_t unixSeconds, bool isTime) {
    const std::time_t moment = unixSeconds;
    std::tm local{};
    // The conversion fails for a year that does not fit, which gives an empty string.
    if (!::localtime_r(&moment, &local))
        return "";
    // `tm_year` counts from 1900 and `tm_mon` from 0. The long constant keeps the sum from
    // overflowing an int.
    const std::string date = fmt::format("{}-{}-{}", local.tm_year + 1900L, local.tm_mon + 1, local.tm_mday);
    return isTime ? fmt::format("{:02}:{:02}:{:02}  {}", local.tm_hour, local.tm_min, local.tm_sec, date) : date;
}

std::string getZeroNum(const TextArg& value, int length) {
    // A value already long enough stays whole; the lower bound keeps a negative count from
    // becoming a huge size.
    return std::string(std::max(0, length - base::utf16Length(value.text)), '0') + value.text;
}

std::string truncateText(std::string_view text, int length, std::string_view tail) {
    if (base::utf16Length(text) <= length)
        return std::string(text);
    return std::string(base::utf16Prefix(text, std::max(0, length - base::utf16Length(tail)))).append(tail);
}

std::map<std::string, std::string> getParams(std::string_view query) {
    std::map<std::string, std::string> params;
    for (const std::string& pair : base::split(query, "&")) {
        const auto parts = base::split(pair, "=");
        // A repeated key keeps its last value: "a=1&a=2" gives "2".
        params[parts[0]] = parts.size() > 1 ? parts[1] : "";
    }
    return params;
}

std::string getSimpleString(std::string_view text) {
    return core::WordFilter::getSimpleString(text);
}

} // namespace client::StrUtils
