#pragma once

#include "platform/text/TextEditor.h"
#include "platform/text/TextFormat.h"
#include "platform/toolkit/Theme.h"

#include <optional>

namespace platform {

class EditableText;
class ImageSkin;
class KeyEvent;
class TextEvent;
class TouchEvent;

/// A field that the player types into. Sends "change" for every new text, whoever set it; "enter" for the return key
/// on a single line; and "focusIn" and "focusOut". A touch elsewhere or the back key takes its focus away.
class TextInput : public Control {
public:
    static constexpr std::string_view ENTER = "enter";
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";

    /// The states of the background skin.
    static constexpr std::string_view STATE_ENABLED = "enabled";
    static constexpr std::string_view STATE_DISABLED = "disabled";
    static constexpr std::string_view STATE_FOCUSED = "focused";
    static constexpr std::string_view STATE_ERROR = "error";

    TextInput();
    ~TextInput() override;

    const std::string& text() const { return editor_.text(); }
    void setText(std::string_view text);
    /// Shown while the text is empty.
    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt) { update(prompt_, std::move(prompt)); }
    /// In place of the theme's label.
    void setPromptFactory(LabelFactory factory) { promptFactory_ = std::move(factory); }

    /// See `InputRules`.
    const InputRules& rules() const { return editor_.rules; }
    void setMaxChars(int maxChars) { update(editor_.rules.maxChars, maxChars); }
    void setDigitsOnly(bool digitsOnly) { update(editor_.rules.digitsOnly, digitsOnly); }
    void setMasked(bool masked) { update(editor_.rules.masked, masked); }
    void setMultiline(bool multiline) { update(editor_.rules.multiline, multiline); }

    bool hasFocus() const { return !stageListeners_.empty(); }
    /// An input that is not on the stage takes the focus when it gets there.
    void setFocus();
    void clearFocus();
    void setEnabled(bool enabled) override;
    void setInError(bool inError) { update(inError_, inError); }
    std::string_view currentState() const;

    /// The style's properties. The skin's size, when it is set, is the least that the input measures as.
    void setBackgroundSkin(Ref<ImageSkin> skin);
    const TextFormat& format() const { return format_.get(); }
    void setFormat(TextFormat format);
    /// The style's format of a disabled input. An input whose owner gave it a format keeps that one in every state.
    void setDisabledFormat(TextFormat format);
    /// What the text is drawn in now.
    const TextFormat& shownFormat() const;
    /// The formats of a prompt made without one of its own, while the input is enabled and while it is disabled.
    void setPromptFormat(TextFormat format);
    void setDisabledPromptFormat(TextFormat format);
    void setPadding(Insets padding);
    /// The least width and height that take the input's touches, round its middle, also where it is drawn smaller.
    void setMinTouchSize(double size) { minTouchSize_.set(size); }

protected:
    Size measure() override;
    DisplayObject* hitTestContent(Point point) override;
    void layoutChildren() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void layoutPrompt(const Rect& room);
    void touchHandler(const TouchEvent& event);
    void stage_touchHandler(const TouchEvent& event);
    void stage_keyDownHandler(KeyEvent& event);
    void stage_textHandler(const TextEvent& event);
    /// These tell whether the key was theirs.
    bool moveByKey(const KeyEvent& event);
    bool editByKey(const KeyEvent& event);
    void focusNextInput(int step);
    /// Runs an edit of the player's, shows its result, and sends "change" if the text is another.
    void edit(const std::function<void()>& change);

    TextEditor editor_;
    Ref<EditableText> field_;
    std::string prompt_;
    LabelFactory promptFactory_;
    Ref<Label> promptLabel_;
    Styled<Ref<ImageSkin>> skin_;
    Size skinSize_;
    Styled<TextFormat> format_;
    Styled<std::optional<TextFormat>> disabledFormat_;
    Styled<std::optional<TextFormat>> promptFormat_, disabledPromptFormat_;
    Styled<Insets> padding_;
    Styled<double> minTouchSize_;
    std::vector<Handle> stageListeners_;
    /// When and where the last press began, to tell a double tap.
    std::optional<std::pair<double, std::size_t>> lastPress_;
    bool draggingSelection_ = false;
    bool wantsFocus_ = false;
    bool inError_ = false;
};

} // namespace platform
