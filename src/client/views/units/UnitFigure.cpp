#include "client/views/units/UnitFigure.h"

#include "client/views/ArtRules.h"
#include "client/views/BattleFieldView.h"
#include "client/views/FieldArt.h"
#include "core/battle/units/Card.h"
#include "core/battle/units/Unit.h"

namespace client {
namespace {

/// The shadow is the body's own art in black, upside down and half as tall.
constexpr double SHADOW_SCALE = -0.5;
constexpr double SHADOW_ALPHA = 0.3;
constexpr double ENTRY_HEIGHT = 100;
constexpr int ENTRY_FLICKERS = 20;

/// The art of a direction to the left also serves, mirrored, for the one to the right.
std::string_view drawnDirection(std::string_view dir) {
    return dir == "-45" ? "045" : dir == "-90" ? "090" : dir == "-35" ? "135" : dir;
}

} // namespace

UnitFigure::UnitFigure(BattleFieldView& fieldView, core::Unit& unit) {
    const int type = unit.card->type;
    const int colorIndex = unit.battleField->getColorIndex(unit.side);
    const int extraY = artRules().getInt(type, ArtRules::PIVOT_Y);

    body_ = fieldView.unitsContainer->add<UnitBody>(base::ref(unit), type, colorIndex);
    FieldArt::stand(*body_, extraY);
    bodyScale_ = body_->scaleX();

    shadow_ = make<UnitMC>(UnitMC::baseName(type, 0), UnitMC::firstDirection(colorIndex), UnitMC::SHADOW_FPS);
    fieldView.shadowsContainer->addChild(shadow_);
    FieldArt::stand(*shadow_, extraY);
    shadow_->setColor(0);
    shadow_->setAlpha(SHADOW_ALPHA);
    shadow_->setCurrentFrame(body_->startFrame());
    restoreScale();
}

void UnitFigure::place(Point ground, Point body) {
    bodyPoint_ = body;
    body_->setPosition(body);
    shadow_->setPosition(ground);
}

void UnitFigure::enter(Seconds delay, std::function<void()> onLanded) {
    // It lands where it was summoned, even if a push moves the unit meanwhile; it is placed anew when it settles.
    const double landing = bodyPoint_.y;
    body_->setY(landing - ENTRY_HEIGHT);
    body_->tween(*body_, 0.3s, Ease::Out)
        .delay(delay)
        .from(Prop::alpha, 0)
        .to(Prop::alpha, 0.5)
        .to(Prop::y, landing)
        .onComplete(std::move(onLanded));
    body_->tween(*body_, 0.1s).delay(delay + 0.1s).to(Prop::alpha, 0).repeat(ENTRY_FLICKERS);
    body_->tween(*body_, 0.3s, Ease::OutBack)
        .delay(delay + 0.1s)
        .from(Prop::scaleY, 4 * bodyScale_)
        .to(Prop::scaleY, bodyScale_);
    shadow_->tween(*shadow_, 0.3s, Ease::OutBack)
        .delay(delay + 0.3s)
        .from(Prop::scale, 0)
        .to(Prop::scaleX, bodyScale_)
        .to(Prop::scaleY, bodyScale_ * SHADOW_SCALE);
}

void UnitFigure::settle() {
    body_->stopTweens();
    shadow_->stopTweens();
    body_->setPosition(bodyPoint_);
    body_->setAlpha(1);
    restoreScale();
    // Only the body stops: a shadow that a push set going keeps its clip until the next state.
    body_->pause();
}

void UnitFigure::freeze() {
    body_->stopTweens();
    shadow_->stopTweens();
    mirrored_ = false;
    restoreScale();
    body_->setAlpha(1);
    shadow_->setAlpha(SHADOW_ALPHA);
    pause();
}

void UnitFigure::turn(std::string_view anim, double angle) {
    const std::string_view dir = core::CoreUtils::getRadString(angle);
    mirrored_ = dir != drawnDirection(dir);
    // Only the side it faces: a hit's squash keeps its own moment.
    body_->setScaleX(across());
    shadow_->setScaleX(across());
    // A walk loops and a shot plays once; a switch of frames elsewhere keeps whatever the last turn chose.
    body_->setLoop(anim == UnitMC::WALK);
    shadow_->setLoop(anim == UnitMC::WALK);
    updateTexture(anim, drawnDirection(dir));
}

void UnitFigure::updateTexture(std::string_view anim, std::string_view dir) {
    body_->updateTexture(anim, dir);
    shadow_->updateTexture(anim, dir);
}

void UnitFigure::play() {
    body_->play();
    shadow_->play();
}

void UnitFigure::pause() {
    body_->pause();
    shadow_->pause();
}

void UnitFigure::rewind() {
    body_->setCurrentFrame(0);
    shadow_->setCurrentFrame(0);
}

void UnitFigure::flinch(Color tint) {
    body_->setColor(tint);
    body_->setScaleY(0.9 * bodyScale_);
    after(50ms, [this] {
        body_->setColor(WHITE);
        body_->setScaleY(bodyScale_);
    });
}

double UnitFigure::across() const {
    return mirrored_ ? -bodyScale_ : bodyScale_;
}

void UnitFigure::restoreScale() {
    body_->setScaleXY(across(), bodyScale_);
    shadow_->setScaleXY(across(), bodyScale_ * SHADOW_SCALE);
}

void UnitFigure::onDispose() {
    body_->dispose();
    shadow_->dispose();
    Object::onDispose();
}

} // namespace client
