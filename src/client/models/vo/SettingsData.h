#pragma once

#include <vector>

namespace client {

/// One row of the settings: a switch, or a line of buttons.
struct SettingsData {
    enum Type { TYPE_TOGGLE, TYPE_LABEL_BUTTONS = 2, TYPE_ICON_BUTTONS };
    /// The codes of the buttons, which also name their texts and icons.
    enum Code {
        LOCALES = 4,
        LINK_DEVICE = 10,
        LEGALS = 11,
        RENAME = 12,
        BUG_REPORT = 21,
        FAQ = 22,
        TELEGRAM = 311,
        INSTAGRAM = 312,
        RATING = 315
    };

    Type type = TYPE_TOGGLE;
    /// The preference that a switch shows.
    int key = 0;
    std::vector<int> buttons;
};

} // namespace client
