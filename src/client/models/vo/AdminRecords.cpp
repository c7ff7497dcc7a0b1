/*
 * Turns the server's records into plain structs, with one static `from` for each type that maps
 * the wire's field names to members. The designated initialisers must keep the order in which the
 * header declares the members, or the code does not compile.
 */
#include "client/models/vo/AdminRecords.h"

namespace client {

using platform::ServerObject;

PlayerHit PlayerHit::from(const ServerObject& record) {
    // Takes a value of whatever type as text, and gives an empty text where the key is absent.
    const auto shown = [&](std::string_view key) { return record.containsKey(key) ? record.get(key).toString() : ""; };
    return {.id = record.getInt("id"),
            .name = record.getText("name"),
            .appVersion = shown("app_version"),
            .sessionsCount = shown("sessions_count"),
            .firstLogin = shown("create_at"),
            .lastLogin = shown("last_login")};
}

ChatHit ChatHit::from(const ServerObject& record) {
    return {.sender = record.getText("s"),
            .text = record.getText("t"),
            .lobby = record.getText("ln"),
            .time = record.getInt("u")};
}

Infraction Infraction::from(const ServerObject& record) {
    return {.id = record.getInt("id"),
            .offender = record.getInt("offender"),
            .name = record.getText("name"),
            .reporter = record.getInt("reporter"),
            .content = record.getText("content"),
            .lobby = record.getText("lobby"),
            .offendAt = record.getLong("offend_at"),
            .proceed = record.getInt("proceed") == 1};
}

// Two wire names differ from their members: "time" holds the count of bans, and "timestamp" the
// moment of the ban. Times in milliseconds are too large for an `int`, hence `getLong`.
BanRecord BanRecord::from(const ServerObject& record) {
    return {.id = record.getInt("id"),
            .name = record.getText("name"),
            .mode = record.getInt("mode"),
            .count = record.getInt("time"),
            .bannedAt = record.getLong("timestamp"),
            .expireAt = record.getLong("expire_at"),
            .message = record.getText("message")};
}

// Both clan fields stay empty when their keys are absent, so an emblem numbered 0 is still told
// apart from having no clan.
RunningBattle::Fighter RunningBattle::Fighter::from(const ServerObject& record) {
    return {.name = record.getText("n"),
            .clanName = record.findText("ln"),
            .clanEmblem = record.containsKey("lp") ? std::optional(record.getInt("lp")) : std::nullopt};
}

RunningBattle RunningBattle::from(const ServerObject& record) {
    return {.id = record.getInt("id"),
            .startAt = record.getInt("startAt"),
            .players = recordsOf<Fighter>(record.getArray("players"))};
}

} // namespace client
