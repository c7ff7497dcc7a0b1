#pragma once

#include "core/battle/GameObject.h"
#include "tessels/Shape.h"

namespace tessels {

/// A battle object that takes up room.
class Tessel : public core::GameObject {
public:
    using GameObject::GameObject;

    /// Takes the outline and the mass that it encloses.
    void setShape(Shape outline) {
        shape = std::move(outline);
        shape.tessel = this;
        shape.initialize();
    }
    void setMass(double value) {
        mass = value;
        invMass = value != 0 ? 1 / value : 0;
    }
    /// Nothing pushes the body from now on.
    void setStatic() { setMass(0); }

    Shape shape;
    double mass = 0;
    /// 0 for a body that cannot be pushed.
    double invMass = 0;
};

} // namespace tessels
