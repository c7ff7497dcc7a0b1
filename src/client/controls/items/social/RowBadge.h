#pragma once

#include "client/controls/VornsLayout.h"
#include "client/controls/texts/ShadowLabel.h"

namespace client {

/// A number on a rounded plate, in a row of a table.
class RowBadge : public VornsLayout {
public:
    static constexpr Color GREY = 0x8890A0;

    struct Options {
        /// Of the plate; white leaves it as the theme draws it.
        Color color = WHITE;
        /// The name of a texture that stands at the plate's end.
        std::string_view icon;
    };

    explicit RowBadge(const Options& options) : options_(options) {}

    /// Shows it in the locale's digits.
    void setValue(const TextArg& value) { label_->setText(StrUtils::getNumber(value)); }

protected:
    void setUp() override;

private:
    Options options_;
    Ref<ShadowLabel> label_;
};

} // namespace client
