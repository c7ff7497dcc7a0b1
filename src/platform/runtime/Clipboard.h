#pragma once

#include <string>

namespace platform {

/// Plain text only. This one lives in memory; a window puts the system's in its place.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string text() const { return text_; }
    virtual void setText(const std::string& text) { text_ = text; }

private:
    std::string text_;
};

} // namespace platform
