/*
 * Implements what display objects share: their transform, look, bounds, hit testing, tweens and
 * life on a stage. Setters store a value and, if it changed, mark the matrix stale or ask the
 * stage for a new picture; the matrix is rebuilt when next asked for. Painting goes down the tree
 * with a `Painter::State` that each object narrows and then restores, while `matrixToStage` goes
 * up through the parents.
 */
#include "platform/display/DisplayObject.h"

#include "base/Trace.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// A plain counter without locking, so objects must be made and destroyed on one thread.
int liveObjects = 0;

/// Stores `value` and tells whether that changed anything.
template <class T>
bool change(T& field, const T& value) {
    return std::exchange(field, value) != value;
}

} // namespace

DisplayObject::DisplayObject() {
    ++liveObjects;
}

DisplayObject::~DisplayObject() {
    stopTweens();
    --liveObjects;
}

int DisplayObject::liveCount() {
    return liveObjects;
}

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

bool DisplayObject::contains(const DisplayObject* other) const {
    // Climbs from `other` to the root. An object contains itself, and null is contained in
    // nothing.
    while (other && other != this)
        other = other->parent_;
    return other != nullptr;
}

void DisplayObject::setPosition(double x, double y) {
    if (change(position_, {x, y}))
        transformChanged();
}

void DisplayObject::setScaleXY(double x, double y) {
    if (!change(scale_, {x, y}))
        return;
    transformChanged();
    // A parent hears of a new scale or pivot, but not of a new position or rotation.
    onExtentChanged();
}

void DisplayObject::setPivot(double x, double y) {
    if (!change(pivot_, {x, y}))
        return;
    transformChanged();
    onExtentChanged();
}

void DisplayObject::alignPivot(double fractionX, double fractionY) {
    validate();
    const Rect bounds = localBounds();
    // Fractions run from the left and top edges: with bounds from x 10 and a width of 100, 0.5
    // puts the pivot at 60.
    setPivot(bounds.x + bounds.width * fractionX, bounds.y + bounds.height * fractionY);
}

void DisplayObject::setRotation(double rotation) {
    if (change(rotation_, rotation))
        transformChanged();
}

// Clears the stale mark and rebuilds only if it was set, so repeated calls cost little.
const Matrix& DisplayObject::matrix() const {
    if (!std::exchange(matrixIsStale_, false))
        return matrix_;
    Matrix& m = matrix_ = {.a = scale_.x, .d = scale_.y};
    if (rotation_ != 0 || skew_ != Point{}) {
        // The two skews turn the axes separately; without skew both turn by the rotation. A scale
        // of 2 turned by 90 degrees gives a = 0, b = 2, c = -2, d = 0.
        const double xAxis = rotation_ + skew_.y;
        const double yAxis = rotation_ + skew_.x;
        m = {scale_.x * std::cos(xAxis), scale_.x * std::sin(xAxis), -scale_.y * std::sin(yAxis),
             scale_.y * std::cos(yAxis)};
    }
    // Chosen so that the pivot lands on the position: with position 100, scale 2 and pivot 10, tx
    // is 80, and local x 10 maps to 2 * 10 + 80 = 100.
    m.tx = position_.x - m.a * pivot_.x - m.c * pivot_.y;
    m.ty = position_.y - m.b * pivot_.x - m.d * pivot_.y;
    return m;
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    position_ = {matrix.tx, matrix.ty};
    // These lengths are never negative, so mirroring ends up in the angles: a = -1, d = 1 gives a
    // rotation of pi and a skew of -pi.
    scale_ = {std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)};
    rotation_ = std::atan2(matrix.b, matrix.a);
    skew_ = {std::atan2(-matrix.c, matrix.d) - rotation_, 0};
    // The translation already includes any pivot, so the position takes all of it.
    pivot_ = {};
    // Kept as given, not rebuilt from the parts, until the next change to the transform.
    matrix_ = matrix;
    matrixIsStale_ = false;
    requestRedraw();
}

// Measured along the object's own axes, so rotation does not count, and a mirrored object still
// has a positive width.
double DisplayObject::width() const {
    return localBounds().width * std::abs(scale_.x);
}

double DisplayObject::height() const {
    return localBounds().height * std::abs(scale_.y);
}

void DisplayObject::setWidth(double width) {
    // An object without extent has no scale that would give it a width, so the call leaves it
    // alone.
    if (const double natural = localBounds().width; natural > 0)
        setScaleX(width / natural);
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0)
        setScaleY(height / natural);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    // Reads from right to left: out to the stage, then back into `space`. Both objects need a
    // common root for this to mean anything.
    return (space.matrixToStage().inverted() * matrixToStage()).boundsOf(localBounds());
}

void DisplayObject::setAlpha(double alpha) {
    // Limits alpha to 0 through 1; NaN fails the comparison and becomes 0.
    if (change(alpha_, alpha > 0 ? std::min(alpha, 1.0) : 0.0))
        requestRedraw();
}

void DisplayObject::setVisible(bool visible) {
    // Goes to the stage directly because `requestRedraw` skips invisible objects, and an object
    // just hidden must still vanish from the picture.
    if (change(visible_, visible) && stage_)
        stage_->invalidatePicture();
}

void DisplayObject::setBlendMode(BlendMode mode) {
    if (change(blendMode_, mode))
        requestRedraw();
}

void DisplayObject::setDesaturated(bool desaturated) {
    if (change(desaturated_, desaturated))
        requestRedraw();
}

void DisplayObject::setClip(std::optional<Rect> clip) {
    if (change(clip_, clip))
        requestRedraw();
}

DisplayObject* DisplayObject::hitTest(Point point) {
    // `point` and the clip are both in this object's own coordinates.
    if (!visible_ || !touchable_ || (clip_ && !clip_->contains(point)))
        return nullptr;
    return hitTestContent(point);
}

Tween& DisplayObject::tween(DisplayObject& target, Seconds duration, Ease ease) {
    return platform::tween(*this, target, duration, ease);
}

void DisplayObject::stopTweens() {
    // The list is emptied first, so nothing that happens during a cancellation can disturb this
    // loop.
    for (Handle& tween : std::exchange(tweens_, {}))
        tween.cancel();
}

bool DisplayObject::isTweening() const {
    return std::ranges::any_of(tweens_, &Handle::isActive);
}

Handle DisplayObject::everyFrame(std::function<void(double)> callback) {
    // Uses the current stage rather than `stage_`, so the object need not be on a stage yet.
    return Stage::current().animator().everyFrame(*this, std::move(callback));
}

void DisplayObject::paint(Painter& painter) {
    if (!visible_ || alpha_ == 0)
        return;
    // Saved whole and put back at the end, so siblings do not inherit this object's settings.
    const Painter::State outer = painter.state;
    painter.state.matrix = outer.matrix * matrix();
    // Effects add up on the way down: alpha 0.5 within 0.5 paints at 0.25, and a child cannot
    // switch off its parent's additive or grey mode.
    painter.state.alpha *= alpha_;
    painter.state.additive |= blendMode_ == BlendMode::Add;
    painter.state.grey |= desaturated_;
    // Comes after the matrix is set, because the clip is given in the object's own coordinates.
    if (clip_)
        painter.clipTo(*clip_);
    if (!painter.state.clip.isEmpty())
        render(painter);
    painter.state = outer;
}

DisplayObject* DisplayObject::hitTestContent(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::requestRedraw() {
    // An invisible object is not in the picture, so its changes need no repaint.
    if (stage_ && visible_)
        stage_->invalidatePicture();
}

void DisplayObject::onExtentChanged() {
    if (parent_)
        parent_->onChildResized(*this);
}

void DisplayObject::onDispose() {
    stopTweens();
    // Leaves the parent before the base class does its own part of the disposal.
    removeFromParent();
    EventDispatcher::onDispose();
}

base::EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

void DisplayObject::changeStage(Stage* stage) {
    // Set first, so the hooks and the listeners see the new stage, or null after removal.
    stage_ = stage;
    base::guarded([&] { stage ? onAddedToStage() : onRemovedFromStage(); });
    dispatch(stage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
}

Matrix DisplayObject::matrixToStage() const {
    // The parent's matrix stands on the left, so the object's own transform applies first.
    return parent_ ? parent_->matrixToStage() * matrix() : matrix();
}

void DisplayObject::transformChanged() {
    matrixIsStale_ = true;
    requestRedraw();
}

void DisplayObject::addTween(Handle tween) {
    // A disposed object has already stopped its tweens, so a late one is cancelled at once instead
    // of being kept.
    if (isDisposed())
        return tween.cancel();
    // Finished tweens are cleared out here, which keeps the list from growing with every new one.
    std::erase_if(tweens_, [](const Handle& old) { return !old.isActive(); });
    tweens_.push_back(std::move(tween));
}

} // namespace platform
