/*
 * Shows a running battle: it loads the art, builds the layers, steps the simulation each frame and
 * turns server messages into units, deaths and sweeps. `initialize` comes first, and its
 * completion event must precede `createPlaces`, whose fetch ends in `start`. From then on `step`
 * drives the field through the pacer, which summons also pass through. `center` is the resting
 * position shared by the layout, the shake and the coordinate conversions.
 */
#include "client/views/BattleFieldView.h"

#include "base/Numbers.h"
#include "base/Trace.h"
#include "client/controls/battle/BattleFooter.h"
#include "client/managers/SoundManager.h"
#include "client/managers/TimeManager.h"
#include "client/models/AppModel.h"
#include "client/views/ArtRules.h"
#include "client/views/BattleAssets.h"
#include "client/views/FieldArt.h"
#include "client/views/FieldPacer.h"
#include "client/views/MapBuilder.h"
#include "client/views/units/UnitView.h"
#include "client/views/units/elements/ImageElement.h"
#include "client/views/weapons/BulletView.h"
#include "core/battle/units/Card.h"
#include "core/constants/CardTypes.h"
#include "core/events/BattleEvent.h"
#include "platform/display/Primer.h"
#include "platform/display/Stage.h"

#include <utility>

namespace client {
namespace {

using core::BattleField;

constexpr Point MIDDLE{BattleField::WIDTH / 2, BattleField::HEIGHT / 2};

/// The last offset brings the field back to rest.
constexpr std::array<Point, 37> SHAKE_OFFSETS{{
    {-3.875, -8.75}, {5.875, 7.75},   {-8.25, -3.875}, {-2.875, -8.75},  {-4, 7.375},     {7.25, 4.125},
    {-7.125, 3.25},  {9.125, -1.875}, {-5.25, -0.375}, {-7.75, -1.5},    {7.5, -1.625},   {6.375, 3.625},
    {-6.25, 2.375},  {4, -4.125},     {-5.625, -2},    {-4.5, -1.125},   {2.5, -4.5},     {0.875, 5.75},
    {-3.875, -2.5},  {2.625, -4.375}, {-2.25, -3.125}, {-3.375, -1.375}, {2.625, -3.625}, {0.25, 3.75},
    {0.25, 3},       {3.875, 0.5},    {-1.875, 2.25},  {-2.25, 0.125},   {-1.875, 1.5},   {-1.375, 0.25},
    {1.25, 2.75},    {2.5, 0.125},    {-1, 1.25},      {0.375, -0.5},    {0.375, -0.5},   {1.5, 0.5},
    {0, 0},
}};

/// The way of a wagon that sweeps the field after a touchdown.
struct Sweep {
    Point from;
    // Only x changes on the way; the wagon keeps the y of its starting point.
    double toX;
};

/// By the colour index of the side that conceded.
constexpr std::array<std::array<Sweep, 2>, 2> SWEEPS{{
    {{{{-600, MIDDLE.y + 200}, 1100}, {{-400, MIDDLE.y + 420}, 1300}}},
    {{{{1100, MIDDLE.y - 200}, -600}, {{1300, MIDDLE.y - 480}, -400}}},
}};
/// The wagons are half-way across when the units go.
constexpr double SWEEP_LEAD_MILLIS = 500;

// Health becomes -1 when the message has no "h", which keeps an absent value apart from a real 0.
core::SummonRecord readSummon(const ServerObject& unit) {
    return {.id = unit.getInt("i"),
            .type = unit.getInt("t"),
            .level = unit.getInt("l"),
            .side = unit.getInt("s"),
            .x = unit.getDouble("x"),
            .y = unit.getDouble("y"),
            .health = unit.containsKey("h") ? unit.getDouble("h") : -1};
}

/// What belongs to no unit is as deep as it stands.
double depthOf(const DisplayObject& child) {
    // An element whose unit is gone, or that never had one, falls back to its own y.
    const auto* element = dynamic_cast<const IElement*>(&child);
    const auto unit = element ? element->unit.lock() : nullptr;
    return unit ? unit->getSideY() : child.y();
}

} // namespace

void BattleFieldView::initialize() {
    assets_ = make<BattleAssets>(add<platform::Primer>());
    // The callback may run before this call returns, so listeners for completion must be attached
    // before `initialize`.
    assets_->fetchCommon([this] {
        mapBuilder = make<MapBuilder>();
        dispatch(Event::COMPLETE);
    });
}

void BattleFieldView::fetchMap(int mode, std::function<void()> callback) {
    assets_->fetchMap(mode, std::move(callback));
}

void BattleFieldView::createPlaces(std::shared_ptr<BattleData> data) {
    battleData = std::move(data);
    // The battle starts only once the figures are loaded; `start` may therefore run inside this
    // call.
    assets_->fetchFigures(*battleData, [this] { start(); });
}

void BattleFieldView::setAsideUnseen() {
    assets_->setAsideUnseen();
}

void BattleFieldView::start() {
    BattleField& field = *battleData->battleField;
    // The builder exists only after the common assets have arrived.
    mapBuilder->init(*field.field->json);
    addChild(mapBuilder);
    for (const auto& layer :
         {shadowsContainer, unitsContainer, effectsContainer, guiImagesContainer, guiTextsContainer})
        addChild(layer);

    // With the pivot in the middle of the field, `setPosition` places that middle and scaling
    // leaves it where it is.
    setPivot(MIDDLE.x, MIDDLE.y);
    followStage();
    stage()->on(Event::RESIZE, this, &BattleFieldView::followStage);
    // The screen zooms in from here.
    setY(center.y - 50);
    setScale(0.85);

    field.state = BattleField::STATE_2_STARTED;
    responseSender.emplace(*battleData);
    // Must exist before `summonUnits` below, which drops every summon while there is no pacer.
    pacer_ = std::make_shared<FieldPacer>(field);
    timeManager().on(Event::UPDATE, this, &BattleFieldView::step);
    // These units already stand on the field when the battle is joined, so they are placed without
    // a summoning phase.
    summonUnits(battleData->sfsData.getArray("units"), battleData->sfsData.getDouble("now"), true);
    dispatch(Event::TRIGGERED);
}

void BattleFieldView::followStage() {
    // The middle lies above that of the stage, which leaves room for the footer. A running shake
    // reads `center` anew each frame and so follows a resize.
    center = {stageWidth() / 2, (stageHeight() - BattleFooter::HEIGHT / 2 - 100) / 2};
    setPosition(center);
}

void BattleFieldView::step() {
    BattleField& field = *battleData->battleField;
    // The field is normally played `TRAIL` milliseconds behind the clock; `catchUp` closes that
    // gap when needed.
    pacer_->advanceTo(timeManager().millis() - FieldPacer::TRAIL);
    // The field itself announces neither the break after a touchdown nor the end, and units would walk on the spot.
    if (std::exchange(announcedState_, field.state) != field.state)
        field.fireEvent(0, core::BattleEvent::PAUSE, field.state);
    // Sorted after the field has advanced, so the drawing order matches the positions of this
    // frame.
    unitsContainer->sortChildren(depthOf);
}

void BattleFieldView::catchUp() {
    // Half a step is added so that the field ends at the step nearest to the present, not at the
    // one before it.
    pacer_->advanceTo(timeManager().millis() + BattleField::DELTA_TIME / 2);
}

void BattleFieldView::summonUnits(const ServerArray& units, double summonTime, bool noSummonTime) {
    if (!pacer_) {
        base::trace("A summon came before the map was drawn");
        return;
    }
    std::vector<core::SummonRecord> records;
    for (const ServerValue& unit : units)
        records.push_back(readSummon(unit.asObject()));

    const auto makeUnit = [this](core::Placement placement) {
        const auto unit = make<UnitView>(*this, std::move(placement));
        base::trace("Side {} summons card {}", unit->side, unit->card->type);
        appModel().sounds->addAndPlayRandom(artRules().getArray(unit->card->type, ArtRules::SUMMON_SFX),
                                            SoundManager::CATE_SFX, SoundManager::SINGLE_BYPASS_THIS);
        return unit;
    };
    // Both the server's summon time and the local clock are handed over, along with the factories
    // by which the pacer creates views for units and spells.
    pacer_->summon(std::move(records), summonTime, timeManager().millis(),
                   {.noSummonTime = noSummonTime, .makeUnit = makeUnit, .makeSpell = BulletView::factory(*this)});
}

void BattleFieldView::updateUnits(const ServerObject& unitData) {
    // The message lists the ids still alive; a unit of the field that is not among them gets a
    // fatal hit after a delay.
    const std::vector<int> living = unitData.getArray("keys").ints();
    for (core::Unit& unit : battleData->battleField->units.values())
        // The field is a few steps behind the server, and mostly the unit falls there by itself.
        if (std::ranges::find(living, unit.id) == living.end())
            unit.after(std::chrono::milliseconds(2 * FieldPacer::TRAIL), [&unit] { unit.hit(FATAL_HIT); });
}

void BattleFieldView::requestKillPioneers(int side) {
    // Brings `field.now` up to the present first, since the wait below is measured from it.
    catchUp();
    BattleField& field = *battleData->battleField;
    // Past the started state nothing is cleared and no wagon is sent.
    if (field.state > BattleField::STATE_2_STARTED)
        return;
    field.requestKillPioneers(side);
    // The wagons need one second to cross, so they leave 500 ms before the reset. If the reset is
    // 2000 ms away, they start after 1500.
    const std::chrono::duration<double, std::milli> wait(field.resetTime - field.now - SWEEP_LEAD_MILLIS);
    // The index is flipped between 0 and 1, because the sweeps are listed by the side that
    // conceded and not by the one passed in.
    after(wait, [this, colorIndex = 1 - field.getColorIndex(side)] {
        for (const Sweep& sweep : SWEEPS[colorIndex])
            crossField(colorIndex, sweep.from, sweep.toX);
    });
}

void BattleFieldView::crossField(int colorIndex, Point from, double toX) {
    constexpr int WAGON = core::CardTypes::C201;
    // The empty unit reference makes `depthOf` use the wagon's own y, so it is sorted among the
    // units it passes.
    const auto wagon =
        unitsContainer->add<ImageElement>(Weak<core::Unit>(), getTexture(fmt::format("{}/{}/base", WAGON, colorIndex)));
    FieldArt::stand(*wagon, artRules().getInt(WAGON, ArtRules::PIVOT_Y));
    wagon->setPosition(from);
    tween(*wagon, 1s).to(Prop::x, toX).onComplete([&wagon = *wagon] { wagon.dispose(); });
    playSound("car-passing-by");
}

void BattleFieldView::shake(double power, double speed) {
    // Zero power returns before the cancel below, so a shake already running goes on.
    if (power == 0)
        return;
    // Two shakes at once would overwrite each other's position, so the newer one replaces the
    // older.
    shaking_.cancel();
    shaking_ = everyFrame([this, power, speed, index = 0.0](double) mutable {
        // Offsets are taken from `center` and do not add up. The index grows by `speed` per frame:
        // 1 plays the 37 offsets in 37 frames, 0.5 takes 74.
        const Point offset = SHAKE_OFFSETS.at(base::toInt(index));
        setPosition(center.x + offset.x * power, center.y + offset.y * power);
        index += speed;
        if (index >= SHAKE_OFFSETS.size())
            shaking_.cancel();
    });
}

Point BattleFieldView::fieldToStage(Point point) const {
    // A pure shift that puts the field's middle on `center`; scale and shake are not included.
    // `stageToField` is its exact inverse.
    return point - MIDDLE + center;
}

Point BattleFieldView::stageToField(Point point) const {
    return point - center + MIDDLE;
}

void BattleFieldView::onDispose() {
    // Pending fetches are dropped first, as their callbacks use this view. Both members are tested
    // because the view may go before `initialize` or `createPlaces` has set them.
    if (assets_)
        assets_->dispose();
    if (battleData)
        battleData->battleField->dispose();
    // The view is kept for its record; its pictures are not.
    mapBuilder.reset();
    Sprite::onDispose();
}

} // namespace client
