/*
 * Ties the game's command line, environment variables and settings file to the fields of one
 * Options record. describe() registers the general options and leaves the client's settings to
 * describeSettings(), which puts them in a help group of their own. The parser keeps references to
 * the fields, so the record must stay in place until parsing is done.
 */
#include "apps/qorin/Options.h"

#include "platform/runtime/Folders.h"

#include <CLI/CLI.hpp>

namespace {

/// A profile names a folder.
std::string checkProfile(const std::string& name) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char can hold. Slashes and dots are refused, so a name such as "../x" can't lead out
    // of the folder of profiles.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    // The parser takes an empty answer as valid and any other text as the error to show.
    return !name.empty() && name.size() <= 64 && std::ranges::all_of(name, isPlain)
               ? ""
               : "A profile's name is made of letters, digits, - and _";
}

void describeSettings(CLI::App& app, client::Settings& settings) {
    const auto add = [&](const char* name, auto& value, const char* description) {
        return app.add_option(name, value, description)->group("Settings");
    };
    add("--config-address", settings.configAddress, "Scheme and host that tell where the game server is")
        ->envname("QORIN_CONFIG_ADDRESS");
    add("--support-address", settings.supportAddress, "Mail address for protests against a ban");
    // The delimiter lets one argument carry several ids: "12,57" gives two.
    add("--admin", settings.adminIds, "Ids of administrator accounts")->delimiter(',')->envname("QORIN_ADMINS");
    add("--admin-id-bound", settings.adminIdBound, "Accounts below this id are administrators too")
        ->envname("QORIN_ADMIN_ID_BOUND");

    add("--google-page", settings.googlePage, "Store page for the market \"google\", less the application id");
    add("--myket-page", settings.myketPage, "The same for \"myket\"");
    add("--cafebazaar-page", settings.cafebazaarPage, "The same for \"cafebazaar\"");
    add("--direct-download", settings.directDownload, "Where other markets get a new version");

    add("--attribution-app-id", settings.attributionAppId, "The game's id with the attribution service");
    add("--zone-ads-key", settings.zoneAdsKey, "Application key of the zone ad network");
    add("--chests-ad-zone", settings.chestsAdZone, "Its zone for books");
    add("--operations-ad-zone", settings.operationsAdZone, "Its zone for operations");
    add("--android-ads-app-id", settings.androidAdsAppId, "App id with the video ad network, on Android and Linux");
    add("--android-ads-signature", settings.androidAdsSignature, "Its signature");
    add("--ios-ads-app-id", settings.iosAdsAppId, "App id with the video ad network, on iOS");
    add("--ios-ads-signature", settings.iosAdsSignature, "Its signature");
}

} // namespace

void Options::describe(CLI::App& app) {
    app.set_version_flag("--version", QORIN_VERSION);
    // The file isn't marked as required, so the game also starts without one.
    app.set_config("--settings", platform::userConfigFolder() / "qorin/settings.ini",
                   "File of options, one \"name = value\" a line");
    app.add_option("link", links, "A qorin:// link to open, in the running game of the profile if there is one");
    app.add_flag("--trace", trace, "Write the debug trace to the standard error");
    // Applies only to options added after it: the help shows the defaults of the profile and the
    // settings, but none for the links above.
    app.option_defaults()->always_capture_default();
    app.add_option("--profile", profile, "Play as another player, with storage of their own")->check(checkProfile);
    describeSettings(app, settings);
}
