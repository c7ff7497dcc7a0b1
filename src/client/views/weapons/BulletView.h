#pragma once

#include "client/models/Shared.h"
#include "core/battle/Summoning.h"
#include "core/battle/bullets/Bullet.h"

namespace platform {
class MovieClip;
}

namespace client {

class BattleFieldView;

/// A shot or a spell of the simulation that draws its flight and its hit into the field view's layers.
class BulletView : public core::Bullet {
public:
    BulletView(BattleFieldView& fieldView, core::Placement placement, const core::Point3& target)
        : Bullet(std::move(placement), target), fieldView_(fieldView) {}

    static core::BulletFactory factory(BattleFieldView& fieldView);

    bool setPosition(double toX, double toY, double toZ, bool forced = false) override;
    void fireEvent(int dispatcherId, std::string_view type, int data) override;

    std::function<void()> bulletDisplayFactory = [this] { defaultBulletDisplayFactory(); };
    std::function<void()> hitDisplayFactory = [this] { defaultHitDisplayFactory(); };

protected:
    void setUp() override;
    void onDispose() override;

private:
    void defaultBulletDisplayFactory();
    void defaultHitDisplayFactory();
    void place();

    BattleFieldView& fieldView_;
    /// Of the path on the screen: 0 is up, and it grows clockwise.
    double rotation_ = 0;
    Ref<MovieClip> clip_;
    Ref<Image> shadow_;
};

} // namespace client
