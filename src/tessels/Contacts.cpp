/*
 * Runs the check that fits the two shape types, then moves the bodies apart along the normal that
 * it found. `positionalCorrection` therefore needs a `solve` that found a touch.
 */
#include "tessels/Contacts.h"

#include "tessels/Tessel.h"

#include <algorithm>

namespace tessels {

void Contacts::solve() {
    (collision.*Collision::methods[a->shape.type][b->shape.type])(*this, *a, *b);
}

void Contacts::positionalCorrection() const {
    // With penetration 1.1 and both inverse masses 1, k is 1.0 / 2 * 0.7 = 0.35, and each body
    // moves 0.35. At least one inverse mass must not be 0, or this divides by zero.
    const double k = std::max(penetration - CMath::PENETRATION_ALLOWANCE, 0.0) / (a->invMass + b->invMass) *
                     CMath::PENETRATION_CORRETION;
    a->setPosition(a->x - normalX * a->invMass * k, a->y - normalY * a->invMass * k, Tessel::NaN);
    b->setPosition(b->x + normalX * b->invMass * k, b->y + normalY * b->invMass * k, Tessel::NaN);
}

} // namespace tessels
