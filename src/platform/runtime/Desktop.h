#pragma once

#include <string>

namespace platform {

/// What an app may ask of the user's desktop.
class Desktop {
public:
    struct Notification {
        std::string title;
        std::string message;
        /// Paths of files; either may be empty.
        std::string icon;
        std::string sound;
    };

    virtual ~Desktop() = default;

    /// Opens a web, mail or store link with the user's application for it. Any other link is refused with false.
    bool openLink(const std::string& link);
    virtual void copyText(const std::string& text) = 0;
    /// Does nothing where no service shows notifications.
    virtual void notify(const Notification& notification) = 0;

protected:
    virtual bool launch(const std::string& link) = 0;
};

} // namespace platform
