#pragma once

#include "client/controls/popups/admin/AdminFormPopup.h"

namespace client {

class Switcher;

/// Sends a message from the support account to the inboxes of some players, and stays open for the next.
/// Sends "select" with its `data` for each of the server's answers.
class BroadcastMessagePopup : public AdminFormPopup {
public:
    /// Both fill their inputs in advance; `receivers` are ids with commas between them.
    explicit BroadcastMessagePopup(std::string receivers = "", std::string data = "")
        : AdminFormPopup("Push Message", "Send", 1300), receivers_(std::move(receivers)), data_(std::move(data)) {}

protected:
    void initialize() override;
    void acceptButton_triggeredHandler() override;

private:
    const std::string receivers_;
    const std::string data_;
    Ref<CustomTextInput> messageInput_;
    Ref<CustomTextInput> dataInput_;
    Ref<CustomTextInput> receiversInput_;
    Ref<Switcher> typeSwitcher_;
    Ref<Switcher> pushSwitcher_;
};

} // namespace client
