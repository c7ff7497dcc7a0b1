#pragma once

#include "base/Scheduler.h"
#include "base/Trace.h"
#include "support/TestPlayer.h"
#include "support/Time.h"

#include <list>

#include <gmock/gmock.h>

namespace tests {

using namespace std::chrono_literals;
namespace MessageTypes = core::MessageTypes;
using platform::AdminCommands;
using platform::ServerArray;
using platform::ServerObject;
using platform::SFSCommands;

/// A `LocalServer` on a manual clock, with a seeded generator. An uncaught error fails the test.
class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    /// Makes the account and logs in to it. The player lives as long as the test.
    TestPlayer& join(const AccountBuilder& builder = account().veteran());
    TestPlayer& join(const Credentials& credentials);
    /// Logs in anew to the player's account, as after a reload.
    TestPlayer& rejoin(const TestPlayer& player);
    /// Connected, but not logged in.
    TestPlayer& connect();

    void advance(base::Seconds span) { tests::advance(clock, span); }
    int now() { return local.server().now(); }

    base::ManualClock clock;
    base::Scheduler scheduler{clock};
    base::Scheduler::Scope scope{scheduler};
    LocalServer local;
    /// All that was traced.
    std::string log;

private:
    std::list<TestPlayer> players_;
    base::TraceSink previousSink_;
    base::UncaughtErrorHandler previousHandler_;
};

} // namespace tests
