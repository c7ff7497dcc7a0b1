#pragma once

#include "base/EventDispatcher.h"

#include <filesystem>
#include <optional>

namespace platform {
struct HttpResponse;
}

namespace client {

class LFStreamer;

/// Uses the local copy of a file if there is one, and otherwise downloads the file and keeps it as that copy.
/// Ends in "complete", when the file is at the local path, or in `IO_ERROR`, after which it closes itself 500 ms later.
class LoadAndSaver final : public base::EventDispatcher {
public:
    /// Its data is the reason, a `std::string`.
    static constexpr std::string_view IO_ERROR = "ioError";
    /// Its data is the fraction downloaded, a `double`.
    static constexpr std::string_view PROGRESS = "progress";

    LoadAndSaver(std::filesystem::path localPath, std::string webPath)
        : localPath(std::move(localPath)), webPath(std::move(webPath)) {}

    void start();
    /// Gives up whatever is under way.
    void closeLoader();

    const std::filesystem::path localPath;
    const std::string webPath;
    bool loading = false;
    /// The text of the local copy, when that was used.
    std::optional<std::string> fileUTFData;
    /// The download, when there was one.
    std::optional<std::string> byteArray;

private:
    void urlStream_completeHandler(platform::HttpResponse response);
    void finish();
    void fail(const std::string& reason);

    base::Handle urlStream_;
    base::Ref<LFStreamer> lfStreamer_;
};

} // namespace client
