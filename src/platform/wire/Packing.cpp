/*
 * Converts `ServerValue` trees to MessagePack and back. Packing recurses through the value and
 * appends to an `Output`. For unpacking, the msgpack parser drives a `Builder`, which keeps a
 * stack of open containers and adds each finished value to the innermost one, until the outermost
 * value lands in `result`. The builder throws on content the protocol forbids, while `unpack`
 * itself checks that the parse succeeded and used every byte.
 */
#include "platform/wire/Packing.h"

#include "base/Text.h"

#include <bit>
#include <limits>

#include <msgpack/null_visitor.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>
// The parser needs what the unpacker's header declares.
#include <msgpack/parse.hpp>

namespace platform {
namespace {

// All that `msgpack::packer` asks of its stream is this `write`.
struct Output {
    std::string bytes;
    void write(const char* data, std::size_t size) { bytes.append(data, size); }
};

/// The library would send a whole real as an integer, which loses its type and may not fit one.
void packDouble(Output& output, double value) {
    // The MessagePack marker of a 64-bit float, followed by its bytes, highest first on any
    // machine: 1.0 becomes CB 3F F0 and six zero bytes.
    output.bytes.push_back('\xCB');
    for (int shift = 56; shift >= 0; shift -= 8)
        output.bytes.push_back(static_cast<char>(std::bit_cast<std::uint64_t>(value) >> shift));
}

void packText(msgpack::packer<Output>& packer, const std::string& text) {
    // Made valid first, because `visit_str` on the receiving end refuses any other text. The size
    // must come from the result, whose length may differ from that of `text`.
    const std::string valid = base::validUtf8(text);
    const auto size = static_cast<std::uint32_t>(valid.size());
    packer.pack_str(size).pack_str_body(valid.data(), size);
}

void packValue(Output& output, const ServerValue& value) {
    // The packer keeps no buffer of its own, so its output, that of nested calls and the bytes
    // from `packDouble` land in the right order.
    msgpack::packer packer(output);
    switch (value.type()) {
    case ServerValue::Type::None: packer.pack_nil(); break;
    case ServerValue::Type::Bool: value.asBool() ? packer.pack_true() : packer.pack_false(); break;
    case ServerValue::Type::Integer: packer.pack_int64(value.asLong()); break;
    case ServerValue::Type::Double: packDouble(output, value.asDouble()); break;
    case ServerValue::Type::Text: packText(packer, value.asText()); break;
    case ServerValue::Type::Object:
        packer.pack_map(value.asObject().size());
        for (const ServerField& field : value.asObject()) {
            packText(packer, field.key);
            packValue(output, field.value);
        }
        break;
    case ServerValue::Type::Array:
        packer.pack_array(value.asArray().size());
        for (const ServerValue& element : value.asArray())
            packValue(output, element);
        break;
    }
}

/// Builds the value as the parser walks it, so that memory grows with the bytes read and not with a claimed size.
class Builder : public msgpack::null_visitor {
public:
    // Set when the outermost value is complete, so it is of use only after a successful parse.
    ServerValue result;

    bool visit_nil() { return add({}); }
    bool visit_boolean(bool value) { return add(value); }
    bool visit_negative_integer(std::int64_t value) { return add(value); }
    bool visit_float32(float value) { return add(double{value}); }
    bool visit_float64(double value) { return add(value); }
    bool visit_bin(const char*, std::uint32_t) { throw ProtocolError("a binary value"); }
    bool visit_ext(const char*, std::uint32_t) { throw ProtocolError("an extension value"); }

    bool visit_positive_integer(std::uint64_t value) {
        // Integers are held signed, so 9223372036854775807 is the largest that fits.
        if (value > std::numeric_limits<std::int64_t>::max())
            throw ProtocolError("an integer beyond 64 bits");
        return add(value);
    }

    bool visit_str(const char* data, std::uint32_t size) {
        const std::string_view text(data, size);
        if (base::validUtf8(text) != text)
            throw ProtocolError("a text that is not UTF-8");
        return add(text);
    }

    bool start_array(std::uint32_t) { return open(false); }
    // `close` pops the array before `add` runs, so the array goes into its parent and not into
    // itself.
    bool end_array() { return add(close().array); }

    bool start_map(std::uint32_t keys) {
        if (keys > MAX_RECORD_KEYS)
            throw ProtocolError("a record with too many keys");
        return open(true);
    }
    bool end_map() { return add(close().object); }

private:
    // Only one of `object` and `array` is filled, as `isObject` says. In an object, `key` is set
    // between a key and its value; while it is empty, the next value has to be a key.
    struct Container {
        bool isObject;
        ServerObject object;
        ServerArray array;
        std::optional<std::string> key;
    };

    bool open(bool isObject) {
        // Counts containers only: sixteen may be open at once, and plain values inside the
        // sixteenth are still accepted.
        if (open_.size() == MAX_DEPTH)
            throw ProtocolError("nested too deep");
        open_.push_back({isObject});
        return true;
    }

    Container close() {
        Container closed = std::move(open_.back());
        open_.pop_back();
        return closed;
    }

    // For a map from "a" to the array [1], the text becomes the pending key, 1 goes into the
    // array, and the closed array is then put under "a", which clears the key for the next pair.
    bool add(ServerValue value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (Container& parent = open_.back(); !parent.isObject) {
            parent.array.add(std::move(value));
        } else if (parent.key) {
            parent.object.put(*parent.key, std::move(value));
            parent.key.reset();
        } else if (value.type() == ServerValue::Type::Text) {
            parent.key = value.asText();
        } else {
            throw ProtocolError("a key that is no text");
        }
        return true;
    }

    std::vector<Container> open_;
};

} // namespace

std::string pack(const ServerValue& value) {
    Output output;
    packValue(output, value);
    // A member of a local object is not moved implicitly on return; without `std::move` the bytes
    // would be copied.
    return std::move(output.bytes);
}

ServerValue unpack(std::string_view bytes) {
    Builder builder;
    std::size_t end = 0;
    if (!msgpack::parse(bytes.data(), bytes.size(), end, builder))
        throw ProtocolError("a value that is malformed or cut short");
    // The parser stops after one complete value, so anything that follows would otherwise go
    // unnoticed.
    if (end != bytes.size())
        throw ProtocolError("bytes after the value");
    return std::move(builder.result);
}

} // namespace platform
