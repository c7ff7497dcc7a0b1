#pragma once

#include "client/views/units/elements/UnitBody.h"

namespace client {

class BattleFieldView;

/// A unit's body and its shadow, which lie in two layers of the field and move as one.
class UnitFigure : public base::Object {
public:
    UnitFigure(BattleFieldView& fieldView, core::Unit& unit);

    /// The feet on the ground, and the body's place, which is higher for a flyer.
    void place(Point ground, Point body);
    /// The body beams down after `delay` and flickers until `settle`.
    void enter(Seconds delay, std::function<void()> onLanded);
    /// Ends the entrance wherever it stands, and pauses the body.
    void settle();
    /// Stops everything for a pause of the field: full size, unmirrored until the next turn, and still.
    void freeze();

    /// Turns to an angle that is 0 up the screen and grows to the left.
    void turn(std::string_view anim, double angle);
    /// Changes the frames only; a mirrored figure stays so.
    void updateTexture(std::string_view anim, std::string_view dir);
    void play();
    void pause();
    void rewind();

    /// Tints and squashes the body for a moment. Each hit ends its own moment, so a second hit soon after the first
    /// is seen only until the first one's end.
    void flinch(Color tint);

protected:
    void onDispose() override;

private:
    /// The horizontal scale of body and shadow, negative when mirrored.
    double across() const;
    void restoreScale();

    Ref<UnitBody> body_;
    Ref<UnitMC> shadow_;
    Point bodyPoint_;
    double bodyScale_ = 1;
    bool mirrored_ = false;
};

} // namespace client
