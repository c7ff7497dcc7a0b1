/*
 * Keeps typed values in one vector. Indexed reads go through get, which checks the index and falls
 * back to a shared empty value; the typed getters then leave the conversion to the value found.
 * Adding, removing or assigning can invalidate references from get and pointers from begin and
 * end.
 */
#include "platform/wire/ServerObject.h"

namespace platform {

// Defaulted here because ServerValue is still incomplete where the header declares this class, and
// the vector needs the whole type to copy or destroy elements.
ServerArray::ServerArray() = default;
ServerArray::ServerArray(std::initializer_list<ServerValue> values) : values_(values) {}
ServerArray::ServerArray(const ServerArray& other) = default;
ServerArray::ServerArray(ServerArray&& other) noexcept = default;
ServerArray& ServerArray::operator=(ServerArray&& other) noexcept = default;
ServerArray::~ServerArray() = default;

// Copies first, because `other` may be nested inside this array.
ServerArray& ServerArray::operator=(const ServerArray& other) {
    return *this = ServerArray(other);
}

// The value is taken by copy, so an element of this same array can be added even if push_back
// moves the storage.
ServerArray& ServerArray::add(ServerValue value) {
    values_.push_back(std::move(value));
    return *this;
}

void ServerArray::removeAt(int index) {
    if (index >= 0 && index < size())
        values_.erase(values_.begin() + index);
}

const ServerValue& ServerArray::get(int index) const {
    static const ServerValue none;
    return index >= 0 && index < size() ? values_[static_cast<std::size_t>(index)] : none;
}

int ServerArray::getInt(int index) const {
    return get(index).asInt();
}

const ServerObject& ServerArray::getObject(int index) const {
    return get(index).asObject();
}

// An element that is not a record becomes an empty one and is not skipped, so positions match: [5,
// {a: 1}] gives two records, the first empty.
std::vector<ServerObject> ServerArray::objects() const {
    std::vector<ServerObject> objects;
    objects.reserve(values_.size());
    for (const ServerValue& value : values_)
        objects.push_back(value.asObject());
    return objects;
}

std::vector<int> ServerArray::ints() const {
    std::vector<int> ints;
    ints.reserve(values_.size());
    for (const ServerValue& value : values_)
        ints.push_back(value.asInt());
    return ints;
}

int ServerArray::size() const {
    return static_cast<int>(values_.size());
}

bool ServerArray::empty() const {
    return values_.empty();
}

const ServerValue* ServerArray::begin() const {
    return values_.data();
}

const ServerValue* ServerArray::end() const {
    return values_.data() + values_.size();
}

bool ServerArray::operator==(const ServerArray& other) const = default;

} // namespace platform
