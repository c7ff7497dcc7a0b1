/*
 * Decodes a chat record in one initialiser list, which runs in the order of the fields: `kind` has
 * to be declared before `other`, because it decides whether that is read from "on" or "o".
 */
#include "client/models/vo/ChatMessage.h"

#include "core/constants/MessageTypes.h"

namespace client {

ChatMessage::ChatMessage(const platform::ServerObject& record)
    : kind(record.getInt("m")), senderId(record.getInt("i")), sender(record.getText("s")), time(record.getInt("u")),
      text(record.getText("t")), emote(record.getInt("e")), battleId(record.getInt("bid")),
      battleState(record.getInt("st")), other(record.getText(core::MessageTypes::isConfirm(kind) ? "on" : "o")),
      otherId(record.getInt("o")), answered(record.containsKey("pr")), role(record.getInt("p")), record(record) {}

} // namespace client
