/*
 * Gives administrators' forms their common size, inputs, rows and message line, which derived
 * popups put together in their own `initialize`.
 */
#include "client/controls/popups/admin/AdminFormPopup.h"

#include "client/controls/texts/ShadowLabel.h"
#include "platform/toolkit/LinearLayout.h"

namespace client {

AdminFormPopup::AdminFormPopup(std::string message, std::string acceptLabel, double height)
    : ConfirmPopup(std::move(message), std::move(acceptLabel), loc("popup_decline_label")) {
    // The width follows the stage with 60 left on each side, so a stage 1080 wide gives a form 960
    // wide; only the height is the derived popup's choice.
    transitionIn = TransitionData::growInto(centeredOnStage(stageWidth() - 120, height));
}

Ref<CustomTextInput> AdminFormPopup::addInput(LayoutGroup& group, CustomTextInput::Options options, double height) {
    return group.add<CustomTextInput>(options, Anchor{.height = height});
}

Ref<LayoutGroup> AdminFormPopup::addLine() {
    const auto line = container_->add<LayoutGroup>(Anchor{.height = 100});
    line->setLayout<HorizontalLayout>({.gap = 24, .vAlign = VAlign::Middle});
    return line;
}

// Has to run before the first `showError`, which writes through the label made here.
void AdminFormPopup::addErrorLine() {
    errorDisplay_ = container_->add<ShadowLabel>({.color = 0xFF8877, .align = TextAlign::Center});
}

void AdminFormPopup::showError(const std::string& text) {
    errorDisplay_->setText(text);
}

} // namespace client
