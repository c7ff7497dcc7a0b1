#pragma once

#include "platform/display/InputEvents.h"
#include "platform/display/Sprite.h"

#include <map>

namespace platform {

struct DrawList;

/// The root of the display list: 1080 units wide, and as high as the view's shape makes it. Sends "resize".
/// While it is untouchable no touch begins anywhere.
class Stage final : public Sprite {
public:
    static constexpr double WIDTH = 1080;

    Stage();
    ~Stage() override;

    /// The stage made last among those that exist; it runs every tween and layout. Throws when there is none.
    static Stage& current();

    double stageWidth() const { return WIDTH; }
    double stageHeight() const { return viewHeight_ / density(); }
    /// Pixels to the unit.
    double density() const { return viewWidth_ / WIDTH; }
    void setViewSize(int pixelWidth, int pixelHeight);
    Rect localBounds() const override { return {0, 0, WIDTH, stageHeight()}; }

    Color color() const { return color_; }
    void setColor(Color color);
    /// Drawn above everything else and never touched; the splash lives here.
    Sprite& nativeLayer() { return *nativeLayer_; }
    Animator& animator() { return animator_; }

    /// One frame: moves the animations on, then validates what asked for it.
    void advance(double seconds);
    /// Has `object` validated before the next picture, ancestors first.
    void requestValidation(DisplayObject& object);
    void validate() override;

    /// Whether anything looks different since the last `record`.
    bool needsRedraw() const { return needsRedraw_; }
    void invalidatePicture() { needsRedraw_ = true; }
    void record(DrawList& list);

    /// Input, from the window or from a test. `time` is in seconds on any steady clock.
    void touch(int id, TouchPhase phase, Point position, double time);
    void wheel(Point position, Point notches);
    void pressKey(KeyEvent::Press press);
    void typeText(std::string text);
    void composeText(std::string text);

    /// Makes `captor` the target of a touch that began inside it; the objects in between hear that it is cancelled.
    void captureTouch(int id, const DisplayObject& captor);

    /// Where the text field with the focus lies, if any has it. The window lets input methods work only then.
    std::optional<Rect> textInputArea;

protected:
    DisplayObject* hitTestContent(Point point) override;
    void onDispose() override;

private:
    struct HeldTouch {
        Touch touch;
        /// The object on which it began, and then its ancestors.
        std::vector<Weak<DisplayObject>> targets;
    };

    Stage* previous_;
    int viewWidth_ = 540;
    int viewHeight_ = 960;
    Color color_ = 0;
    bool needsRedraw_ = true;
    Ref<Sprite> nativeLayer_ = make<Sprite>();
    Animator animator_;
    std::vector<Weak<DisplayObject>> toValidate_;
    std::map<int, HeldTouch> touches_;
};

} // namespace platform
