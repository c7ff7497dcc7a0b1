#pragma once

#include "client/controls/toasts/BaseToast.h"

namespace client {

/// A question in a band, with buttons named "accept" and "decline". Sends "select" or "cancel" before it closes.
class ConfirmToast : public BaseToast {
public:
    /// An empty label is the usual one; none leaves that button out.
    explicit ConfirmToast(std::string message, std::optional<std::string> acceptLabel = "",
                          std::optional<std::string> declineLabel = "");

    /// Styles of `CustomButton`, read when the toast is initialised.
    std::string_view acceptStyle = "normal";
    std::string_view declineStyle = "normal";

protected:
    void initialize() override;

private:
    void addButton(std::string name, const std::string& label, std::string_view style, std::string_view answer);

    std::string message_;
    std::optional<std::string> acceptLabel_;
    std::optional<std::string> declineLabel_;
};

} // namespace client
