#pragma once

#include "base/Clock.h"

#include <string>

namespace platform {

/// A decoded sound, good for the device that decoded it.
class Sound {
public:
    Sound(std::string name, base::Seconds length) : name_(std::move(name)), length_(length) {}
    virtual ~Sound() = default;

    const std::string& name() const { return name_; }
    base::Seconds length() const { return length_; }

private:
    std::string name_;
    base::Seconds length_;
};

} // namespace platform
