#pragma once

#include "client/controls/popups/AbstractPopup.h"

namespace client {

/// A floating menu. Sends "select" with the chosen key, a `std::string`, before it closes.
class SimpleListPopup : public AbstractPopup {
public:
    explicit SimpleListPopup(std::vector<std::string> keys = {}) : buttons(std::move(keys)) {}

    /// Locale keys, one to a row. All four are read when the popup is initialised.
    std::vector<std::string> buttons;
    double padding = 12;
    /// Callers set these two, to 320 and 120 for instance.
    double buttonsWidth = 24;
    double buttonHeight = 24;

    double menuHeight() const { return static_cast<double>(buttons.size()) * buttonHeight + 2 * padding; }

protected:
    void initialize() override;
    /// Takes the touches beside the menu without dimming the screen; a tap there closes the menu, and that is all.
    Ref<DisplayObject> defaultOverlayFactory() override;
};

} // namespace client
