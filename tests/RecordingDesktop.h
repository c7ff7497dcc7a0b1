/*
 * Stores each request in public fields for a test to read afterwards, instead of passing it to the
 * system.
 */
#pragma once

#include "platform/runtime/Desktop.h"

#include <vector>

namespace tests {

/// A desktop that only remembers what it was asked.
class RecordingDesktop final : public platform::Desktop {
public:
    void copyText(const std::string& text) override { clipboard = text; }
    void notify(const Notification& notification) override { notifications.push_back(notification); }

    std::vector<std::string> links;
    // Holds only the last copied text, whereas links and notifications pile up in the order of the
    // calls.
    std::string clipboard;
    std::vector<Notification> notifications;

private:
    bool launch(const std::string& link) override {
        links.push_back(link);
        // Reports every launch as successful.
        return true;
    }
};

} // namespace tests
