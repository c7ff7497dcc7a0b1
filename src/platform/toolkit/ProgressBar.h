#pragma once

#include "platform/toolkit/Theme.h"

namespace platform {

/// A fill that grows over a background with `value`, from the left or, when vertical, from the bottom.
/// An empty bar still shows the fill at the size that the skin had when it was set.
class ProgressBar : public Control {
public:
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    double value() const { return value_; }
    void setMinimum(double minimum) { update(minimum_, minimum); }
    void setMaximum(double maximum) { update(maximum_, maximum); }
    virtual void setValue(double value) { update(value_, value); }
    /// From 0 to 1; a bar without a range is full.
    double ratio() const;

    bool isVertical() const { return vertical_; }
    void setVertical(bool vertical) { update(vertical_, vertical); }
    const Insets& padding() const { return padding_; }
    void setPadding(Insets padding) { update(padding_, padding); }

    /// The background's size, when it is set, is what the bar measures as. A replaced skin is disposed.
    void setBackgroundSkin(Ref<DisplayObject> skin);
    void setFillSkin(Ref<DisplayObject> skin) { replace(fill_, std::move(skin)); }
    void setFillDisabledSkin(Ref<DisplayObject> skin) { replace(disabledFill_, std::move(skin)); }
    const Ref<DisplayObject>& backgroundSkin() const { return underlay(); }
    const Ref<DisplayObject>& fillSkin() const { return fill_.skin.get(); }

protected:
    Size measure() override { return backgroundSize_; }
    void layoutChildren() override;
    /// The room of a full bar's fill.
    virtual Rect fillArea() const { return padding_.inside(size()); }

private:
    struct Fill {
        Styled<Ref<DisplayObject>> skin;
        Size emptySize;
    };

    void replace(Fill& fill, Ref<DisplayObject> skin);

    double minimum_ = 0;
    double maximum_ = 1;
    double value_ = 0;
    bool vertical_ = false;
    Insets padding_;
    Styled<Ref<DisplayObject>> background_;
    Size backgroundSize_;
    Fill fill_;
    Fill disabledFill_;
};

} // namespace platform
