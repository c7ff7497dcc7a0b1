#include "tessels/Tessels2d.h"

#include "tessels/Tessel.h"

#include <algorithm>

namespace tessels {
namespace {

bool isClearOfAFace(const Shape& polygon, double x, double y, double radius) {
    for (int face = 0; face < polygon.vertexCount; ++face)
        if (polygon.separation(face, x, y) > radius)
            return true;
    return false;
}

} // namespace

Tessel& Tessels2d::add(base::Ref<Tessel> body) {
    return *tessels.emplace_back(std::move(body));
}

void Tessels2d::remove(const Tessel& body) {
    const auto found = std::ranges::find(tessels, &body, &base::Ref<Tessel>::get);
    if (found != tessels.end())
        tessels.erase(found);
}

void Tessels2d::step() {
    findContacts();
    for (const Contacts& contact : contacts)
        contact.positionalCorrection();
}

/// Spares most pairs the narrow phase. It may only say yes where that would find nothing, rounding included: a
/// distance is never below one of its components, and the faces are tested with the very same numbers, since no
/// shape is ever turned.
inline bool Tessels2d::surelyApart(const Outline& a, const Outline& b) {
    if (a.polygon && !b.polygon)
        return isClearOfAFace(*a.polygon, b.x - a.x, b.y - a.y, b.radius);
    if (b.polygon && !a.polygon)
        return false;
    return std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) > a.radius + b.radius;
}

void Tessels2d::findContacts() {
    contacts.clear();
    outlines_.clear();
    for (const auto& body : tessels) {
        const Shape* polygon = body->shape.type == Shape::TYPE_POLY ? &body->shape : nullptr;
        outlines_.push_back({body->x, body->y, body->shape.radius, polygon, body->invMass == 0});
    }

    const std::size_t count = outlines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Outline first = outlines_[i];
        for (std::size_t j = i + 1; j < count; ++j) {
            const Outline& second = outlines_[j];
            if ((first.isStatic && second.isStatic) || surelyApart(first, second))
                continue;
            Contacts& contact = contactsInstatiate(*tessels[i], *tessels[j]);
            contact.solve();
            if (contact.count == 0)
                contactsDispose();
        }
    }
}

Contacts& Tessels2d::contactsInstatiate(Tessel& a, Tessel& b) {
    return contacts.emplace_back(Contacts{.a = &a, .b = &b});
}

void Tessels2d::contactsDispose() {
    contacts.pop_back();
}

} // namespace tessels
