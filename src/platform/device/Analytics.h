/*
 * Defines the contract between the app and an analytics service, along with the data it takes. A
 * caller hands a `Config` to `start`, and then adds design, resource and error events, which are
 * plain values passed by copy.
 */
#pragma once

#include <string>
#include <vector>

namespace platform {

/// A service that collects what players do. It drops events until it has started.
class Analytics {
public:
    struct Config {
        std::string build;
        std::string gameKey;
        std::string secretKey;
        std::vector<std::string> resourceCurrencies;
        std::vector<std::string> resourceItemTypes;
    };

    // The numbers are explicit: a `Flow` of 0 has no name, and `Severity` begins at 3.
    enum class Flow { Source = 1, Sink = 2 };
    enum class Severity { Warning = 3, Error = 4, Critical = 5 };

    struct ResourceEvent {
        Flow flow = Flow::Source;
        std::string currency;
        int amount = 0;
        std::string itemType;
        std::string itemId;

        // Two events are equal when all five fields match, so a different `amount` alone tells
        // them apart.
        bool operator==(const ResourceEvent&) const = default;
    };

    struct ErrorEvent {
        Severity severity = Severity::Error;
        std::string message;

        bool operator==(const ErrorEvent&) const = default;
    };

    virtual ~Analytics() = default;

    virtual bool isSupported() const = 0;
    /// Throws when the service cannot start.
    virtual void start(Config config) = 0;
    virtual bool isInitialized() const = 0;

    virtual void addDesignEvent(std::string id) = 0;
    virtual void addResourceEvent(ResourceEvent event) = 0;
    virtual void addErrorEvent(ErrorEvent event) = 0;
};

} // namespace platform
