#pragma once

#include "platform/display/Sprite.h"
#include "platform/toolkit/Placement.h"

namespace platform {

/// A display object with a size of its own that puts its work off: changes only `invalidate` it, and it is measured
/// and laid out once, before the next picture. Sends "creationComplete" after its first layout, and "resize".
///
/// Its children are built in `initialize`, which is put off likewise, so whoever makes a control can go on setting it
/// up after adding it. A setter must therefore work before `initialize` as well.
class Control : public Sprite {
public:
    /// As of the last validation, and without the scale. A size that was not set is measured.
    double width() const override { return size_.width; }
    double height() const override { return size_.height; }
    Size size() const { return size_; }
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// For layouts: a size that goes before the control's own until the layout takes it back.
    void setLayoutSize(std::optional<double> width, std::optional<double> height);
    /// The size that a layout or the owner has given; none where it is measured.
    std::optional<double> explicitWidth() const { return layoutWidth_ ? layoutWidth_ : ownWidth_; }
    std::optional<double> explicitHeight() const { return layoutHeight_ ? layoutHeight_ : ownHeight_; }
    /// Goes back to measuring.
    void clearHeight();
    /// The least that the control measures as.
    void setMinSize(double width, double height);
    /// Keeps the control as large as the stage.
    void fillStage();

    const Anchor& anchor() const { return anchor_; }
    void setAnchor(const Anchor& anchor);
    /// In a vertical or horizontal layout, the control's share of the room that the others leave; 0 for none.
    double stretch() const { return stretch_; }
    void setStretch(double weight);
    bool includeInLayout() const { return includeInLayout_; }
    void setIncludeInLayout(bool include);

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    /// Makes the whole rectangle take touches, in place of the children.
    void setQuickHitArea(bool quick) { quickHitArea_ = quick; }

    const std::string& styleName() const { return styleName_; }
    void setStyleName(std::string_view name);

    bool isInitialized() const { return initialized_; }
    bool isCreated() const { return created_; }
    /// Styles and builds the control and the controls in it now, unless that has happened.
    void initializeNow();
    void invalidate();
    /// Brings size and layout up to date now, for a caller that needs them at once.
    void validate() final;

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }

protected:
    /// Builds the children. Runs once, after the theme's style. An override calls its base class's first.
    virtual void initialize() {}
    /// Runs at each validation. An override updates its children and then calls its base class's, which runs
    /// `measure` and `layoutChildren`.
    virtual void draw();
    /// The size that the content asks for, given the explicit width or height if there is one.
    virtual Size measure() { return {}; }
    virtual void layoutChildren() {}

    /// Stores a property and invalidates the control if that changed it.
    template <class Field, class Value>
    void update(Field& field, Value&& value) {
        if (field == value)
            return;
        field = std::forward<Value>(value);
        invalidate();
    }

    DisplayObject* hitTestContent(Point point) override;
    void onAddedToStage() override;
    void onChildrenChanged() override;
    void onChildResized(DisplayObject& child) override;

private:
    void setGivenLength(std::optional<double>& field, std::optional<double> length);
    void resize(Size size);
    void invalidateParent();

    Size size_;
    std::optional<double> ownWidth_, ownHeight_;
    std::optional<double> layoutWidth_, layoutHeight_;
    Size minSize_;
    Anchor anchor_;
    double stretch_ = 0;
    std::string styleName_;
    bool includeInLayout_ = true;
    bool enabled_ = true;
    bool quickHitArea_ = false;
    bool initialized_ = false;
    bool created_ = false;
    bool invalid_ = true;
    /// Inside `initialize` or `draw`.
    bool busy_ = false;
};

} // namespace platform
