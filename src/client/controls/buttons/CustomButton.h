#pragma once

#include "client/controls/buttons/SimpleLayoutButton.h"
#include "client/controls/texts/ShadowLabel.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

/// A text button in one of the theme's colours, with an optional icon at its right. Its text is sized by the height
/// that it has when it is initialised.
class CustomButton : public SimpleLayoutButton {
public:
    static constexpr std::string_view STYLE_NORMAL = "normal";
    static constexpr std::string_view STYLE_NEUTRAL = "neutral";
    static constexpr std::string_view STYLE_DANGER = "danger";
    static constexpr std::string_view STYLE_DISABLED = "disabled";
    static constexpr std::string_view STYLE_HILIGHT = "hilight";

    struct Options {
        std::string label;
        std::string_view style = STYLE_NORMAL;
        /// The display object's name.
        std::string name;
        Texture icon;
    };

    static constexpr double MIN_SIZE = 72;
    static constexpr double MAX_HEIGHT = 128;

    CustomButton() : CustomButton(Options{}) {}
    explicit CustomButton(const Options& options);

    /// Never less than `MIN_SIZE` either way, nor higher than `MAX_HEIGHT`.
    void setWidth(double width) override;
    void setHeight(double height) override;

    const std::string& label() const { return label_; }
    void setLabel(std::string label) { update(label_, std::move(label)); }
    void setIcon(Texture icon) { update(icon_, std::move(icon)); }
    /// Any other text draws as "normal".
    void setStyle(std::string_view style);

protected:
    void initialize() override;
    void draw() override;

private:
    void dress();

    std::string label_;
    std::string style_;
    Texture icon_;
    Ref<ShadowLabel> labelDisplay_;
    Ref<ImageLoader> iconDisplay_;
};

} // namespace client
