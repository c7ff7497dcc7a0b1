#pragma once

#include "client/controls/VornsLayout.h"
#include "client/models/vo/LobbyData.h"
#include "platform/toolkit/Label.h"

namespace client {

class CustomTextInput;
class EmblemButton;
class Switcher;

/// The locale's complaint about a text of a clan ("name" or "bio") whose length is out of range, if it is.
std::optional<std::string> checkLobbyTextSize(const std::string& field, std::string_view text, int min, int max);

/// The fields that found a clan or change one, over a line for refusals. Each control is named as its field is on the
/// wire.
class LobbyForm : public VornsLayout {
public:
    /// The name is asked for only if `initial` has none.
    explicit LobbyForm(LobbyData initial) : initial_(std::move(initial)) {}

    LobbyData value() const;
    /// Shows the first text of a wrong length in the error line, which it otherwise empties.
    bool checkTexts();
    void showError(const std::string& text);

protected:
    void setUp() override;

private:
    Ref<CustomTextInput> addInput(const std::string& field, const std::string& text);
    /// Has the field's caption at its start.
    Ref<LayoutGroup> addRow(const std::string& field, double height);
    Ref<Switcher> addSwitcher(const std::string& field, int min, int value, int max, int step);
    void emblemButton_triggeredHandler();

    LobbyData initial_;
    Ref<CustomTextInput> nameInput_;
    Ref<CustomTextInput> bioInput_;
    Ref<EmblemButton> emblemButton_;
    Ref<Switcher> maxSwitcher_;
    Ref<Switcher> minSwitcher_;
    Ref<Switcher> privacySwitcher_;
    Ref<Label> errorDisplay_;
};

} // namespace client
