/*
 * Kills a real server process amid a burst of purchases, restarts it on the same data folder and
 * checks that each purchase it had answered is still there. ServerProcess owns the process:
 * constructing it waits until the server listens, destroying it kills the server. A round's login
 * checks the round before, so gems, pack and acknowledged carry over from one to the next.
 */
#include "TemporaryFolder.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/wire/Sockets.h"
#include "server/Host.h"
#include "support/ServerTest.h"

#include <csignal>
#include <cstdio>
#include <regex>

namespace tests {
namespace {

using namespace platform;
using namespace core::ResourceType;

/// The real qorin-server on free ports, which ends by SIGKILL.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& data) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "qorin-server";
        // The paths travel through the environment, so the quoted variables in the command need no
        // escaping.
        setenv("SERVER", program.c_str(), 1);
        setenv("DATA", data.c_str(), 1);
        // The shell prints its own id and exec then turns it into the server under that id;
        // otherwise the signal would hit only the shell. With port 0 the system picks a free port,
        // which is read from the log.
        output_ =
            popen(R"(echo $$; exec "$SERVER" --data "$DATA" --port 0 --http-port 0 --exit-when-idle 60 2>&1)", "r");
        id_ = std::stoi(awaitLine(R"((\d+))"));
        port = std::stoi(awaitLine(R"(Listening on .*?, port (\d+))"));
    }

    ~ServerProcess() {
        // The kill must come first, as pclose waits for the process to end. SIGKILL can't be
        // caught, so the server gets no chance to save.
        kill(id_, SIGKILL);
        pclose(output_);
    }

    int port = 0;

private:
    // Returns the pattern's first group from the first matching line and drops the lines before
    // it. It blocks while the server is silent and throws once the output ends.
    std::string awaitLine(const char* pattern) {
        std::array<char, 512> line{};
        while (std::fgets(line.data(), line.size(), output_))
            if (std::cmatch match; std::regex_search(line.data(), match, std::regex(pattern)))
                return match[1];
        throw std::runtime_error(std::string("The server has ended: ") + line.data());
    }

    std::FILE* output_;
    pid_t id_;
};

int gemsIn(const ServerObject& loginReply) {
    for (const ServerObject& resource : loginReply.getArray("resources").objects())
        if (resource.getInt("type") == R4_CURRENCY_HARD)
            return resource.getInt("count");
    return 0;
}

TEST(KilledServer, KeepsEveryPurchaseThatItHasAcknowledged) {
    const TemporaryFolder data;
    base::SystemClock clock;
    base::Scheduler scheduler(clock);
    const base::Scheduler::Scope scope(scheduler);
    Sockets sockets(scheduler);
    CurlHttpClient http(scheduler);
    const auto waitFor = [&](const std::function<bool()>& done) {
        // After a minute the wait just returns without failing, so the checks that follow must
        // notice what is missing.
        const std::int64_t giveUpAt = clock.millis() + 60'000;
        server::runUntil([&] { return done() || clock.millis() > giveUpAt; });
    };

    constexpr int GEM_PACK = core::ExchangeType::C1_HARD;
    constexpr int ORDERED = 40;
    Credentials account{-1};
    int gems = 0;
    int pack = 0;
    int acknowledged = 0;
    // Each number is how many replies to await before the kill; 0 kills right after sending. The
    // last round serves to check the one with 25.
    for (const int patience : {1, 3, 10, 25, 0}) {
        std::optional<ServerProcess> process(data.path());
        TestPlayer player(sockets, http, waitFor);
        ASSERT_TRUE(player.open({.ip = "127.0.0.1", .port = process->port, .zone = "qorin"}));
        const ServerObject reply = player.login(account);
        ASSERT_FALSE(reply.empty());
        if (account.id < 0) {
            account = {player.id, reply.getText("password")};
            pack = reply.getArray("exchanges").getObject(0).getArray("outcomes").getObject(0).getInt("value");
            ASSERT_GT(pack, 0);
        } else {
            const int gained = gemsIn(reply) - gems;
            // After 3 replies the gain must lie between 3 and 40 packs. More than was acknowledged
            // is fine, since a purchase may be stored while its reply is lost, but part of a pack
            // never is.
            EXPECT_GE(gained, acknowledged * pack);
            EXPECT_LE(gained, ORDERED * pack);
            EXPECT_EQ(gained % pack, 0);
        }
        gems = gemsIn(reply);

        // The kill finds the server in the middle of the orders that follow.
        for (int order = 0; order < ORDERED; ++order)
            player.sendRequest(SFSCommands::EXCHANGE, {{"type", GEM_PACK}});
        waitFor([&] { return std::ssize(player.received(SFSCommands::EXCHANGE)) >= patience; });
        process.reset();
        // Replies already on their way still arrive after the kill, so they are counted only once
        // the connection is seen to close.
        waitFor([&] { return !player.isConnected(); });
        acknowledged = std::ssize(player.received(SFSCommands::EXCHANGE));
    }
}

} // namespace
} // namespace tests
