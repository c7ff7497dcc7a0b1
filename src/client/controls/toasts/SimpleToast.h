#pragma once

#include "client/controls/toasts/BaseToast.h"

namespace client {

/// A line of text that goes by itself. Sends "select" when it is tapped.
class SimpleToast : public BaseToast {
public:
    explicit SimpleToast(std::string message) : message_(std::move(message)) {}

protected:
    void initialize() override;

private:
    std::string message_;
};

} // namespace client
