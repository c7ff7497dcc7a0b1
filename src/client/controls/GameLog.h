#pragma once

#include "client/controls/VornsLayout.h"

namespace client {

/// One line of the navigator's log strip: it pops up, rises and fades, sends "complete" and disposes itself.
class GameLog : public VornsLayout {
public:
    static constexpr double MOVING_DISTANCE = -120;
    /// From one line to the next.
    static constexpr double GAP = 80;

    GameLog(std::string text, Color color) : text_(std::move(text)), color_(color) {}

protected:
    void initialize() override;

private:
    std::string text_;
    Color color_;
};

} // namespace client
