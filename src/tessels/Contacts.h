#pragma once

#include "tessels/Collision.h"

namespace tessels {

/// One tested pair of bodies, `a` before `b` in their world.
class Contacts {
public:
    /// Finds out whether and how the two touch.
    void solve();
    /// Pushes the two apart from where they stand now, the lighter one further.
    void positionalCorrection() const;

    Tessel* a = nullptr;
    Tessel* b = nullptr;
    /// From `a` towards `b`.
    double normalX = 0;
    double normalY = 0;
    double penetration = 0;
    /// 1 when the two touch, else 0.
    int count = 0;
    Collision collision;
};

} // namespace tessels
