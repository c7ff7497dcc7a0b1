#pragma once

#include "base/Object.h"
#include "tessels/Contacts.h"

#include <vector>

namespace tessels {

class Shape;

/// A world of bodies. It knows no velocities: the owner moves the bodies, and `step` undoes their overlaps.
class Tessels2d {
public:
    Tessel& add(base::Ref<Tessel> body);
    /// The other bodies keep their order.
    void remove(const Tessel& body);

    /// Tests all pairs where they stand, then corrects the touching ones, one after another.
    void step();

    /// In the order in which they were added.
    std::vector<base::Ref<Tessel>> tessels;
    /// What the last step found. Its storage is the pool of the next, so a warm world allocates nothing.
    std::vector<Contacts> contacts;

private:
    /// What the search for pairs reads of a body, packed closely.
    struct Outline {
        double x;
        double y;
        double radius;
        /// Null for a circle.
        const Shape* polygon;
        bool isStatic;
    };

    static bool surelyApart(const Outline& a, const Outline& b);
    void findContacts();
    Contacts& contactsInstatiate(Tessel& a, Tessel& b);
    /// Gives the newest contact back to the pool.
    void contactsDispose();

    std::vector<Outline> outlines_;
};

} // namespace tessels
