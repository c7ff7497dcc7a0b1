#pragma once

#include "client/models/Shared.h"

namespace client {

/// A won amount on its way to a counter: the number and the icon, on either side of the origin.
class AchievedItem : public Sprite {
public:
    AchievedItem(Texture texture, int count, double size = 130, std::string_view prefix = "");

protected:
    void setUp() override;

private:
    Texture texture_;
    std::string text_;
    double size_;
};

} // namespace client
