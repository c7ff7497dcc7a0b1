/*
 * Draws one unit by extending the steps of its simulation. In `setState`, `setPosition` and
 * `setHealth` the base class decides first, and the picture follows only if something changed. The
 * figure exists from `setUp` on, while the health bar and the deploy icon are made when needed and
 * may be null. These parts lie in the layers of the field view and not inside the unit, so
 * `onDispose` has to dispose them itself.
 */
#include "client/views/units/UnitView.h"

#include "base/Random.h"
#include "client/controls/indicators/CountdownIcon.h"
#include "client/controls/sliders/battle/HealthBarDetailed.h"
#include "client/managers/SoundManager.h"
#include "client/models/AppModel.h"
#include "client/views/ArtRules.h"
#include "client/views/BattleFieldView.h"
#include "client/views/FieldArt.h"
#include "client/views/MapBuilder.h"
#include "client/views/effects/BattleParticleSystem.h"
#include "client/views/units/UnitFigure.h"
#include "client/views/units/elements/ImageElement.h"
#include "client/views/weapons/BulletView.h"
#include "core/battle/Summoning.h"
#include "core/battle/units/Card.h"
#include "core/constants/CardTypes.h"
#include "core/events/BattleEvent.h"

namespace client {
namespace {

namespace CardTypes = core::CardTypes;
using core::BattleField;

constexpr double EFFECT_FPS = 30;
/// Smaller losses, such as a building's slow decay, go unmarked.
constexpr double NOTICEABLE_LOSS = 0.01;
/// By side.
constexpr std::array<Color, 2> HIT_TINTS{0x8888FF, 0xFF8888};
constexpr double HEALTH_BAR_GAP = 60;
constexpr double DEPLOY_ICON_HEIGHT = 80;
constexpr double FOCUS_WIDTH = 500;
/// Of a muzzle effect's height.
constexpr double MUZZLE_PIVOT_Y = 0.9;

} // namespace

void UnitView::setUp() {
    BaseUnit::setUp();
    figure_ = make<UnitFigure>(fieldView, *this);
    figure_->place(groundPoint(), bodyPoint());

    // Each unit draws its own delay, so units summoned together come down up to half a second
    // apart.
    const Seconds delay(base::Random::shared().real(0, 0.5));
    if (CardTypes::isTroop(card->type))
        figure_->enter(delay, [this] { showSummonEffect(); });
    if (card->summonTime > 0)
        showDeployIcon(delay);
    battleField->on(core::BattleEvent::PAUSE, this, &UnitView::battleField_pauseHandler);
}

bool UnitView::setState(int newState) {
    // The base class overwrites `state`, and `rest` needs to know what the unit was doing before.
    const int previous = state;
    if (!BaseUnit::setState(newState))
        return false;
    switch (newState) {
    case STATE_1_DIPLOYED:
        // Null for a card without summon time.
        if (deployIcon_)
            deployIcon_->scaleTo(0, 0s, 0.5s, [&icon = *deployIcon_] { icon.dispose(); });
        break;
    // Ends the flicker of the entrance, which would otherwise run on by its own count.
    case STATE_2_MORTAL: figure_->settle(); break;
    case STATE_3_WAITING: rest(previous); break;
    case STATE_4_MOVING:
    case STATE_5_SHOOTING: figure_->play(); break;
    default: break;
    }
    return true;
}

bool UnitView::setPosition(double toX, double toY, double toZ, bool forced) {
    if (!BaseUnit::setPosition(toX, toY, toZ, forced))
        return false;
    // Null until `setUp`, which places the new figure itself.
    if (figure_)
        figure_->place(groundPoint(), bodyPoint());
    if (healthBar_)
        placeHealthBar();
    return true;
}

double UnitView::setHealth(double value) {
    if (disposed())
        return 0;
    const double loss = BaseUnit::setHealth(value);
    // The loss may have killed the unit, and `onDispose` has then already cleared its parts away;
    // going on would make a new health bar for a dead unit.
    if (loss == 0 || disposed())
        return loss;
    // The side is the index here, so it must be 0 or 1.
    if (figure_ && loss > NOTICEABLE_LOSS)
        figure_->flinch(HIT_TINTS[side]);
    // The bar first appears when the health changes, so an unhurt unit shows none.
    if (!healthBar_)
        createHealthBar();
    healthBar_->setValue(value);
    placeHealthBar();
    return loss;
}

double UnitView::estimateAngle(double toX, double toY) {
    // The figure turns by the angle on the screen, while the simulation gets the base class's own
    // result.
    figure_->turn(UnitMC::WALK, screenAngleTo(toX, toY));
    return BaseUnit::estimateAngle(toX, toY);
}

void UnitView::attack(core::Unit& enemy) {
    if (battleField->isDisposed())
        return;
    BaseUnit::attack(enemy);
    // An enemy straight up the screen gives 0, one straight to the left a quarter turn, π/2.
    const double angle = screenAngleTo(enemy.x, enemy.y);
    const core::Point3 muzzle = ArtRules::getFlamePosition(card->type, angle);
    fireDisplayFactory(groundPoint() + Point{muzzle.x, muzzle.y}, angle);
    core::shoot(*this, enemy, core::muzzleTowards(*this, enemy), BulletView::factory(fieldView));
    // This picks the frames and stops them from looping; it is `setState` that sets the clip
    // playing.
    figure_->turn(UnitMC::SHOOT, angle);
}

void UnitView::showWinnerFocus() {
    // An `ImageElement` and not a plain image, because the units' layer holds nothing but
    // elements.
    const auto ring = make<ImageElement>(base::ref(*this), getTexture("map/damage-range"));
    ring->alignPivot();
    ring->setSize(FOCUS_WIDTH, FOCUS_WIDTH * BattleField::CAMERA_ANGLE);
    ring->setPosition(groundPoint());
    // At the bottom of the layer, so that the ring lies under the units.
    fieldView.unitsContainer->addChildAt(ring, 0);
    ring->tween(*ring, 1s, Ease::InBack).to(Prop::scale, 0).onComplete([&ring = *ring] { ring.dispose(); });
}

void UnitView::onDispose() {
    BaseUnit::onDispose();
    for (const Ref<Object>& part : std::initializer_list<Ref<Object>>{figure_, healthBar_, deployIcon_})
        if (part)
            part->dispose();
    // When the whole field goes, its units leave without death effects and the shades stay as they
    // are.
    if (battleField->isDisposed())
        return;
    // The fall of an opposing hero changes where the local side may summon, so the shade for the
    // new state replaces the one shown before.
    if (CardTypes::isHero(card->type) && side != battleField->side)
        fieldView.mapBuilder->setSummonAreaEnable(true, battleField->getSummonState(side));
    showDeath();
}

void UnitView::showDeployIcon(Seconds delay) {
    deployIcon_ = make<CountdownIcon>(false);
    deployIcon_->setScale(0.5);
    // Set once: `setPosition` moves the figure and the health bar but not this icon.
    deployIcon_->setPosition(bodyPoint() - Point{0, DEPLOY_ICON_HEIGHT});
    deployIcon_->rotateTo(0, 360, std::chrono::milliseconds(card->summonTime));
    after(delay, [this] { fieldView.guiImagesContainer->addChild(deployIcon_); });
}

void UnitView::showSummonEffect() {
    // An empty name means that the type has no such effect. The clip goes among the shadows, below
    // the units.
    if (const std::string& name = artRules().get(card->type, ArtRules::SUMMON); !name.empty())
        FieldArt::stand(FieldArt::playOnce(*fieldView.shadowsContainer, "summons/" + name, EFFECT_FPS, groundPoint()));
}

void UnitView::showDeath() {
    const std::string& name = artRules().get(card->type, ArtRules::DIE);
    // Without death art there is no shake and no sound either.
    if (name.empty())
        return;
    // Clips with this prefix stop on their last frame and stay on the ground; the others dispose
    // themselves.
    const bool leavesWreckage = name.starts_with("u-");
    FieldArt::stand(
        FieldArt::playOnce(*fieldView.shadowsContainer, "die/" + name, EFFECT_FPS, groundPoint(), leavesWreckage));
    fieldView.shake(artRules().getNumber(card->type, ArtRules::DIE_SHAKE));
    appModel().sounds->addAndPlayRandom(artRules().getArray(card->type, ArtRules::DIE_SFX));
}

void UnitView::rest(int previousState) {
    figure_->rewind();
    // After a shot the clips play on from the start.
    if (previousState == STATE_5_SHOOTING)
        return;
    figure_->pause();
    // A resting hero goes back to the direction in which its colour starts out.
    if (CardTypes::isHero(card->type))
        figure_->updateTexture(UnitMC::WALK, UnitMC::firstDirection(battleField->getColorIndex(side)));
}

void UnitView::createHealthBar() {
    const HealthBar::Options options{battleField->getColorIndex(side), card->level, cardHealth};
    if (CardTypes::isTroop(card->type))
        healthBar_ = make<HealthBarLeveled>(fieldView, options);
    else
        healthBar_ = make<HealthBarDetailed>(fieldView, options);
}

void UnitView::placeHealthBar() {
    // Up the screen is towards smaller y: with a `sizeV` of 80 the bar sits 140 above the body's
    // point.
    healthBar_->setPosition(bodyPoint() - Point{0, card->sizeV + HEALTH_BAR_GAP});
}

void UnitView::defaultFireDisplayFactory(Point muzzle, double angle) {
    const int type = card->type;
    // The three effects are independent, and a type may have none of them. The angle grows to the
    // left but a rotation to the right, hence the minus.
    if (const std::string& name = artRules().get(type, ArtRules::FLAME); !name.empty())
        emit(flame_, "flame-" + name, "flames/flame-" + name,
             {.muzzle = muzzle, .scale = ArtRules::getFlameSize(type), .rotation = -angle});
    // Smoke is given no angle, so it does not turn with the shot.
    if (const std::string& name = artRules().get(type, ArtRules::SMOKE); !name.empty())
        emit(smoke_, "smoke-" + name, "smokes/smoke-" + name,
             {.muzzle = muzzle, .scale = ArtRules::getSmokeSize(type)});
    // The name serves as folder and file: `x` becomes `bullets/x/x`.
    if (const std::string& name = artRules().get(type, ArtRules::BULLET); ArtRules::isParticleBullet(name))
        emit(particleBullet_, name, fmt::format("bullets/{0}/{0}", name), {.muzzle = muzzle, .rotation = -angle});
}

void UnitView::emit(Ref<BattleParticleSystem>& effect, const std::string& config, const std::string& texture,
                    const MuzzleShot& shot) {
    // Made at the first shot and kept in the caller's member; later shots reuse it, so the two
    // names count only once.
    if (!effect)
        effect = make<BattleParticleSystem>(config, texture);
    effect->setScale(shot.scale);
    effect->setPosition(shot.muzzle);
    // The emitter's foot stands at the muzzle. Our emitters have no extent of their own, so this is their origin.
    effect->setPivot(effect->pivot().x, MUZZLE_PIVOT_Y * effect->height());
    effect->setRotation(shot.rotation);
    effect->start();
    // Needed for every shot, because a burnt-out emitter has left the layer.
    fieldView.effectsContainer->addChild(effect);
}

void UnitView::battleField_pauseHandler(const Event& event) {
    // The event carries the field's new state. After a pause only a walking unit is set going
    // again; the others wait for their next state.
    if (event.data<int>() >= BattleField::STATE_3_PAUSED)
        figure_->freeze();
    else if (state == STATE_4_MOVING)
        figure_->play();
}

} // namespace client
