#pragma once

#include "client/views/units/BaseUnit.h"

namespace client {

class BattleParticleSystem;
class CountdownIcon;
class HealthBar;
class UnitFigure;

/// A unit of the simulation that draws what happens to it into the field view's layers.
class UnitView : public BaseUnit {
public:
    using BaseUnit::BaseUnit;

    bool setState(int newState) override;
    bool setPosition(double toX, double toY, double toZ, bool forced = false) override;
    double setHealth(double value) override;
    double estimateAngle(double toX, double toY) override;
    void attack(core::Unit& enemy) override;

    /// A ring that closes in on the unit that has scored a touchdown.
    void showWinnerFocus();

    /// Shows a shot at the muzzle; the angle is 0 up the screen and grows to the left.
    std::function<void(Point muzzle, double angle)> fireDisplayFactory = [this](Point muzzle, double angle) {
        defaultFireDisplayFactory(muzzle, angle);
    };

protected:
    void setUp() override;
    void onDispose() override;

private:
    struct MuzzleShot {
        Point muzzle;
        double scale = 1;
        double rotation = 0;
    };

    void showDeployIcon(Seconds delay);
    void showSummonEffect();
    void showDeath();
    void rest(int previousState);
    void createHealthBar();
    void placeHealthBar();
    void defaultFireDisplayFactory(Point muzzle, double angle);
    void emit(Ref<BattleParticleSystem>& effect, const std::string& config, const std::string& texture,
              const MuzzleShot& shot);
    void battleField_pauseHandler(const Event& event);

    /// Null while the simulation's set-up runs.
    Ref<UnitFigure> figure_;
    Ref<HealthBar> healthBar_;
    Ref<CountdownIcon> deployIcon_;
    /// Made at the first shot and used again for the others.
    Ref<BattleParticleSystem> flame_;
    Ref<BattleParticleSystem> smoke_;
    Ref<BattleParticleSystem> particleBullet_;
};

} // namespace client
