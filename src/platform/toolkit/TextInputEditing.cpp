// How a `TextInput` answers touches, keys and input methods.

#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/toolkit/EditableText.h"
#include "platform/toolkit/TextInput.h"

#include <algorithm>

namespace platform {
namespace {

using Unit = TextEditor::Unit;

constexpr double DOUBLE_TAP_SECONDS = 0.4;

void collectInputs(const Sprite& group, std::vector<TextInput*>& inputs) {
    for (const auto& child : group.children()) {
        auto* input = dynamic_cast<TextInput*>(child.get());
        if (input && input->isVisible() && input->isEnabled())
            inputs.push_back(input);
        else if (const auto* inner = dynamic_cast<Sprite*>(child.get()); inner && inner->isVisible())
            collectInputs(*inner, inputs);
    }
}

} // namespace

void TextInput::touchHandler(const TouchEvent& event) {
    if (!isEnabled() || !(event.began() || (event.moved() && draggingSelection_)))
        return;
    validate();
    const std::size_t index = field_->indexAt(field_->globalToLocal(event.touch.position));
    edit([&] { editor_.moveTo(index, event.moved()); });
    if (!event.began())
        return;

    const bool doubleTap = hasFocus() && lastPress_ && lastPress_->second == index &&
                           event.touch.time - lastPress_->first < DOUBLE_TAP_SECONDS;
    if (doubleTap)
        editor_.selectWordAt(index);
    draggingSelection_ = !doubleTap;
    lastPress_ = {event.touch.time, index};
    setFocus();
}

void TextInput::stage_touchHandler(const TouchEvent& event) {
    if (event.began() && !event.isOn(*this))
        clearFocus();
}

void TextInput::stage_textHandler(const TextEvent& event) {
    edit([&] {
        if (event.type() == TextEvent::TEXT_INPUT)
            editor_.insert(event.text);
        else
            editor_.setComposition(event.text);
    });
}

void TextInput::stage_keyDownHandler(KeyEvent& event) {
    // While an input method composes, the keys are its own.
    if (!editor_.composition().empty() || moveByKey(event) || editByKey(event)) {
        event.handled = true;
        return;
    }
    // The back key leaves the input and goes on to the windows and the screen, which close with what they hold.
    event.handled = event.key == Key::Tab || event.key == Key::Enter;
    if (event.key == Key::Back)
        clearFocus();
    else if (event.key == Key::Tab)
        focusNextInput(event.shift ? -1 : 1);
    else if (event.key == Key::Enter)
        dispatch(ENTER);
}

bool TextInput::moveByKey(const KeyEvent& event) {
    validate();
    const int step = event.key == Key::Left || event.key == Key::Up || event.key == Key::Home ? -1 : 1;
    const int readingStep = field_->directionAtCaret() == TextDirection::Rtl ? -step : step;
    std::size_t index = 0;

    if (event.key == Key::Home || event.key == Key::End)
        index = event.control ? (step > 0 ? text().size() : 0) : editor_.boundary(Unit::Paragraph, step);
    else if (event.key == Key::Up || event.key == Key::Down)
        index = field_->indexDown(step);
    else if (event.key != Key::Left && event.key != Key::Right)
        return false;
    else if (event.control)
        index = editor_.boundary(Unit::Word, readingStep);
    else if (editor_.hasSelection() && !event.shift)
        index = readingStep > 0 ? editor_.selectionEnd() : editor_.selectionBegin();
    else
        index = field_->indexAcross(step);

    edit([&] { editor_.moveTo(index, event.shift); });
    return true;
}

bool TextInput::editByKey(const KeyEvent& event) {
    Clipboard& clipboard = Application::current().clipboard();
    const auto shortcut = [&](Key key) { return event.control && event.key == key; };

    if (event.key == Key::Backspace || event.key == Key::Delete) {
        edit([&] { editor_.erase(event.control ? Unit::Word : Unit::Character, event.key == Key::Delete ? 1 : -1); });
    } else if (event.key == Key::Enter && rules().multiline) {
        edit([&] { editor_.insert("\n"); });
    } else if (shortcut(Key::A)) {
        edit([&] { editor_.selectAll(); });
    } else if (shortcut(Key::V)) {
        edit([&] { editor_.insert(clipboard.text()); });
    } else if ((shortcut(Key::C) || shortcut(Key::X)) && !editor_.copy().empty()) {
        clipboard.setText(editor_.copy());
        if (event.key == Key::X)
            edit([&] { editor_.erase(Unit::Character, 1); });
    } else {
        return false;
    }
    return true;
}

void TextInput::focusNextInput(int step) {
    // Only among the inputs of its own group, so that the focus never ends up behind a popup.
    std::vector<TextInput*> inputs;
    collectInputs(*parent(), inputs);
    const auto count = std::ssize(inputs);
    if (const auto self = std::ranges::find(inputs, this); self != inputs.end())
        inputs[(self - inputs.begin() + step + count) % count]->setFocus();
}

} // namespace platform
