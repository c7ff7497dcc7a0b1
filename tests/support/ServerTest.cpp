/*
 * Surrounds a `LocalServer` with repeatable conditions and hands out players by reference, which
 * stay valid because a list does not move its elements when it grows.
 */
#include "support/ServerTest.h"

#include "base/Random.h"

namespace tests {

ServerTest::ServerTest()
    : previousSink_(base::setTraceSink([this](std::string_view line) { log.append(line).push_back('\n'); })),
      previousHandler_(base::setUncaughtErrorHandler(
          [](std::exception_ptr error) { ADD_FAILURE() << "Uncaught: " << base::describe(error); })) {
    // The generator is shared, so each test seeds it anew and does not depend on the tests run
    // before it.
    base::Random::shared().seed(1);
}

ServerTest::~ServerTest() {
    // The sink installed by the constructor writes to this object's `log`, so it must be replaced
    // before that member is destroyed.
    base::setTraceSink(std::move(previousSink_));
    base::setUncaughtErrorHandler(std::move(previousHandler_));
}

TestPlayer& ServerTest::join(const AccountBuilder& builder) {
    return join(local.create(builder));
}

TestPlayer& ServerTest::join(const Credentials& credentials) {
    return players_.emplace_back(local, credentials);
}

TestPlayer& ServerTest::rejoin(const TestPlayer& player) {
    return join({player.id, local.server().accounts().issuePassword(player.id)});
}

TestPlayer& ServerTest::connect() {
    TestPlayer& player = players_.emplace_back(local, local);
    player.open();
    return player;
}

} // namespace tests
