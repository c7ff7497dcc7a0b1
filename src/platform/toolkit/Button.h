#pragma once

#include "platform/text/TextFormat.h"
#include "platform/toolkit/Theme.h"

#include <optional>

namespace platform {

class ImageSkin;
class TouchEvent;

/// A push button: a skin by state, with a label and an icon centred on it. Sends "triggered" for a tap.
/// A label that is too wide for the button is shrunk to fit.
class Button : public Control {
public:
    static constexpr std::string_view STATE_UP = "up";
    static constexpr std::string_view STATE_DOWN = "down";
    static constexpr std::string_view STATE_DISABLED = "disabled";

    enum class IconPosition { Left, Right, Top };

    struct Options {
        std::string label;
        std::string_view styleName;
        /// The display object's name.
        std::string name;
    };

    Button() = default;
    explicit Button(const Options& options);

    const std::string& label() const { return label_; }
    virtual void setLabel(std::string label) { update(label_, std::move(label)); }
    /// In place of the theme's label.
    void setLabelFactory(LabelFactory factory);
    void setLabelOffset(Point offset) { update(labelOffset_, offset); }

    /// A replaced icon is disposed.
    const Ref<DisplayObject>& defaultIcon() const { return icon_; }
    virtual void setDefaultIcon(Ref<DisplayObject> icon);
    void setIconPosition(IconPosition position) { update(iconPosition_, position); }

    /// The style's properties. The skin's size, when it is set, is the least that the button measures as.
    void setDefaultSkin(Ref<ImageSkin> skin);
    Insets padding() const;
    void setPadding(Insets padding);
    void setPaddingTop(double padding) { setStyled(paddingTop_, padding); }
    void setPaddingRight(double padding) { setStyled(paddingRight_, padding); }
    void setPaddingBottom(double padding) { setStyled(paddingBottom_, padding); }
    void setPaddingLeft(double padding) { setStyled(paddingLeft_, padding); }
    void setGap(double gap) { setStyled(gap_, gap); }
    /// A smaller button takes touches around it, up to this width and height.
    void setMinTouchSize(double size) { setStyled(minTouchSize_, size); }
    /// The formats of a label made without one of its own, while the button is enabled and while it is disabled.
    void setLabelFormat(TextFormat format);
    void setDisabledLabelFormat(TextFormat format);

    std::string_view currentState() const;

protected:
    void setUp() override;
    void draw() override;
    Size measure() override;
    void layoutChildren() override;
    /// Places the label and the icon.
    virtual void layoutContent();
    DisplayObject* hitTestContent(Point point) override;
    void onRemovedFromStage() override;

    /// Null until the button is drawn with a text, and hidden while the text is empty.
    const Ref<Label>& labelDisplay() const { return labelDisplay_; }

private:
    void touchHandler(const TouchEvent& event);
    void setStyled(Styled<double>& property, double value);
    Size labelSize() const;
    Size iconSize() const;
    Size contentSize(Size label) const;

    std::string label_;
    LabelFactory labelFactory_;
    Ref<Label> labelDisplay_;
    Point labelOffset_;
    Ref<DisplayObject> icon_;
    IconPosition iconPosition_ = IconPosition::Left;
    Styled<Ref<ImageSkin>> skin_;
    Size skinSize_;
    Styled<double> paddingTop_, paddingRight_, paddingBottom_, paddingLeft_, gap_, minTouchSize_;
    Styled<std::optional<TextFormat>> labelFormat_, disabledLabelFormat_;
    std::optional<int> touchId_;
    bool pressed_ = false;
};

} // namespace platform
