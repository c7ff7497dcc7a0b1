#include "platform/toolkit/TextInput.h"

#include "platform/display/Stage.h"
#include "platform/toolkit/EditableText.h"
#include "platform/toolkit/ImageSkin.h"
#include "platform/toolkit/Label.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

TextInput* focusedInput = nullptr;

} // namespace

TextInput::TextInput() : field_(add<EditableText>()) {
    setQuickHitArea(true);
    on(TouchEvent::TOUCH, this, &TextInput::touchHandler);
}

TextInput::~TextInput() {
    if (focusedInput == this)
        focusedInput = nullptr;
}

void TextInput::setText(std::string_view text) {
    if (text != editor_.text())
        edit([&] { editor_.setText(text); });
}

void TextInput::edit(const std::function<void()>& change) {
    const std::string before = editor_.text();
    change();
    invalidate();
    if (editor_.text() != before)
        dispatch(Event::CHANGE);
}

void TextInput::setFocus() {
    wantsFocus_ = !stage();
    if (!stage() || !isEnabled() || hasFocus())
        return;
    if (focusedInput)
        focusedInput->clearFocus();
    if (!stage() || focusedInput)
        return;

    focusedInput = this;
    stageListeners_ = {stage()->on(TouchEvent::TOUCH, this, &TextInput::stage_touchHandler),
                       stage()->on(KeyEvent::KEY_FOR_FOCUS, this, &TextInput::stage_keyDownHandler),
                       stage()->on(TextEvent::TEXT_INPUT, this, &TextInput::stage_textHandler),
                       stage()->on(TextEvent::TEXT_EDITING, this, &TextInput::stage_textHandler)};
    stage()->textInputArea = boundsOnStage();
    invalidate();
    dispatch(FOCUS_IN);
}

void TextInput::clearFocus() {
    wantsFocus_ = false;
    if (!hasFocus())
        return;
    focusedInput = nullptr;
    for (Handle& listener : std::exchange(stageListeners_, {}))
        listener.cancel();
    Stage::current().textInputArea.reset();
    editor_.setComposition("");
    field_->stopBlinking();
    invalidate();
    dispatch(FOCUS_OUT);
}

void TextInput::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!enabled)
        clearFocus();
}

std::string_view TextInput::currentState() const {
    if (!isEnabled())
        return STATE_DISABLED;
    if (hasFocus())
        return STATE_FOCUSED;
    return inError_ ? STATE_ERROR : STATE_ENABLED;
}

void TextInput::setBackgroundSkin(Ref<ImageSkin> skin) {
    if (!skin_.set(skin))
        return;
    skinSize_ = skin ? Size{skin->width(), skin->height()} : Size{};
    setUnderlay(std::move(skin));
    invalidate();
}

void TextInput::setFormat(TextFormat format) {
    if (format_.set(std::move(format)))
        invalidate();
}

void TextInput::setDisabledFormat(TextFormat format) {
    if (disabledFormat_.set(std::move(format)))
        invalidate();
}

const TextFormat& TextInput::shownFormat() const {
    const auto& disabled = disabledFormat_.get();
    return !isEnabled() && disabled && !format_.isSetByOwner() ? *disabled : format();
}

void TextInput::setPromptFormat(TextFormat format) {
    if (promptFormat_.set(std::move(format)))
        invalidate();
}

void TextInput::setDisabledPromptFormat(TextFormat format) {
    if (disabledPromptFormat_.set(std::move(format)))
        invalidate();
}

void TextInput::setPadding(Insets padding) {
    if (padding_.set(padding))
        invalidate();
}

DisplayObject* TextInput::hitTestContent(Point point) {
    if (DisplayObject* hit = Control::hitTestContent(point))
        return hit;
    const Rect area = localBounds().inflated(std::max(0.0, minTouchSize_.get() - width()) / 2,
                                             std::max(0.0, minTouchSize_.get() - height()) / 2);
    return area.contains(point) ? this : nullptr;
}

Size TextInput::measure() {
    return {skinSize_.width, std::max(skinSize_.height, TextLayout::lineHeight(format()) + padding_.get().vertical())};
}

void TextInput::layoutChildren() {
    if (const auto& skin = skin_.get()) {
        skin->setState(currentState());
        skin->setSize(width(), height());
    }
    const Rect room = padding_.get().inside(size());
    field_->setPosition(room.x, room.y);
    field_->show(editor_, shownFormat(), {room.width, room.height}, hasFocus());
    layoutPrompt(room);
    if (hasFocus())
        stage()->textInputArea = boundsOnStage();
}

void TextInput::layoutPrompt(const Rect& room) {
    if (!promptLabel_ && !prompt_.empty()) {
        promptLabel_ = promptFactory_ ? promptFactory_() : Theme::makeLabel();
        addChildAt(promptLabel_, 0);
    }
    if (!promptLabel_)
        return;
    const auto& disabled = disabledPromptFormat_.get();
    if (const auto& format = !isEnabled() && disabled ? disabled : promptFormat_.get())
        promptLabel_->setStyleFormat(*format);
    promptLabel_->setText(prompt_);
    promptLabel_->setVisible(editor_.text().empty() && editor_.composition().empty());
    promptLabel_->setVerticalAlign(rules().multiline ? VAlign::Top : VAlign::Middle);
    promptLabel_->setPosition(room.x, room.y);
    promptLabel_->setSize(room.width, room.height);
    promptLabel_->validate();
}

void TextInput::onAddedToStage() {
    Control::onAddedToStage();
    if (wantsFocus_)
        setFocus();
}

void TextInput::onRemovedFromStage() {
    clearFocus();
    Control::onRemovedFromStage();
}

} // namespace platform
