/*
 * Runs the game server as a program: main() fills the options and sets up signals and the trace,
 * then serve() locks the data folder, opens the database and runs the host until it has been idle
 * long enough. Options that need converting, such as the administrators and the length of the
 * maintenance, are held beside the server's settings and applied in serve() before the host is
 * built.
 */
#include "apps/BakedAssets.h"
#include "base/Trace.h"
#include "server/Host.h"
#include "server/web/AssetCatalog.h"

#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/file.h>

namespace {

namespace fs = std::filesystem;

struct Options {
    server::Settings settings;
    fs::path data = "qorin-data";
    fs::path assets;
    std::vector<int> admins;
    int adminIdBound = 0;
    int maintenanceSeconds = 0;
    int idleSeconds = 0;
};

void describe(CLI::App& app, Options& options) {
    server::Settings& settings = options.settings;
    const CLI::Range port(0, 0xFFFF);
    app.set_version_flag("--version", QORIN_VERSION);
    // The help then shows the defaults as they are in the record, so main() sets the assets folder
    // before it calls describe().
    app.option_defaults()->always_capture_default();
    app.add_option("--address", settings.address, "Address to listen on");
    app.add_option("--public-host", settings.publicHost, "Address that clients are told, if not the same");
    app.add_option("--port", settings.port, "Socket port; 0 takes a free one")->check(port);
    app.add_option("--http-port", settings.httpPort, "Port of the configuration, the assets and the tunnel")
        ->check(port);
    app.add_option("--data", options.data, "Folder of the database");
    app.add_option("--assets", options.assets, "Folder of the assets to serve");
    app.add_option("--admin", options.admins, "Ids of administrator accounts")->delimiter(',');
    app.add_option("--admin-id-bound", options.adminIdBound, "Accounts below this id are administrators too");
    app.add_option("--force-version", settings.forceVersion, "Lowest version code that may play");
    app.add_option("--notice-version", settings.noticeVersion, "Lowest version code that is not asked to update");
    app.add_option("--maintenance", options.maintenanceSeconds, "Seconds from now in which only administrators get in")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--exit-when-idle", options.idleSeconds,
                   "Exit once no game was connected for this many seconds; 0 never")
        ->check(CLI::NonNegativeNumber);
}

/// Two servers on one database would overwrite each other's accounts. The lock ends with the process.
void lockFolder(const fs::path& folder) {
    fs::create_directories(folder);
    // The lock is on the folder itself and lasts as long as the descriptor, which is left open for
    // that reason; closing it here would let a second server in. LOCK_NB makes that second server
    // fail at once instead of waiting, and O_CLOEXEC keeps the descriptor out of programs that
    // this process executes.
    if (flock(open(folder.c_str(), O_RDONLY | O_CLOEXEC), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("Another server is using " + folder.string());
}

void serve(Options options) {
    const base::SystemClock clock;
    base::Scheduler scheduler(clock);
    const base::Scheduler::Scope scope(scheduler);

    core::Player::administrators = {options.adminIdBound, {options.admins.begin(), options.admins.end()}};
    // Whole Unix seconds: at 5,400 ms with 60 seconds asked, maintenance lasts until 65. With the
    // default of 0 it ends in the current second.
    options.settings.maintenanceUntil = clock.unixMillis() / 1000 + options.maintenanceSeconds;
    const server::AssetCatalog assets(options.assets);
    // Has to come before the database is opened, or a second server could touch the file before
    // being turned away.
    lockFolder(options.data);
    server::Database database(options.data / "qorin.sqlite");
    server::Host host(options.settings, database, assets);

    const server::Settings& settings = host.server().settings();
    base::trace("Listening on {}, port {}, HTTP port {}", settings.address, settings.port, settings.httpPort);

    // Counting from the start means that a server nobody ever joins also exits.
    std::int64_t lastBusy = clock.millis();
    server::runUntil([&] {
        if (host.server().sessions().count() > 0)
            lastBusy = clock.millis();
        // Zero turns the rule off. With 10, the server exits at the first check more than 10,000
        // ms after a session was last seen. The 64-bit factor keeps long spans from overflowing an
        // int, and millis() is steady, so setting the system's time doesn't matter.
        return options.idleSeconds > 0 && clock.millis() - lastBusy > options.idleSeconds * std::int64_t{1000};
    });
    base::trace("No game is connected: exiting");
}

} // namespace

// Everything is committed before it is answered, so a signal may end the process at any moment.
int main(int argc, char** argv) {
    Options options{.assets = bakedAssets() / "served"};
    CLI::App app("The local game server of Qorin");
    describe(app, options);
    CLI11_PARSE(app, argc, argv);
    // Clients are told the listening address unless another was given explicitly. The two wildcard
    // addresses mean every interface and are no destination for a client, so with them the public
    // host keeps its default.
    if (app.count("--public-host") == 0 && options.settings.address != "0.0.0.0" && options.settings.address != "::")
        options.settings.publicHost = options.settings.address;

    // A client that disconnects while it is being written to then causes a write error, not the
    // end of the server.
    std::signal(SIGPIPE, SIG_IGN);
    base::setTraceSink(
        [](std::string_view line) { fmt::print(stderr, "{:%F %T} {}\n", fmt::localtime(std::time(nullptr)), line); });
    // A folder in use, like any other failure to start, ends here as one line and exit status 1.
    try {
        serve(std::move(options));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "qorin-server: {}\n", error.what());
        return 1;
    }
}
