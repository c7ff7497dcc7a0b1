/*
 * Builds a settings row as either a labelled switch or a line of buttons, depending on the item's
 * type. The row changes no setting itself: each button sends FOCUS_IN with its Tap on the list,
 * and the listener acts on it. Children are rebuilt on each commit, which is also when a switch
 * picks up its current state.
 */
#include "client/controls/items/dashboard/SettingsItemRenderer.h"

#include "client/controls/texts/ShadowLabel.h"
#include "client/models/vo/SettingsData.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "platform/toolkit/List.h"

namespace client {
namespace {

constexpr double HEIGHT = 106;

std::string labelOf(int code) {
    return loc(fmt::format("setting_label_{}", code));
}

} // namespace

void SettingsItemRenderer::commitData() {
    disposeChildren();
    setHeight(HEIGHT);
    setLayout<HorizontalLayout>(
        {.gap = 16, .hAlign = HAlign::Center, .vAlign = VAlign::Middle, .followsReading = true});

    const auto& row = item<SettingsData>();
    if (row.type == SettingsData::TYPE_TOGGLE)
        return addSwitch(row.key);
    // One button for each code, in the item's order. A type other than label buttons gets icons
    // alone.
    for (const int code : row.buttons) {
        if (row.type == SettingsData::TYPE_LABEL_BUTTONS)
            addLabelButton(code);
        else
            addButton({false, code}, MainTheme::STYLE_BUTTON_SMALL_NEUTRAL);
    }
}

void SettingsItemRenderer::addSwitch(int key) {
    // The label takes the width that is left, which pushes the button to the row's end.
    add<ShadowLabel>({.text = labelOf(key)})->setStretch(1);
    // The style is the only sign of on or off, read from the preference under the same key. The
    // true in the Tap marks a switch.
    addButton({true, key}, player().prefs.getAsBool(key) ? MainTheme::STYLE_BUTTON_SMALL_NORMAL
                                                         : MainTheme::STYLE_BUTTON_SMALL_DARK);
}

void SettingsItemRenderer::addLabelButton(int code) {
    const auto button = addButton({false, code}, MainTheme::STYLE_BUTTON_SMALL_NEUTRAL);
    button->setStretch(1);
    button->setLabel(labelOf(code));
    button->setLabelFactory([] { return make<ShadowLabel>(ShadowLabel::Options{.fontSize = 0.7}); });
}

Ref<QorinButton> SettingsItemRenderer::addButton(Tap tap, std::string_view style) {
    const auto button = add<QorinButton>({.styleName = style, .name = std::to_string(tap.code)},
                                         Anchor{.width = 150, .height = HEIGHT});
    button->setIconTexture(getTexture(fmt::format("settings/{}", tap.code)), QorinButton::DEFAULT_ICON_SIZE);
    // The tap is captured by value, since the handler outlives this call.
    button->on(Event::TRIGGERED, this, [this, tap] { owner()->dispatch(FOCUS_IN, tap); });
    return button;
}

} // namespace client
