#pragma once

#include "base/Scheduler.h"
#include "platform/net/HttpClient.h"

namespace platform {

/// The real web: http and https only, with all transfers side by side on one thread of its own.
class CurlHttpClient final : public HttpClient {
public:
    /// Results come back through `scheduler`, which must outlive the client.
    explicit CurlHttpClient(base::Scheduler& scheduler);
    ~CurlHttpClient() override;

    base::Handle fetch(base::Object& owner, HttpRequest request, Callback onDone) override;

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
};

} // namespace platform
