/*
 * Checks for a local file first, then either reads it or downloads and writes it. Both ways meet
 * in `finish` on success and in `fail` on an error, and each step's handle is kept so that
 * `closeLoader` can stop it.
 */
#include "client/utils/LoadAndSaver.h"

#include "base/Trace.h"
#include "client/Run.h"
#include "client/utils/LFStreamer.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Files.h"

namespace client {

void LoadAndSaver::start() {
    loading = true;
    if (!platform::fileExists(localPath)) {
        urlStream_ = services().http->fetch(
            *this, {.url = webPath, .onProgress = [this](double fraction) { dispatch(PROGRESS, fraction); }},
            [this](platform::HttpResponse response) { urlStream_completeHandler(std::move(response)); });
        return;
    }
    const auto onLoad = [this](LFStreamer& streamer) {
        // Copies the text out, since `finish` drops the streamer that owns it.
        fileUTFData = streamer.utfBytes();
        finish();
    };
    const auto onError = [this] { fail("cannot read " + localPath.string()); };
    lfStreamer_ = base::make<LFStreamer>(localPath, LFStreamer::Callbacks{onLoad, onError});
}

void LoadAndSaver::urlStream_completeHandler(platform::HttpResponse response) {
    // A failed response ends here, so an error page is not written as the local copy.
    if (!response.ok())
        return fail(response.failure());
    byteArray = std::move(response.body);
    const LFStreamer::Callbacks callbacks{.onLoad = [this](LFStreamer&) { finish(); },
                                          .onError = [this] { fail("cannot write " + localPath.string()); }};
    lfStreamer_ = base::make<LFStreamer>(localPath, callbacks, LFStreamer::Mode::Write);
    // Passes a copy, which leaves `byteArray` filled for the listeners of "complete".
    lfStreamer_->save(*byteArray);
}

void LoadAndSaver::closeLoader() {
    urlStream_.cancel();
    lfStreamer_ = nullptr;
    loading = false;
}

void LoadAndSaver::finish() {
    // Closing comes first, so listeners already find `loading` false.
    closeLoader();
    dispatch(base::Event::COMPLETE);
}

void LoadAndSaver::fail(const std::string& reason) {
    if (hasListener(IO_ERROR))
        dispatch(IO_ERROR, reason);
    else
        base::trace("Loading {} failed: {}", localPath.filename().string(), reason);
    // `loading` stays true for this half second, unless `closeLoader` is called sooner.
    after(std::chrono::milliseconds(500), [this] { closeLoader(); });
}

} // namespace client
