#pragma once

#include "client/controls/buttons/QorinButton.h"
#include "client/controls/items/AbstractListItemRenderer.h"

namespace client {

/// Draws a `SettingsData`. A switch always shows the stored preference. Buttons are named by their code, or their
/// switch's key.
class SettingsItemRenderer : public AbstractListItemRenderer {
public:
    /// Sent by the list, with a `Tap`.
    static constexpr std::string_view FOCUS_IN = "focusIn";

    struct Tap {
        bool isSwitch;
        /// The switch's preference or the button's code.
        int code;
    };

protected:
    void commitData() override;

private:
    void addSwitch(int key);
    void addLabelButton(int code);
    Ref<QorinButton> addButton(Tap tap, std::string_view style);
};

} // namespace client
