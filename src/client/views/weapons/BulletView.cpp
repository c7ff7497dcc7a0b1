/*
 * Turns a bullet's state changes into pictures and sounds: deployment shows the flight and the
 * shooting state shows the hit. The flight's clip and shadow live in the field view's containers
 * rather than in the bullet, so each move has to carry them along and disposal has to remove them.
 * Both displays run through replaceable factories, and the default ones draw nothing for a type
 * whose art rule is empty.
 */
#include "client/views/weapons/BulletView.h"

#include "client/managers/SoundManager.h"
#include "client/models/AppModel.h"
#include "client/views/ArtRules.h"
#include "client/views/BattleFieldView.h"
#include "client/views/FieldArt.h"
#include "core/battle/units/Card.h"
#include "core/constants/CardTypes.h"
#include "core/events/BattleEvent.h"

namespace client {
namespace {

using core::CoreUtils::CAMERA_ANGLE;

constexpr double FLIGHT_FPS = 12;
constexpr double HIT_FPS = 45;
/// The width of a hit's picture for each unit of the damage radius.
constexpr double HIT_WIDTH_FACTOR = 2.8;

} // namespace

core::BulletFactory BulletView::factory(BattleFieldView& fieldView) {
    // The field view is captured by reference, so it has to outlive the factory and the bullets it
    // makes.
    return [&fieldView](core::Placement placement, const core::Point3& target) {
        return make<BulletView>(fieldView, std::move(placement), target);
    };
}

void BulletView::setUp() {
    Bullet::setUp();
    const double across = getSide_X(fx) - getSide_X(sx);
    const double down = getSide_Y(fy) - getSide_Y(sy) + dz * CAMERA_ANGLE;
    // With the vertical part negated, a path straight up gives 0 and one straight to the right a
    // quarter turn. Height counts by the same factor as in place(), so the picture points along
    // its drawn path.
    rotation_ = std::atan2(across, -down);
}

bool BulletView::setPosition(double toX, double toY, double toZ, bool forced) {
    if (!Bullet::setPosition(toX, toY, toZ, forced))
        return false;
    place();
    return true;
}

void BulletView::fireEvent(int /*dispatcherId*/, std::string_view type, int data) {
    if (type != core::BattleEvent::STATE_CHANGE)
        return;
    if (data == STATE_1_DIPLOYED) {
        appModel().sounds->addAndPlayRandom(artRules().getArray(card->type, ArtRules::ATTACK_SFX));
        bulletDisplayFactory();
    } else if (data == STATE_5_SHOOTING) {
        hitDisplayFactory();
    }
}

void BulletView::onDispose() {
    // The pictures go before the bullet itself takes its last state.
    if (shadow_)
        shadow_->dispose();
    if (clip_)
        clip_->dispose();
    Bullet::onDispose();
}

void BulletView::defaultBulletDisplayFactory() {
    const std::string& name = artRules().get(card->type, ArtRules::BULLET);
    if (name.empty() || ArtRules::isParticleBullet(name))
        return;
    clip_ = fieldView_.effectsContainer->add<MovieClip>(getTextures(fmt::format("bullets/{}/", name)), FLIGHT_FPS);
    FieldArt::centre(*clip_, FieldArt::SIZE);
    clip_->setRotation(rotation_);
    if (clip_->numFrames() > 1)
        clip_->play();

    if (!core::CardTypes::isSpell(card->type)) {
        shadow_ = fieldView_.shadowsContainer->add<Image>(getTexture("bullets/shadow"));
        shadow_->alignPivot();
        shadow_->setSize(FieldArt::SIZE, FieldArt::SIZE * CAMERA_ANGLE);
        shadow_->setAlpha(0.2);
    }
    place();
}

void BulletView::defaultHitDisplayFactory() {
    const std::string& name = artRules().get(card->type, ArtRules::HIT);
    if (name.empty())
        return;
    fieldView_.shake(artRules().getNumber(card->type, ArtRules::HIT_SHAKE));
    auto& hit = FieldArt::playOnce(*fieldView_.effectsContainer, "hits/" + name, HIT_FPS, {getSideX(), getSideY()});
    // A damage radius of 50 gives a picture 140 wide.
    FieldArt::centre(hit, card->bulletDamageArea * HIT_WIDTH_FACTOR);
    appModel().sounds->addAndPlayRandom(artRules().getArray(card->type, ArtRules::HIT_SFX));
}

// Height shifts only the clip; the shadow stays at ground level. Either may be null: both before
// deployment, and the shadow also for a spell.
void BulletView::place() {
    if (clip_)
        clip_->setPosition(getSideX(), getSideY() + z * CAMERA_ANGLE);
    if (shadow_)
        shadow_->setPosition(getSideX(), getSideY());
}

} // namespace client
