#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// The three types contain one another, so they share this header. All are plain values: a copy is a
// deep copy. Reading never fails: what is absent, or of another type, reads as 0, false or empty.

class ServerValue;
class ServerArray;
struct ServerField;

/// A typed record whose keys keep the order in which they were first put.
class ServerObject {
public:
    ServerObject();
    ServerObject(std::initializer_list<ServerField> fields);
    ServerObject(const ServerObject& other);
    ServerObject(ServerObject&& other) noexcept;
    ServerObject& operator=(const ServerObject& other);
    ServerObject& operator=(ServerObject&& other) noexcept;
    ~ServerObject();

    /// Adds the key at the end, or replaces its value in place.
    ServerObject& put(std::string_view key, ServerValue value);
    /// Puts every field of `other`.
    ServerObject& putAll(const ServerObject& other);
    void remove(std::string_view key);

    bool containsKey(std::string_view key) const;
    const ServerValue& get(std::string_view key) const;
    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    std::int64_t getLong(std::string_view key) const;
    double getDouble(std::string_view key) const;
    const std::string& getText(std::string_view key) const;
    /// For the readers to whom a missing text and an empty one differ.
    std::optional<std::string> findText(std::string_view key) const;
    const ServerObject& getObject(std::string_view key) const;
    const ServerArray& getArray(std::string_view key) const;

    /// The nested record or array, to be changed in place; an empty one is put if there is none.
    /// The reference lasts until a key is added to this record or removed from it.
    ServerObject& editObject(std::string_view key);
    ServerArray& editArray(std::string_view key);

    int size() const;
    bool empty() const;
    const ServerField* begin() const;
    const ServerField* end() const;

    bool operator==(const ServerObject& other) const;

private:
    ServerValue& slot(std::string_view key);

    std::vector<ServerField> fields_;
};

/// A list of typed values. Most hold records: `for (const ServerObject& row : array.objects())`.
class ServerArray {
public:
    ServerArray();
    ServerArray(std::initializer_list<ServerValue> values);
    ServerArray(const ServerArray& other);
    ServerArray(ServerArray&& other) noexcept;
    ServerArray& operator=(const ServerArray& other);
    ServerArray& operator=(ServerArray&& other) noexcept;
    ~ServerArray();

    ServerArray& add(ServerValue value);
    void removeAt(int index);

    const ServerValue& get(int index) const;
    int getInt(int index) const;
    const ServerObject& getObject(int index) const;
    /// Copies of the elements, each read as a record or as an int.
    std::vector<ServerObject> objects() const;
    std::vector<int> ints() const;

    int size() const;
    bool empty() const;
    const ServerValue* begin() const;
    const ServerValue* end() const;

    bool operator==(const ServerArray& other) const;

private:
    std::vector<ServerValue> values_;
};

/// One value of a record or an array. Ints and longs are one type, and so are short and long texts.
class ServerValue {
public:
    enum class Type { None, Bool, Integer, Double, Text, Object, Array };

    ServerValue() = default;
    template <std::same_as<bool> Bool>
    ServerValue(Bool value) : value_(value) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) ServerValue(Integer value) : value_(static_cast<std::int64_t>(value)) {}
    ServerValue(double value) : value_(value) {}
    ServerValue(std::string text) : value_(std::move(text)) {}
    ServerValue(std::string_view text) : value_(std::string(text)) {}
    ServerValue(const char* text) : value_(std::string(text)) {}
    ServerValue(ServerObject object) : value_(std::move(object)) {}
    ServerValue(ServerArray array) : value_(std::move(array)) {}

    Type type() const { return static_cast<Type>(value_.index()); }

    bool asBool() const;
    /// The number readers convert: a fraction is cut off, and a long wraps into an int.
    int asInt() const;
    std::int64_t asLong() const;
    double asDouble() const;
    const std::string& asText() const;
    const ServerObject& asObject() const;
    const ServerArray& asArray() const;

    /// A text as it is, anything else in a JSON-like form; for labels that show any type, and tests.
    std::string toString() const;

    bool operator==(const ServerValue& other) const;

private:
    friend class ServerObject;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, ServerObject, ServerArray> value_;
};

struct ServerField {
    std::string key;
    ServerValue value;

    bool operator==(const ServerField& other) const = default;
};

} // namespace platform
