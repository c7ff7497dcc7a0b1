/*
 * Starts the desktop game: main() reads the options and prepares the process, and play() builds
 * the window, the scheduler, the services and the client, then runs the window until it ends. If
 * the profile is already being played, play() passes the links to that game and returns before
 * opening a window. Objects in play() refer to earlier ones, so their order of declaration also
 * keeps their destruction in order.
 */
#include "client/Main.h"
#include "apps/BakedAssets.h"
#include "apps/qorin/Options.h"
#include "base/Trace.h"
#include "client/extensions/NativeAbilities.h"
#include "core/Player.h"
#include "platform/audio/AudioDevice.h"
#include "platform/device/DesktopExtension.h"
#include "platform/device/StandIns.h"
#include "platform/display/Bitmap.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Installation.h"
#include "platform/runtime/SingleInstance.h"
#include "platform/runtime/SystemDesktop.h"
#include "platform/runtime/ThreadWorker.h"
#include "platform/runtime/Window.h"
#include "platform/wire/Digest.h"
#include "platform/wire/Sockets.h"

#include <csignal>

#include <CLI/CLI.hpp>
#include <malloc.h>

namespace {

using namespace platform;

// Shipped files are part of the installation, so a missing one stops the start with its path in
// the message.
std::string readShipped(const Folders& folders, std::string_view name) {
    if (auto content = readFile(folders.application / name))
        return std::move(*content);
    throw std::runtime_error("Cannot read " + (folders.application / name).string());
}

/// The services of a real desktop, with stand-ins for those of other companies.
class Machine {
public:
    // The services hold pointers to this object's own members, so it has to stay where it was
    // built and outlive the client that uses them.
    Machine(const Folders& folders, base::Scheduler& scheduler, AudioDevice& audio)
        : worker_(scheduler), http_(scheduler), sockets_(scheduler), deviceId_(installationId(folders.storage)) {
        // Assigned in the body because services is declared first: in its own initialiser the
        // members that it draws on would not be constructed yet.
        services = {.folders = folders,
                    .descriptor = readShipped(folders, "application.xml"),
                    .systemName = systemName(),
                    .worker = &worker_,
                    .http = &http_,
                    .dialer = &sockets_,
                    .audio = &audio,
                    .desktop = &desktop_,
                    .extensions = {{std::string(client::NativeAbilities::EXTENSION_ID), &extension_}}};
        // Derived from the installation id, which belongs to the profile's storage, so profiles
        // don't share this player.
        standIns_.gameServices.player = {.id = md5(deviceId_), .displayName = "Local player"};
        standIns_.serve(services);
    }

    Services services;

private:
    ThreadWorker worker_;
    CurlHttpClient http_;
    Sockets sockets_;
    // Must stay above extension_, whose initialiser reads it, just as worker_ must stay above
    // desktop_.
    std::string deviceId_;
    SystemDesktop desktop_{worker_};
    DesktopExtension extension_{desktop_, {deviceId_, systemTimezone()}};
    StandIns standIns_;
};

void play(const Options& options) {
    const Folders folders{.application = bakedAssets() / "app",
                          .storage = userDataFolder() / "qorin/profiles" / options.profile};
    // The claim is on the profile's storage, so different profiles can run side by side. It is
    // held by pointer so that it can later move into a variable that is destroyed before the
    // scheduler.
    auto claim = std::make_unique<SingleInstance>(folders.storage);
    if (claim->handOver(options.links))
        return;

    // The default profile gives the plain title; a profile "test" gives "Qorin (test)".
    Window window({.title = options.profile == Options().profile ? "Qorin" : "Qorin (" + options.profile + ")"});
    window.setIcon(Bitmap::decode(readShipped(folders, "icon.png")));
    const auto audio = openAudioDevice();
    const base::SystemClock clock;
    base::Scheduler scheduler(clock);
    Application application(scheduler);
    window.attach(application);

    const auto& settings = options.settings;
    core::Player::administrators = {settings.adminIdBound, {settings.adminIds.begin(), settings.adminIds.end()}};
    const Machine machine(folders, scheduler, *audio);
    const client::Main game(machine.services, settings);

    // A second start without links still brings the window to the front.
    const auto invoke = [&](const std::vector<std::string>& links) {
        window.raise();
        if (!links.empty())
            application.invoke(links);
    };
    // From here on the claim posts to the scheduler, so it must go before that does.
    const auto listener = std::move(claim);
    // The links are copied because the posted task runs after this callback has returned. The
    // reference to invoke stays valid, as invoke is declared before the listener.
    listener->listen([&](const auto& links) { scheduler.post([&invoke, links] { invoke(links); }); });
    invoke(options.links);
    window.run(application);
}

} // namespace

// The try block spans the whole function, so an exception from building the options is reported
// like one from the game.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Qorin, a real-time card battle game for two players");
    options.describe(app);
    // This macro returns from main() by itself after --help, --version or a bad argument.
    CLI11_PARSE(app, argc, argv);

    std::signal(SIGPIPE, SIG_IGN);
    // A software renderer keeps the textures in the process's memory. A heap for each thread that decodes pictures
    // or sounds would hold on to the pages that it freed, so all threads share one.
    mallopt(M_ARENA_MAX, 1);
    if (options.trace)
        base::setTraceSink([](std::string_view line) { fmt::print(stderr, "{}\n", line); });
    play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "qorin: {}\n", error.what());
    return 1;
}
