/*
 * Keeps a record as a vector of key and value pairs, searched from the front, so a lookup costs
 * time in proportion to the number of fields. Writers share slot, which finds a key's value or
 * appends an empty one. The typed getters share get, which adds nothing and returns a shared empty
 * value for an absent key. References into the record end when the vector grows or a field is
 * erased.
 */
#include "platform/wire/ServerObject.h"

#include <algorithm>

namespace platform {

ServerObject::ServerObject() = default;
ServerObject::ServerObject(const ServerObject& other) = default;
ServerObject::ServerObject(ServerObject&& other) noexcept = default;
ServerObject& ServerObject::operator=(ServerObject&& other) noexcept = default;
ServerObject::~ServerObject() = default;

// Goes through put, so a repeated key keeps its first place and takes the last value: {a: 1, b: 2,
// a: 3} becomes {a: 3, b: 2}.
ServerObject::ServerObject(std::initializer_list<ServerField> fields) {
    fields_.reserve(fields.size());
    for (const ServerField& field : fields)
        put(field.key, field.value);
}

// Copies first, because `other` may be nested inside this record.
ServerObject& ServerObject::operator=(const ServerObject& other) {
    return *this = ServerObject(other);
}

ServerValue& ServerObject::slot(std::string_view key) {
    const auto found = std::ranges::find(fields_, key, &ServerField::key);
    if (found != fields_.end())
        return found->value;
    // The key is copied into its own string before the vector can grow, as the view may point into
    // a field of this record.
    fields_.push_back({std::string(key), {}});
    return fields_.back().value;
}

ServerObject& ServerObject::put(std::string_view key, ServerValue value) {
    slot(key) = std::move(value);
    return *this;
}

ServerObject& ServerObject::putAll(const ServerObject& other) {
    // Works on a copy, so the values can be moved out and `other` may be this record or one nested
    // in it, which put could overwrite midway. Binding the loop to a member of the temporary keeps
    // the whole copy alive until the loop ends.
    for (ServerField& field : ServerObject(other).fields_)
        put(field.key, std::move(field.value));
    return *this;
}

void ServerObject::remove(std::string_view key) {
    const auto found = std::ranges::find(fields_, key, &ServerField::key);
    if (found != fields_.end())
        fields_.erase(found);
}

bool ServerObject::containsKey(std::string_view key) const {
    return std::ranges::find(fields_, key, &ServerField::key) != fields_.end();
}

const ServerValue& ServerObject::get(std::string_view key) const {
    static const ServerValue none;
    const auto found = std::ranges::find(fields_, key, &ServerField::key);
    return found == fields_.end() ? none : found->value;
}

bool ServerObject::getBool(std::string_view key) const {
    return get(key).asBool();
}

int ServerObject::getInt(std::string_view key) const {
    return get(key).asInt();
}

std::int64_t ServerObject::getLong(std::string_view key) const {
    return get(key).asLong();
}

double ServerObject::getDouble(std::string_view key) const {
    return get(key).asDouble();
}

const std::string& ServerObject::getText(std::string_view key) const {
    return get(key).asText();
}

std::optional<std::string> ServerObject::findText(std::string_view key) const {
    const ServerValue& value = get(key);
    // Checks the type because asText gives an empty string for an absent key or a number too; here
    // both give nullopt, while a stored empty text is returned as such.
    if (value.type() != ServerValue::Type::Text)
        return std::nullopt;
    return value.asText();
}

const ServerObject& ServerObject::getObject(std::string_view key) const {
    return get(key).asObject();
}

const ServerArray& ServerObject::getArray(std::string_view key) const {
    return get(key).asArray();
}

ServerObject& ServerObject::editObject(std::string_view key) {
    auto& value = slot(key).value_;
    auto* object = std::get_if<ServerObject>(&value);
    // A value of another type is discarded: editing key a of {a: 5} as a record leaves {a: {}}. A
    // key that slot has just added holds no value yet and takes the same path.
    return object ? *object : value.emplace<ServerObject>();
}

ServerArray& ServerObject::editArray(std::string_view key) {
    auto& value = slot(key).value_;
    auto* array = std::get_if<ServerArray>(&value);
    return array ? *array : value.emplace<ServerArray>();
}

int ServerObject::size() const {
    return static_cast<int>(fields_.size());
}

bool ServerObject::empty() const {
    return fields_.empty();
}

const ServerField* ServerObject::begin() const {
    return fields_.data();
}

const ServerField* ServerObject::end() const {
    return fields_.data() + fields_.size();
}

// Compares the fields in sequence, so order counts: {a: 1, b: 2} differs from {b: 2, a: 1}.
bool ServerObject::operator==(const ServerObject& other) const = default;

} // namespace platform
