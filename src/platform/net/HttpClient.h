#pragma once

#include "base/Object.h"

#include <optional>
#include <string>

namespace platform {

struct HttpRequest {
    std::string url;
    /// With a body, which may be binary, the request is a POST; without one a GET.
    std::optional<std::string> body;
    /// The request fails when nothing moves for this long.
    base::Seconds stallTimeout = std::chrono::seconds(15);
    /// Hears the fraction that has arrived, when the server tells the size.
    std::function<void(double)> onProgress;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why no answer came.
    std::string error;

    bool ok() const { return status >= 200 && status < 300; }
    /// A line for the trace about a response that is not `ok`.
    std::string failure() const { return error.empty() ? "HTTP status " + std::to_string(status) : error; }
};

/// Fetches web addresses without blocking the event thread.
class HttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;

    virtual ~HttpClient() = default;

    /// Calls back once, on the event thread and never before it returns, unless `owner` goes or the handle is
    /// cancelled first. `base::Pending` gives an implementation these lifetimes.
    virtual base::Handle fetch(base::Object& owner, HttpRequest request, Callback onDone) = 0;
};

} // namespace platform
