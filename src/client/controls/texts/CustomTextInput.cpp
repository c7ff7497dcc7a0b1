/*
 * Applies its options to the text field once, in setUp. On Windows it also rewrites one letter as
 * the text changes, so that text() gives the Arabic form.
 */
#include "client/controls/texts/CustomTextInput.h"

#include "base/Text.h"
#include "client/controls/texts/RTLLabel.h"
#include "client/models/AppModel.h"
#include "client/themes/MainTheme.h"

namespace client {

void CustomTextInput::setUp() {
    TextInput::setUp();
    setName(options_.name);
    setHeight(HEIGHT);
    setDigitsOnly(options_.digitsOnly);
    setMultiline(options_.multiline);
    setMaxChars(options_.maxChars);
    setFormat({.fontFamily = MainTheme::PLAIN_FONT_NAME,
               .size = options_.fontSize * MainTheme::gameFontSize,
               .color = options_.textColor,
               .align = options_.textAlign,
               .direction = isRightToLeft() ? TextDirection::Rtl : TextDirection::Ltr});

    setPrompt(options_.prompt);
    // The colour is captured by value, so the factory does not depend on this object when it runs.
    setPromptFactory([color = options_.textColor] {
        const auto prompt =
            make<RTLLabel>(RTLLabel::Options{.color = color, .align = TextAlign::Center, .fontSize = 0.8});
        prompt->setAlpha(0.4);
        return prompt;
    });

    if (appModel().platform == AppModel::PLATFORM_WINDOWS)
        on(Event::CHANGE, this, [this] {
            // Text is set only if something was replaced. Should setText raise the event again,
            // the second pass finds nothing to replace and stops.
            if (const std::string arabic = base::replaceAll(text(), "\u06CC", "\u064A"); arabic != text())
                setText(arabic);
        });
}

} // namespace client
