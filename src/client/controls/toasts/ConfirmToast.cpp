#include "client/controls/toasts/ConfirmToast.h"

#include "client/controls/buttons/CustomButton.h"
#include "client/themes/MainTheme.h"
#include "platform/toolkit/LinearLayout.h"

namespace client {
namespace {

/// Between the band's edges and what it holds, and between those.
constexpr double GUTTER = 32;

} // namespace

ConfirmToast::ConfirmToast(std::string message, std::optional<std::string> acceptLabel,
                           std::optional<std::string> declineLabel)
    : message_(std::move(message)), acceptLabel_(acceptLabel == "" ? loc("popup_accept_label") : acceptLabel),
      declineLabel_(declineLabel == "" ? loc("popup_decline_label") : declineLabel) {}

void ConfirmToast::initialize() {
    BaseToast::initialize();
    setLayout<HorizontalLayout>({.gap = GUTTER, .padding = Insets::all(GUTTER), .vAlign = VAlign::Middle});
    setBackgroundSkin(makeSkin(MainTheme::popupBackgroundSkinTexture(), MainTheme::POPUP_SCALE9_GRID));

    add<RTLLabel>({.text = message_, .align = TextAlign::Center, .wordWrap = true, .fontSize = 1})->setStretch(1);
    if (declineLabel_)
        addButton("decline", *declineLabel_, declineStyle, Event::CANCEL);
    if (acceptLabel_)
        addButton("accept", *acceptLabel_, acceptStyle, Event::SELECT);
}

void ConfirmToast::addButton(std::string name, const std::string& label, std::string_view style,
                             std::string_view answer) {
    const auto button = add<CustomButton>({label, style, std::move(name)});
    button->setHeight(toastHeight_ - 2 * GUTTER);
    button->on(Event::TRIGGERED, this, [this, answer] {
        dispatch(answer);
        close();
    });
}

} // namespace client
