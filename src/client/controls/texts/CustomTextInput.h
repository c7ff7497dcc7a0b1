#pragma once

#include "client/models/Shared.h"
#include "platform/toolkit/TextInput.h"

namespace client {

/// The game's text field, with a dimmed prompt.
class CustomTextInput : public TextInput {
public:
    /// What an input stands in unless its owner gives it another height.
    static constexpr double HEIGHT = 128;

    struct Options {
        std::string prompt;
        /// The display object's name.
        std::string name;
        /// What a phone's number pad would allow.
        bool digitsOnly = false;
        Color textColor = 0;
        bool multiline = false;
        TextAlign textAlign = TextAlign::Center;
        /// A factor of the game's size.
        double fontSize = 1;
        /// 0 for no limit.
        int maxChars = 0;
    };

    explicit CustomTextInput(const Options& options) : options_(options) {}

protected:
    void setUp() override;

private:
    Options options_;
};

} // namespace client
