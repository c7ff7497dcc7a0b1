/*
 * Checks how the server decides, from the bytes received so far, whether an HTTP request is
 * complete, still coming or to be refused. A table pairs raw bytes with the expected state, status
 * and size, and one loop feeds each entry to the static progress(). No state is carried from one
 * entry to the next.
 */
#include "server/web/RequestGatherer.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using server::RequestGatherer;
using State = RequestGatherer::Progress::State;

TEST(RequestGatherer, WaitsForTheWholeHeadAndTheBodyThatItAnnounces) {
    const std::string head = "POST /tunnel/t HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\n";
    const std::string get = "GET /configs/config.php HTTP/1.1\r\nHost: x\r\n\r\n";
    // A whole request reports the bytes that belong to it, head and body together, so anything
    // beyond is left out. The bare POST has 21 characters and two line ends, 25 bytes, and its
    // "ab" is not counted. With a length of 2 the head has 40 bytes and the total is 42. Lengths
    // too big for 32 or even 64 bits must give 413 and not wrap round to a small number. An
    // overlong head is refused even before its end has come.
    const std::pair<std::string, RequestGatherer::Progress> cases[] = {
        {"GET /configs/config.php HTTP/1.1\r\nHost: x\r\n", {State::Coming}},
        {get, {State::Whole, 0, get.size()}},
        // Without a length there is no body, and what follows the head is not part of it.
        {get + "GET /", {State::Whole, 0, get.size()}},
        {"POST /tunnel HTTP/1.1\r\n\r\nab", {State::Whole, 0, 25}},
        {head, {State::Coming}},
        {head + "abcd", {State::Coming}},
        {head + "abcde", {State::Whole, 0, head.size() + 5}},
        {head + "abcdefg", {State::Whole, 0, head.size() + 5}},
        {"POST / HTTP/1.1\r\ncontent-length:  2 \r\n\r\nab", {State::Whole, 0, 42}},
        {"POST / HTTP/1.1\r\nCONTENT-LENGTH: 3\r\n\r\nab", {State::Coming}},
        {"POST / HTTP/1.1\r\nContent-Length: 64\r\n\r\n", {State::Coming}},
        // What cannot be waited for is refused as soon as its head has come.
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", {State::Refused, 411}},
        {"POST / HTTP/1.1\r\nContent-Length: 3\r\ntransfer-encoding: identity\r\n\r\nabc", {State::Refused, 411}},
        {"POST / HTTP/1.1\r\nContent-Length: 65\r\n\r\n", {State::Refused, 413}},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", {State::Refused, 413}},
        {"POST / HTTP/1.1\r\nContent-Length: 1" + std::string(40, '0') + "\r\n\r\n", {State::Refused, 413}},
        {"POST / HTTP/1.1\r\nContent-Length: 100\r\n\r\n", {State::Refused, 413}},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", {State::Refused, 400}},
        {"POST / HTTP/1.1\r\nContent-Length: +1\r\n\r\nx", {State::Refused, 400}},
        {"POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\nx", {State::Refused, 400}},
        {"POST / HTTP/1.1\r\nContent-Length:\r\n\r\n", {State::Refused, 400}},
        {"POST / HTTP/1.1\r\nContent-Length: 1, 1\r\n\r\nx", {State::Refused, 400}},
        {"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 1\r\n\r\nx", {State::Refused, 400}},
        // Fields that another reader could take for a length.
        {"POST / HTTP/1.1\r\nContent-Length : 5\r\n\r\n", {State::Refused, 400}},
        {"POST / HTTP/1.1\r\nX: y\r\n Content-Length: 5\r\n\r\n", {State::Refused, 400}},
        {"POST / HTTP/1.1\r\nno colon\r\n\r\n", {State::Refused, 400}},
        {"GET / HTTP/1.1\r\nX: " + std::string(20'000, 'x'), {State::Refused, 431}},
        {"GET / HTTP/1.1\r\nX: " + std::string(20'000, 'x') + "\r\n\r\n", {State::Refused, 431}},
    };
    for (const auto& [bytes, progress] : cases) {
        // The body may have at most 64 bytes, which is why a length of 64 is waited for and 65 is
        // refused.
        const RequestGatherer::Progress found = RequestGatherer::progress(bytes, 64);
        // Shows only the first 80 bytes on failure, since the longest entries have over 20,000.
        EXPECT_TRUE(found == progress) << bytes.substr(0, 80) << ": " << static_cast<int>(found.state) << ", "
                                       << found.status << ", " << found.size;
    }
}

} // namespace
} // namespace tests
