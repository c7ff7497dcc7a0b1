#pragma once

#include "base/Object.h"

#include <filesystem>

namespace client {

/// Reads or writes one whole file off the event thread. Dropping it drops the callbacks.
class LFStreamer final : public base::Object {
public:
    struct Callbacks {
        /// A read or a write is done.
        std::function<void(LFStreamer&)> onLoad;
        /// It has failed; without this, that is only traced.
        std::function<void()> onError;
        /// Hears the fraction done. A file goes in one piece, so that is 1, just before `onLoad`.
        std::function<void(double)> onProgress;
    };

    enum class Mode { Read, Write };

    /// A reader starts at once; a writer waits for `save`.
    LFStreamer(std::filesystem::path file, Callbacks callbacks, Mode mode = Mode::Read);

    const std::filesystem::path& file() const { return file_; }
    /// What was read.
    const std::string& bytes() const { return bytes_; }
    /// The same without a byte-order mark.
    std::string_view utfBytes() const;

    /// Replaces the file's content.
    void save(std::string data);
    /// No callback comes after this.
    void close() { fileStream_.cancel(); }

private:
    void finish(bool succeeded);

    std::filesystem::path file_;
    Callbacks callbacks_;
    std::string bytes_;
    base::Handle fileStream_;
};

} // namespace client
