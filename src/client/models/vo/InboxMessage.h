#pragma once

#include "platform/wire/ServerObject.h"

namespace client {

/// One message of a conversation in the inbox.
struct InboxMessage {
    static constexpr int DELIVERED = 0;

    static InboxMessage from(const platform::ServerObject& record) {
        return {.senderId = record.getInt("senderId"),
                .text = record.getText("text"),
                .timestamp = record.getLong("timestamp"),
                .status = record.containsKey("status") ? std::optional(record.getInt("status")) : std::nullopt};
    }

    int senderId = 0;
    std::string text;
    /// Milliseconds since 1970.
    std::int64_t timestamp = 0;
    /// None until the server has delivered it.
    std::optional<int> status;
};

} // namespace client
