/*
 * Previews a card with parts that `setUp` makes once and `setType` refills for each new type.
 * `setType` also stores the summon time by which `summon` times its fade, so the order is `setUp`,
 * `setType`, `summon`.
 */
#include "client/views/units/CardPlaceHolder.h"

#include "client/controls/texts/ShadowLabel.h"
#include "client/models/vo/BattleData.h"
#include "client/views/FieldArt.h"
#include "client/views/units/elements/UnitBody.h"
#include "core/Player.h"
#include "core/battle/units/Card.h"
#include "core/constants/CardTypes.h"
#include "core/scripts/ScriptEngine.h"

#include <utility>

namespace client {
namespace {

constexpr double TEXT_WIDTH = 500;
constexpr double MARKER_SIZE = 48;

Ref<ShadowLabel> addText(Sprite& parent, double fontSize, double y) {
    const auto label = parent.add<ShadowLabel>(ShadowLabel::Options{.align = TextAlign::Center, .fontSize = fontSize});
    label->setWidth(TEXT_WIDTH);
    // The text is centred in its box, so a box from -250 to 250 centres it on the origin.
    label->setPosition(-TEXT_WIDTH / 2, y);
    return label;
}

} // namespace

void CardPlaceHolder::setUp() {
    Sprite::setUp();
    setTouchable(false);
    zone_ = add<Image>();
    zone_->setAlpha(0.5);
    previews_ = add<Sprite>();
    previews_->setAlpha(0.3);
    title_ = addText(*this, 1, -250);
    level_ = addText(*this, 0.8, -180);
    level_->setHeight(100);
}

void CardPlaceHolder::setType(int type) {
    // Repeated calls with the same type, as during a drag, cost nothing. The type starts at 0, so
    // a first call with 0 changes nothing either.
    if (std::exchange(type_, type) == type)
        return;
    // The player's own card, whatever level a friendly battle gives the deck's; the deck's stands in for one that
    // the player does not hold.
    const auto owned = player().cards.get(type);
    const core::Card& card = owned ? *owned : latestBattle()->getAlliseDeck().at(type);
    // The rules are asked with the level too, although a summon itself waits for the type's time.
    summonTime_ =
        std::chrono::milliseconds(core::ScriptEngine::getInt(core::ScriptEngine::T04_SUMMON_TIME, type, card.level));
    title_->setText(loc(fmt::format("card_title_{}", type)));
    level_->setText(loc("level_label", {card.level}));
    showZone(card);
    showFigures(card);
}

void CardPlaceHolder::summon() {
    zone_->setVisible(false);
    title_->setVisible(false);
    level_->setVisible(false);
    // The fade starts half a second before the summon time: with 1000 ms it runs from 0.5 s to 0.7
    // s. Shorter times start it at once, as the delay must not be negative.
    tween(*previews_, 0.2s).delay(std::max<Seconds>(0s, summonTime_ - 0.5s)).to(Prop::alpha, 0).onComplete([this] {
        dispose();
    });
}

void CardPlaceHolder::showZone(const core::Card& card) {
    const bool isSpell = core::CardTypes::isSpell(card.type);
    // A card that cannot move acts only within its range, so that is shown; a moving one gets just
    // a small marker.
    const bool showsReach = isSpell || card.speed == 0;
    zone_->setTexture(getTexture(showsReach ? "map/damage-range" : "theme/radio-selected-disabled-icon"));
    // The image still has the size of the previous texture, and the pivot must be aligned to the
    // new one before the zone is sized.
    zone_->readjustSize();
    zone_->alignPivot();
    // Both values are radii: a range of 300 makes the zone 600 wide, flattened by the camera's
    // angle.
    const double reach = 2 * (isSpell ? card.bulletDamageArea : card.bulletRangeMax);
    if (showsReach)
        zone_->setSize(reach, reach * core::BattleField::CAMERA_ANGLE);
    else
        zone_->setSize(MARKER_SIZE, MARKER_SIZE);
}

void CardPlaceHolder::showFigures(const core::Card& card) {
    // Before the check for spells, or the figures of the previous card would stay under a spell.
    previews_->disposeChildren();
    if (core::CardTypes::isSpell(card.type))
        return;
    for (int i = 0; i < card.quantity; ++i) {
        // No unit stands behind a preview, hence the empty reference.
        const auto body = previews_->add<UnitBody>(Weak<core::Unit>(), card.type, 0);
        FieldArt::stand(*body);
        body->setPosition(core::CoreUtils::getXPosition(card.quantity, i, 0),
                          core::CoreUtils::getYPosition(card.quantity, i, 0));
    }
}

} // namespace client
