#include "client/controls/groups/LobbyForm.h"

#include "base/Text.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/EmblemButton.h"
#include "client/controls/items/social/LobbyFeatureItemRenderer.h"
#include "client/controls/popups/social/EmblemsPopup.h"
#include "client/controls/switchers/Switcher.h"
#include "client/controls/texts/CustomTextInput.h"
#include "client/controls/texts/ShadowLabel.h"
#include "platform/toolkit/LinearLayout.h"

namespace client {

std::optional<std::string> checkLobbyTextSize(const std::string& field, std::string_view text, int min, int max) {
    if (const int length = base::utf16Length(text); length >= min && length <= max)
        return {};
    return loc("text_size_warn", {loc("lobby_" + field), min, max});
}

void LobbyForm::setUp() {
    VornsLayout::setUp();
    setLayout<VerticalLayout>({.gap = 24, .hAlign = HAlign::Justify});
    if (initial_.name.empty())
        nameInput_ = addInput("name", {});
    bioInput_ = addInput("bio", initial_.bio);

    emblemButton_ =
        addRow("pic", 150)->add<EmblemButton>(initial_.emblem, Anchor{.end = 0, .width = 142, .height = 150});
    emblemButton_->setName("pic");
    emblemButton_->on(Event::TRIGGERED, this, &LobbyForm::emblemButton_triggeredHandler);

    maxSwitcher_ = addSwitcher("max", 10, initial_.maxMembers, 50, 20);
    minSwitcher_ = addSwitcher("min", 0, initial_.minPoint, 3000, 200);
    privacySwitcher_ = addSwitcher("pri", LobbyData::OPEN, initial_.privacy, LobbyData::BY_REQUEST, 1);
    errorDisplay_ = add<ShadowLabel>({.color = 0xFF0000, .align = TextAlign::Center, .wordWrap = true});
}

Ref<CustomTextInput> LobbyForm::addInput(const std::string& field, const std::string& text) {
    auto input = add<CustomTextInput>({.prompt = loc("lobby_" + field), .name = field});
    input->setText(text);
    return input;
}

Ref<LayoutGroup> LobbyForm::addRow(const std::string& field, double height) {
    auto row = add<LayoutGroup>(Anchor{.height = height});
    row->add<ShadowLabel>({.text = loc("lobby_" + field)}, Anchor{.start = 8, .centerY = 0});
    return row;
}

Ref<Switcher> LobbyForm::addSwitcher(const std::string& field, int min, int value, int max, int step) {
    const auto label = [field](int shown) { return LobbyFeature{field, shown}.valueText(); };
    auto switcher = addRow(field, 100)
                        ->add<Switcher>({min, value, max, step, label}, Anchor{.end = 0, .width = 450, .height = 100});
    switcher->setName(field);
    return switcher;
}

void LobbyForm::emblemButton_triggeredHandler() {
    const auto popup = make<EmblemsPopup>();
    popup->on(Event::SELECT, this, [this](const Event& event) { emblemButton_->setValue(event.data<int>()); });
    navigator().addPopup(popup);
}

LobbyData LobbyForm::value() const {
    return {.name = nameInput_ ? nameInput_->text() : initial_.name,
            .emblem = emblemButton_->value(),
            .maxMembers = maxSwitcher_->value(),
            .bio = bioInput_->text(),
            .minPoint = minSwitcher_->value(),
            .privacy = privacySwitcher_->value()};
}

bool LobbyForm::checkTexts() {
    auto complaint = nameInput_ ? checkLobbyTextSize("name", nameInput_->text(), 4, 16) : std::nullopt;
    if (!complaint)
        complaint = checkLobbyTextSize("bio", bioInput_->text(), 10, 128);
    showError(complaint.value_or(""));
    return !complaint;
}

void LobbyForm::showError(const std::string& text) {
    errorDisplay_->setText(text);
}

} // namespace client
