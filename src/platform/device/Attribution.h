#pragma once

#include <string>

namespace platform {

/// A service that learns which campaign an installation came from.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual bool isSupported() const = 0;
    virtual void start(std::string appId) = 0;
};

} // namespace platform
