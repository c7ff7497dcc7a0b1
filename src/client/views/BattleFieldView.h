#pragma once

#include "client/managers/net/ResponseSender.h"
#include "client/models/Shared.h"
#include "client/models/vo/BattleData.h"
#include "platform/display/Sprite.h"

namespace client {

class BattleAssets;
class FieldPacer;
class MapBuilder;

/// Draws the running battle and steps its simulation. Inside it everything is in field units, as the local side sees
/// the field; it is one target for touches.
class BattleFieldView : public Sprite {
public:
    /// More than any unit has; but one that is still being deployed shrugs it off.
    static constexpr double FATAL_HIT = 100;

    /// Fetches what every battle needs, the player's own cards and the likely map; then sends "complete".
    void initialize();
    /// Calls back when the files of a mode's map are loaded, as far as the server has them.
    void fetchMap(int mode, std::function<void()> callback);
    /// Fetches the art of both sides, starts the battle and sends "triggered". Needs "complete" to have been sent.
    void createPlaces(std::shared_ptr<BattleData> data);

    /// Brings the field, which trails the game's clock, up to it: for a message that stops the field.
    void catchUp();
    /// Creates the units and spells of a message at its moment; see `FieldPacer`.
    void summonUnits(const platform::ServerArray& units, double summonTime, bool noSummonTime = false);
    /// Strikes down the units that the server no longer lists under "keys".
    void updateUnits(const platform::ServerObject& unitData);
    /// The break after a touchdown, in which two wagons sweep the scoring side's units off the other half.
    void requestKillPioneers(int side);
    void shake(double power = 1, double speed = 0.7);
    /// Once the battle is over: see `BattleAssets::setAsideUnseen`.
    void setAsideUnseen();

    /// Between a point of the field, as the local side sees it, and the stage; the field is taken at its full size.
    Point fieldToStage(Point point) const;
    Point stageToField(Point point) const;

    /// Null until "complete".
    Ref<MapBuilder> mapBuilder;
    /// Null until `createPlaces`; still readable after the view is disposed.
    std::shared_ptr<BattleData> battleData;
    /// There from "triggered" on.
    std::optional<ResponseSender> responseSender;
    /// The layers above the map, from the bottom. Every child of `unitsContainer` is an `IElement`.
    const Ref<Sprite> shadowsContainer = make<Sprite>();
    const Ref<Sprite> unitsContainer = make<Sprite>();
    const Ref<Sprite> effectsContainer = make<Sprite>();
    const Ref<Sprite> guiImagesContainer = make<Sprite>();
    const Ref<Sprite> guiTextsContainer = make<Sprite>();
    /// Where the middle of the field rests on the stage.
    Point center;

protected:
    DisplayObject* hitTestContent(Point) override { return this; }
    void onDispose() override;

private:
    void start();
    void followStage();
    void step();
    void crossField(int colorIndex, Point from, double toX);

    Ref<BattleAssets> assets_;
    std::shared_ptr<FieldPacer> pacer_;
    /// The field's state as the units last heard it.
    int announcedState_ = core::BattleField::STATE_2_STARTED;
    Handle shaking_;
};

} // namespace client
