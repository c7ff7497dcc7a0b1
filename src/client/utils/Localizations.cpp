/*
 * Loads a locale's JSON file into a dictionary and answers lookups from it. `changeLocale` tries
 * storage and then the shipped file, each through `read`, whose failure callback leads to the next
 * step. The dictionary and the locale's name are replaced together, after a file has parsed, so a
 * failed change leaves the old texts in use.
 */
#include "client/utils/Localizations.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "client/utils/AssetPaths.h"
#include "client/utils/LFStreamer.h"
#include "platform/assets/MissingAssets.h"

#include <nlohmann/json.hpp>

namespace client {

using base::Event;

void Localizations::changeLocale(std::string newLocale) {
    // Otherwise an earlier request that finishes late could replace the newer choice.
    if (streamer_)
        streamer_->close();
    if (!locale_.empty() && newLocale == locale_)
        return dispatch(Event::CHANGE, newLocale);

    // The locale may come from the server, and must not name another folder.
    const std::string name = base::percentEncode(newLocale) + ".json";
    // The failure callback covers an unreadable file as well as one that does not parse, so a
    // damaged stored copy also falls back to the shipped one.
    read(newLocale, AssetPaths::stored(name),
         [=, this] { read(newLocale, AssetPaths::shipped(name), [=, this] { dispatch(Event::ERROR, newLocale); }); });
}

void Localizations::read(const std::string& locale, const std::filesystem::path& file,
                         const std::function<void()>& onFailure) {
    const auto onLoad = [=, this](LFStreamer& streamer) {
        auto dictionary = parse(streamer.utfBytes());
        if (!dictionary) {
            base::trace("{} is no locale file", file.string());
            return onFailure();
        }
        localeDictionary_ = std::move(*dictionary);
        locale_ = locale;
        dispatch(Event::CHANGE, locale);
    };
    streamer_ = base::make<LFStreamer>(file, LFStreamer::Callbacks{.onLoad = onLoad, .onError = onFailure});
}

std::optional<Localizations::Dictionary> Localizations::parse(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which is no object and
    // so fails the next test.
    const auto texts = nlohmann::json::parse(text, nullptr, false);
    if (!texts.is_object() || texts.empty())
        return std::nullopt;
    Dictionary dictionary;
    // Entries that are not strings are skipped without rejecting the file.
    for (const auto& [key, value] : texts.items())
        if (value.is_string() && !key.empty())
            dictionary[key] = value.get<std::string>();
    return dictionary;
}

std::string Localizations::get(std::string_view key, const TextArgs& parameters) const {
    const auto found = localeDictionary_.find(key);
    if (found == localeDictionary_.end()) {
        platform::reportMissingAsset("locale key", key);
        return std::string(key);
    }
    const auto pieces = base::split(found->second, "#");
    // With n marks there are n + 1 pieces, so this returns the text unfilled when it has fewer
    // marks than parameters. "Win # of # games" with 3 and 5 splits into "Win ", " of " and "
    // games", and becomes "Win 3 of 5 games".
    if (parameters.empty() || pieces.size() <= parameters.size())
        return found->second;

    std::string text = pieces[0];
    for (std::size_t index = 0; index < parameters.size(); ++index)
        text += parameters[index].text + pieces[index + 1];
    return text;
}

std::string Localizations::getLocaleByTimezone(std::string_view timezone) {
    // Three time zones give "fa_IR"; any other, an empty one included, gives "en_US".
    return getLocal(timezone == "Asia/Kabul" || timezone == "Asia/Tehran" || timezone == "Asia/Dushanbe" ? "fa" : "en");
}

std::vector<std::string> Localizations::getLocalesByMarket(std::string_view market) {
    if (market == "google" || market == "appstore")
        return {getLocal("en")};
    // Persian comes first, so order matters to a caller that takes the first as its default.
    return {getLocal("fa"), getLocal("en")};
}

std::string Localizations::getLocal(std::string_view code) {
    return code == "fa" ? "fa_IR" : "en_US";
}

platform::TextDirection Localizations::getDir(std::string_view locale) {
    // Matching is exact, so languages are listed both bare and with a region. A code not listed
    // here is laid out left to right.
    constexpr std::array RIGHT_TO_LEFT{"ar", "ar_SA", "fa", "fa_IR", "ur", "ur_PK"};
    return std::ranges::count(RIGHT_TO_LEFT, locale) ? platform::TextDirection::Rtl : platform::TextDirection::Ltr;
}

} // namespace client
