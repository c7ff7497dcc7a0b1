#pragma once

#include "client/models/Shared.h"
#include "platform/toolkit/Label.h"

namespace client {

/// A plain value, such as a number in a table, that reads from left to right in every locale.
class LTRLable : public Label {
public:
    /// Colours and sizes as for an `RTLLabel`.
    struct Options {
        std::string text;
        Color color = 0;
        TextAlign align = TextAlign::Right;
        bool wordWrap = false;
        double fontSize = 0;
        /// Empty for the theme's plain family.
        std::string fontFamily;
    };

    explicit LTRLable(const Options& options);
};

} // namespace client
