/*
 * Hands a whole-file read or write to the worker and brings its outcome back to `finish`, which
 * reports either the error or progress followed by completion.
 */
#include "client/utils/LFStreamer.h"

#include "base/Trace.h"
#include "client/Run.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Worker.h"

namespace client {

LFStreamer::LFStreamer(std::filesystem::path file, Callbacks callbacks, Mode mode)
    : file_(std::move(file)), callbacks_(std::move(callbacks)) {
    if (mode == Mode::Write)
        return;
    // The job gets its own copy of the path, so it does not touch this object from the worker.
    fileStream_ = services().worker->run(
        *this, [file = file_] { return platform::readFile(file); },
        [this](std::optional<std::string> bytes) {
            // Set before `finish`, because `onLoad` reads it through the streamer.
            bytes_ = bytes.value_or("");
            finish(bytes.has_value());
        });
}

std::string_view LFStreamer::utfBytes() const {
    return platform::withoutByteOrderMark(bytes_);
}

void LFStreamer::save(std::string data) {
    fileStream_ = services().worker->run(
        *this, [file = file_, data = std::move(data)] { return platform::writeFile(file, data); },
        [this](bool written) { finish(written); });
}

void LFStreamer::finish(bool succeeded) {
    if (!succeeded)
        return callbacks_.onError ? callbacks_.onError() : base::trace("Cannot use {}", file_.string());
    if (callbacks_.onProgress)
        callbacks_.onProgress(1);
    // Called without a check, so `onLoad` must be set. It comes last because `LoadAndSaver` lets
    // go of its streamer inside it.
    callbacks_.onLoad(*this);
}

} // namespace client
