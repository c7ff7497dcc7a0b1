#pragma once

#include <cstdint>
#include <string>

namespace platform {
class ServerObject;
}

namespace client {

/// A conversation with one other account, the thread's owner, as the inbox lists it.
struct InboxThread {
    /// The account that players write to for help, and that administrators answer as.
    static constexpr int SUPPORT_ID = 10000;

    static InboxThread support() { return {.ownerId = SUPPORT_ID, .owner = "Admin", .isSender = true}; }
    static InboxThread from(const platform::ServerObject& record);

    /// The last message on one line. One that begins with "__" names a locale text.
    std::string summary() const;

    int status = 0;
    int ownerId = 0;
    std::string owner;
    std::string text;
    /// Whether the record names the owner as the sender rather than as the receiver.
    bool isSender = false;
    /// Of the last message, in milliseconds since 1970.
    std::int64_t timestamp = 0;
    bool read = false;
};

} // namespace client
