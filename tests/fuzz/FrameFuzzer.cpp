#include "platform/wire/Frame.h"
#include "platform/wire/Packing.h"

#include <cstdlib>

using namespace platform;

namespace {

/// Whatever the decoder accepts must come through the encoder and the decoder once more unchanged.
void decodeAll(std::string_view stream, std::size_t portion) {
    FrameDecoder decoder(Frame::MAX_CLIENT_BYTES);
    for (std::size_t start = 0; start < stream.size(); start += portion) {
        std::optional<Frame> frame;
        decoder.feed(stream.substr(start, portion));
        do {
            try {
                frame = decoder.next();
            } catch (const ProtocolError&) {
                return;
            }
            if (frame) {
                FrameDecoder again(Frame::MAX_SERVER_BYTES);
                again.feed(frame->encode());
                if (again.next().value().encode() != frame->encode())
                    std::abort();
            }
        } while (frame);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    decodeAll(bytes, 7);
    // With a right length in front, the fuzzer gets to the payload at once.
    const std::string length{'\0', '\0', static_cast<char>(size >> 8), static_cast<char>(size)};
    decodeAll(length + bytes, size + length.size());
    return 0;
}
