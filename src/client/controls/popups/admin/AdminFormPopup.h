#pragma once

#include "client/controls/popups/ConfirmPopup.h"
#include "client/controls/texts/CustomTextInput.h"

namespace client {

/// The base of the administrators' forms: inputs under the message, and a red line for objections and answers.
class AdminFormPopup : public ConfirmPopup {
protected:
    AdminFormPopup(std::string message, std::string acceptLabel, double height);

    static Ref<CustomTextInput> addInput(LayoutGroup& group, CustomTextInput::Options options,
                                         double height = CustomTextInput::HEIGHT);
    /// A line for controls that share its width by their `stretch`.
    Ref<LayoutGroup> addLine();
    void addErrorLine();
    void showError(const std::string& text);

private:
    Ref<Label> errorDisplay_;
};

} // namespace client
