#pragma once

#include "platform/runtime/Desktop.h"
#include "platform/runtime/Worker.h"

namespace platform {

/// The real desktop.
class SystemDesktop final : public Desktop, public base::Object {
public:
    explicit SystemDesktop(Worker& worker) : worker_(worker) {}

    void copyText(const std::string& text) override;
    void notify(const Notification& notification) override;

private:
    bool launch(const std::string& link) override;

    Worker& worker_;
};

/// The operating system's name and release, such as "Linux 6.1.0".
std::string systemName();

} // namespace platform
