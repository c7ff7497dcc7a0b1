/*
 * Merges the JSON files of each locale into one map, compares the locales with each other and
 * writes one text file for each. The name of a file's folder decides which locale it belongs to.
 * Each text remembers its file, which serves both to blame errors and to group the output by area.
 * All files are read before the comparing starts.
 */
#include "locales/LocaleJobs.h"

#include "common/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Text {
    std::string value;
    fs::path file;
};
using Locale = std::map<std::string, Text>;

void addArea(Locale& locale, const fs::path& file) {
    // Keys are claimed while parsing, because a parsed object has forgotten the repeated ones.
    const auto claimKey = [&](int /*depth*/, Json::parse_event_t event, const Json& token) {
        if (event == Json::parse_event_t::key) {
            // The key is entered with an empty text, and its value follows after the parse. If the
            // key is already there, from this file or an earlier one of the same locale, the error
            // names the file that had it first.
            const auto [entry, added] = locale.try_emplace(token.get<std::string>(), Text{{}, file});
            if (!added) {
                throw SourceError(file, token.dump() + " is already in " + entry->second.file.filename().string());
            }
        }
        return true;
    };
    try {
        const Json area = Json::parse(readFile(file), claimKey);
        for (const auto& [key, value] : area.get<std::map<std::string, std::string>>()) {
            locale[key].value = value;
        }
    } catch (const Json::exception& error) {
        throw SourceError(file, error.what());
    }
}

// Looks in one direction: a key that just the other locale has goes unnoticed here. The caller
// therefore covers both orders, a with b and b with a.
void checkAgainst(const Locale& locale, const std::string& otherName, const Locale& other) {
    for (const auto& [key, text] : locale) {
        const auto twin = other.find(key);
        if (twin == other.end()) {
            throw SourceError(text.file, '"' + key + "\" is missing in " + otherName);
        }
        if (std::ranges::count(text.value, '#') != std::ranges::count(twin->second.value, '#')) {
            throw SourceError(text.file, '"' + key + "\" has another number of # in " + otherName);
        }
    }
}

/// One area after another, each with its keys in order, and the empty key with an empty text between two areas.
std::string format(const Locale& locale) {
    std::map<fs::path, std::vector<std::string>> areas;
    for (const auto& [key, text] : locale) {
        areas[text.file].push_back(Json(key).dump() + ": " + Json(text.value).dump());
    }
    std::string pairs;
    for (const auto& [file, lines] : areas) {
        if (!pairs.empty()) {
            pairs += ",\n\"\": \"\"";
        }
        for (const std::string& line : lines) {
            // The very first line gets no comma before it; each later one does, including the
            // first line after a separator.
            pairs += (pairs.empty() ? "" : ",\n") + line;
        }
    }
    constexpr const char* byteOrderMark = "\xEF\xBB\xBF";
    return std::string(byteOrderMark) + "{\n" + pairs + "\n}\n";
}

void bakeLocales(const fs::path& folder, JobContext& job) {
    std::map<std::string, Locale> locales;
    for (const fs::path& file : listFiles(folder, ".json")) {
        addArea(locales[file.parent_path().filename().string()], file);
    }
    for (const auto& [name, locale] : locales) {
        for (const auto& [otherName, other] : locales) {
            checkAgainst(locale, otherName, other);
        }
        // The client keeps a copy of the shipped file, which only a download brings up to date.
        for (const Shelf shelf : {Shelf::Shipped, Shelf::Initial}) {
            job.write(shelf, name + ".json", format(locale));
        }
    }
}

} // namespace

std::vector<Job> localeJobs(const fs::path& content) {
    const fs::path folder = content / "locales";
    return {{.name = "locales", .code = {"locales"}, .inputs = {folder}, .run = [folder](JobContext& job) {
                 bakeLocales(folder, job);
             }}};
}

} // namespace bake
