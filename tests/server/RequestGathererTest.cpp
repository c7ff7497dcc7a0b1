#include "server/web/RequestGatherer.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using server::RequestGatherer;

TEST(RequestGatherer, WaitsForTheWholeHeadAndTheBodyThatItAnnounces) {
    const std::string head = "POST /tunnel/t HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\n";
    const std::pair<std::string, bool> cases[] = {
        {"GET /configs/config.php HTTP/1.1\r\nHost: x\r\n", false},
        {"GET /configs/config.php HTTP/1.1\r\nHost: x\r\n\r\n", true},
        {head, false},
        {head + "abcd", false},
        {head + "abcde", true},
        {"POST / HTTP/1.1\r\ncontent-length:  2 \r\n\r\nab", true},
        {"POST / HTTP/1.1\r\nCONTENT-LENGTH: 3\r\n\r\nab", false},
        // What needs no waiting, or cannot be waited for, goes on to be read or refused there.
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", true},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", true},
        {"POST / HTTP/1.1\r\nContent-Length: 100\r\n\r\n", true},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", true},
        {"GET / HTTP/1.1\r\nX: " + std::string(20'000, 'x'), true},
    };
    for (const auto& [bytes, whole] : cases)
        EXPECT_EQ(RequestGatherer::isWhole(bytes, 64), whole) << bytes.substr(0, 80);
}

} // namespace
} // namespace tests
