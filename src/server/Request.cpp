/*
 * Gives a handler checked access to one command. The readers look a field up in the params and
 * either return its value or throw a Refusal, while game and player come from the session's
 * account.
 */
#include "server/Request.h"

#include "base/Text.h"
#include "server/session/Session.h"
#include "server/store/Account.h"

#include <fmt/core.h>

namespace server {
namespace {

using Type = ServerValue::Type;

// The message quotes the key, which the handler chose, and not the value, which the client sent,
// because the reason of a refusal is logged.
void requireField(bool valid, std::string_view key) {
    if (!valid)
        throw Refusal(MessageTypes::RESPONSE_NOT_ALLOWED, fmt::format("\"{}\" is missing or out of range", key));
}

} // namespace

int Request::playerId() const {
    return account_.id();
}

bool Request::isAdmin() const {
    return player().admin;
}

core::Game& Request::game() const {
    return account_.game();
}

core::Player& Request::player() const {
    return account_.player();
}

int Request::integer(std::string_view key, int min, int max) const {
    const ServerValue& value = params_.get(key);
    // The range is checked on the long, before the value is taken as an int: 4294967297 fails a
    // range of 0 to 255 and cannot pass as 1.
    requireField(value.type() == Type::Integer && value.asLong() >= min && value.asLong() <= max, key);
    return value.asInt();
}

double Request::real(std::string_view key, double min, double max) const {
    const ServerValue& value = params_.get(key);
    // A whole number may arrive as an integer, so both types count. NaN fails the comparisons and
    // is refused.
    const bool isNumber = value.type() == Type::Double || value.type() == Type::Integer;
    requireField(isNumber && value.asDouble() >= min && value.asDouble() <= max, key);
    return value.asDouble();
}

const std::string& Request::text(std::string_view key, int minLength, int maxLength) const {
    const ServerValue& value = params_.get(key);
    const int length = base::utf16Length(value.asText());
    requireField(value.type() == Type::Text && length >= minLength && length <= maxLength, key);
    return value.asText();
}

void Request::reply(ServerObject params) const {
    session_.push(command_, std::move(params), room_);
}

} // namespace server
