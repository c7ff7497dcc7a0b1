/*
 * Checks the layers below the commands: records that keep their keys in order, the deadlines of
 * commands, and the frames that carry records over the wire. Frames are encoded to bytes, fed to a
 * FrameDecoder and taken out with next(), which either yields a frame, waits for more or throws.
 * The broken frames are mostly written by hand, since Frame::encode() would not produce them.
 */
#include "platform/wire/Frame.h"
#include "platform/wire/Packing.h"
#include "support/ServerTest.h"

namespace tests {
namespace {

using namespace platform;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Puts a four-byte length in front, highest byte first. The upper two are fixed at zero, so a
// payload may have up to 65,535 bytes. The suffix s keeps those zero bytes, which would otherwise
// end the string.
std::string framed(const std::string& payload) {
    return "\0\0"s + static_cast<char>(payload.size() >> 8) + static_cast<char>(payload.size()) + payload;
}

TEST(Records, KeepKeyOrderAndReadWhatIsMissingAsNeutral) {
    ServerObject record{{"z", 1}, {"a", "text"}, {"list", ServerArray{1, 2.9}}};
    // Replacing "z" changes its value but not its place at the front, as the text below shows.
    record.put("z", 1e300).put("m", true).editObject("inner").put("k", 7);

    EXPECT_EQ(ServerValue(record).toString(), R"({z: 1e+300, a: "text", list: [1, 2.9], m: true, inner: {k: 7}})");
    // Reading as int cuts 2.9 down to 2, but 1e300 does not fit and reads as 0.
    EXPECT_THAT(record.getArray("list").ints(), testing::ElementsAre(1, 2));
    EXPECT_EQ(record.getInt("z"), 0);
    EXPECT_EQ(record.getInt("a"), 0);
    // Missing fields give empty values, so a chain of lookups needs no checks in between.
    // findText() is for callers who must tell a missing text from an empty one.
    EXPECT_EQ(record.getObject("none").getArray("none").getObject(-1).getText("none"), "");
    EXPECT_EQ(record.findText("m"), std::nullopt);

    // Assigns a record from a part of itself, so the part must not be destroyed before it has been
    // copied.
    record = record.getObject("inner");
    EXPECT_EQ(record, (ServerObject{{"k", 7}}));
}

TEST(Commands, HaveTheirDeadlines) {
    // Names not known to the table, among them the empty one, get 3000. Case matters:
    // "BattleStart" does not get the 14000 of "battleStart".
    const std::pair<std::string_view, int> cases[] = {
        {"battleStart", 14000}, {"s", -1},  {"battleCancel", -1}, {"inboxBroadcast", -1}, {"m", 3000},
        {"playersGet", 3000},   {"", 3000}, {"BattleStart", 3000}};
    for (const auto& [command, deadline] : cases)
        EXPECT_EQ(SFSCommands::getDeadline(command), deadline) << command;
    EXPECT_EQ(SFSCommands::getCanceled("battleCancel"), "battleStart");
    EXPECT_EQ(SFSCommands::getCanceled("battleStart"), std::nullopt);
}

TEST(Frames, HaveTheDocumentedBytes) {
    // The first four bytes give the length of what follows: 9 counts from \x92 to \x07.
    EXPECT_EQ((Frame{FrameKind::LeaveRoom, {{"room", 7}}}.encode()), "\0\0\0\x09\x92\x04\x81\xA4room\x07"s);
}

TEST(Frames, SurviveBeingCutAnywhere) {
    // Values that are easily altered on the way: the smallest 64-bit integer, a whole number
    // stored as a double, one too big for a signed integer, text beyond ASCII, and empty or null
    // rows.
    const ServerObject params{{"long", INT64_MIN},
                              {"whole", 3.0},
                              {"huge", 1.5e19},
                              {"text", "سلام 🙂"},
                              {"rows", ServerArray{ServerObject{{"b", false}}, ServerArray(), ServerValue()}}};
    const Frame sent{FrameKind::Request, {{"cmd", "m"}, {"params", params}, {"room", 3}}};

    FrameDecoder decoder(Frame::MAX_CLIENT_BYTES);
    std::vector<Frame> frames;
    // Two frames in a row arrive byte by byte, so next() is asked at each possible cut, including
    // inside the length and between the frames.
    for (const char byte : sent.encode() + sent.encode()) {
        decoder.feed({&byte, 1});
        if (const auto frame = decoder.next())
            frames.push_back(*frame);
    }
    EXPECT_THAT(frames, testing::ElementsAre(sent, sent));
    EXPECT_FALSE(decoder.hasPartialFrame());
}

TEST(Frames, ThatBreakTheProtocolAreRejected) {
    // The first entry is refused by its length alone, before any payload has come. The entries
    // that announce billions of elements must fail at once and not reserve memory for them. The
    // last two are well-formed frames whose fields have the wrong type.
    const std::pair<std::string, const char*> cases[] = {
        {"\x7F\0\0\0"s, "too large"},
        {framed(std::string(1000, '\x91')), "too deep"},
        {framed(""), "cut short"},
        {framed("\xDD\xFF\xFF\xFF\xFF\x01"), "cut short"},
        {framed("\xDF\xFF\xFF\xFF\xFF"), "too many keys"},
        {framed("\x92\x02\x80\x01"), "bytes after"},
        {framed("\x92\x02\x81\x01\x01"), "key that is no text"},
        {framed("\x92\x02\x81\xA1\xFF\x01"), "not UTF-8"},
        {framed("\xC4\x01x"), "binary"},
        {framed("\xCF" + std::string(8, '\xFF')), "beyond 64 bits"},
        {framed("\x80"), "not a kind and a record"},
        {framed("\x92\x63\x80"), "unknown kind"},
        {Frame{FrameKind::Request, {{"cmd", 5}, {"params", ServerObject()}}}.encode(), "\"cmd\""},
        {Frame{FrameKind::Request, {{"cmd", "m"}, {"params", ServerObject()}, {"room", "1"}}}.encode(), "\"room\""},
    };
    for (const auto& [bytes, reason] : cases) {
        // A new decoder for each entry, so that bytes left from a broken frame cannot reach the
        // next.
        FrameDecoder decoder(Frame::MAX_CLIENT_BYTES);
        decoder.feed(bytes);
        EXPECT_THAT([&] { decoder.next(); }, ThrowsMessage<ProtocolError>(HasSubstr(reason)));
    }
}

} // namespace
} // namespace tests
