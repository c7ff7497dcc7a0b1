#pragma once

#include "base/EventDispatcher.h"
#include "client/Run.h"
#include "client/utils/TextArg.h"
#include "platform/text/TextFormat.h"

#include <optional>

namespace client {

class LFStreamer;

/// The texts of the current locale.
class Localizations final : public base::EventDispatcher, public Singleton<Localizations> {
public:
    /// Dispatches "change" with the locale, a `std::string`: at once if it is the loaded one, else when its file has
    /// been read, from storage or failing that as shipped. With neither readable, "error" comes and nothing changes.
    void changeLocale(std::string newLocale = "en_US");
    /// The locale whose texts are loaded; empty before the first.
    const std::string& locale() const { return locale_; }

    /// The text with each "#" filled by the next parameter and its digits as they are, which suits links and codes.
    /// A key without a text is reported as missing, and stands for itself.
    std::string get(std::string_view key, const TextArgs& parameters = {}) const;
    bool has(std::string_view key) const { return localeDictionary_.contains(key); }

    static std::string getLocaleByTimezone(std::string_view timezone);
    /// The locales that the settings offer.
    static std::vector<std::string> getLocalesByMarket(std::string_view market);
    static std::string getLocal(std::string_view code);
    static platform::TextDirection getDir(std::string_view locale);

private:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    static std::optional<Dictionary> parse(std::string_view text);
    void read(const std::string& locale, const std::filesystem::path& file, const std::function<void()>& onFailure);

    std::string locale_;
    Dictionary localeDictionary_;
    base::Ref<LFStreamer> streamer_;
};

} // namespace client
