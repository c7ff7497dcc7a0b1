#pragma once

#include "client/controls/popups/SimpleHeaderPopup.h"
#include "client/models/vo/SettingsData.h"
#include "platform/toolkit/ListCollection.h"

namespace client {

/// The player's switches, and the ways to the language, the nickname, device linking, support and the game's pages.
class SettingsPopup : public SimpleHeaderPopup {
protected:
    void initialize() override;
    void showElements() override;

private:
    void addFooter();
    void redraw();
    void list_focusInHandler(const Event& event);
    void toggle(int key);
    void press(int code);

    Ref<ListCollection<SettingsData>> rows_;
};

} // namespace client
