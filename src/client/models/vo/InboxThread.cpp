/*
 * Turns a thread record into a row of the inbox and makes its one-line summary.
 */
#include "client/models/vo/InboxThread.h"

#include "client/utils/StrUtils.h"
#include "core/utils/ChatText.h"
#include "platform/wire/ServerObject.h"

namespace client {

InboxThread InboxThread::from(const platform::ServerObject& record) {
    // The key that is present tells the owner's role, and with it which pair of id and name to
    // read.
    const bool isSender = record.containsKey("sender");
    return {.status = record.getInt("status"),
            .ownerId = record.getInt(isSender ? "senderId" : "receiverId"),
            .owner = record.getText(isSender ? "sender" : "receiver"),
            .text = record.getText("text"),
            .isSender = isSender,
            .timestamp = record.getLong("timestamp"),
            .read = record.getInt("read") != 0};
}

std::string InboxThread::summary() const {
    // Every break that would give the row a second line.
    const std::string line = core::ChatText::joinLines(text, ". ");
    // The two underscores are cut off to get the locale key, and the owner's name fills the text's
    // placeholder.
    return line.starts_with("__") ? StrUtils::loc(line.substr(2), {owner}) : line;
}

} // namespace client
