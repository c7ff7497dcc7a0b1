#pragma once

#include "base/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/Tween.h"

#include <optional>
#include <string>

namespace platform {

using base::Event;
using base::Handle;
using base::make;
using base::Ref;
using base::Seconds;
using base::Weak;
using namespace std::chrono_literals;

class Painter;
class Sprite;
class Stage;

enum class BlendMode { Normal, Add };

/// Anything on the stage. Always made with `make` or `Sprite::add`; the parent holds it, and `dispose` takes it off
/// its parent. Sends "addedToStage" and "removedFromStage", and "touch" for the touches on it and its descendants.
class DisplayObject : public base::EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    /// How many display objects exist; lets a test prove that a screen leaves nothing behind.
    static int liveCount();

    /// For finding the object again; tests tap controls by it.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Sprite* parent() const { return parent_; }
    /// Null while the object is not on the stage.
    Stage* stage() const { return stage_; }
    /// Takes the object off its parent without disposing it.
    void removeFromParent();
    /// Whether `other` is this object or one of its descendants.
    bool contains(const DisplayObject* other) const;

    /// Where the pivot lies in the parent.
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    void setX(double x) { setPosition(x, position_.y); }
    void setY(double y) { setPosition(position_.x, y); }
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void setPosition(double x, double y);

    /// A negative scale mirrors.
    double scaleX() const { return scale_.x; }
    double scaleY() const { return scale_.y; }
    void setScaleX(double scale) { setScaleXY(scale, scale_.y); }
    void setScaleY(double scale) { setScaleXY(scale_.x, scale); }
    void setScale(double scale) { setScaleXY(scale, scale); }
    void setScaleXY(double x, double y);

    /// The point of the object, in its own units, around which it is scaled and turned.
    Point pivot() const { return pivot_; }
    void setPivot(double x, double y);
    /// Puts the pivot at a fraction of the present bounds, by default in their middle.
    void alignPivot(double fractionX = 0.5, double fractionY = 0.5);

    /// Radians, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double rotation);
    /// From the object's units to its parent's.
    const Matrix& matrix() const;
    /// Replaces position, scale, rotation, skew and pivot.
    void setMatrix(const Matrix& matrix);

    /// The size of the content times the scale; setting it changes the scale. Controls have a size of their own.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// The content's box in the object's own units.
    virtual Rect localBounds() const = 0;
    Rect boundsInParent() const { return matrix().boundsOf(localBounds()); }
    Rect boundsOnStage() const { return matrixToStage().boundsOf(localBounds()); }
    Rect boundsIn(const DisplayObject& space) const;
    Point localToGlobal(Point point) const { return matrixToStage().apply(point); }
    Point globalToLocal(Point point) const { return matrixToStage().inverted().apply(point); }

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// These three hold for the descendants too. The clip, in the object's own units, also limits touches.
    void setBlendMode(BlendMode mode);
    void setDesaturated(bool desaturated);
    void setClip(std::optional<Rect> clip);

    /// An untouchable object lets touches through, also those on its descendants.
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// The topmost touchable object at a point in this object's units, or null.
    DisplayObject* hitTest(Point point);

    /// Starts a tween that this object owns.
    Tween& tween(DisplayObject& target, Seconds duration, Ease ease = Ease::Linear);
    /// Stops the tweens of this object's properties where they are, whoever owns them.
    void stopTweens();
    bool isTweening() const;
    /// Calls back once a frame with the seconds since the previous one, until this object is disposed.
    Handle everyFrame(std::function<void(double seconds)> callback);

    /// Brings deferred work such as layout up to date.
    virtual void validate() {}
    /// Draws the object in its parent's units.
    void paint(Painter& painter);

protected:
    /// Draws the content in the object's own units. It must change nothing on the stage.
    virtual void render(Painter& painter) = 0;
    virtual DisplayObject* hitTestContent(Point point);
    /// Says that the object looks different now.
    void requestRedraw();

    /// Run just before the event of the same name, parents before children. An override calls its base class's.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}
    /// The object's size, scale or pivot has changed.
    virtual void onExtentChanged();
    void onDispose() override;

private:
    friend class Sprite;
    friend class Stage;
    friend Tween& tween(base::Object&, DisplayObject&, Seconds, Ease);

    base::EventDispatcher* bubbleParent() const override;
    virtual void changeStage(Stage* stage);
    Matrix matrixToStage() const;
    void transformChanged();
    void addTween(Handle tween);

    Sprite* parent_ = nullptr;
    Stage* stage_ = nullptr;
    Point position_;
    Point scale_{1, 1};
    Point pivot_;
    Point skew_;
    double rotation_ = 0;
    double alpha_ = 1;
    mutable Matrix matrix_;
    mutable bool matrixIsStale_ = false;
    bool visible_ = true;
    bool touchable_ = true;
    bool desaturated_ = false;
    BlendMode blendMode_ = BlendMode::Normal;
    std::optional<Rect> clip_;
    std::vector<Handle> tweens_;
    std::string name_;
};

} // namespace platform
