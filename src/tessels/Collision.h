#pragma once

namespace tessels {

class Contacts;
class Tessel;

/// The narrow phase: each check writes into the contact whether two bodies touch, how deeply, and the normal from
/// the first towards the second.
class Collision {
public:
    using Method = void (Collision::*)(Contacts&, const Tessel&, const Tessel&);
    /// The check for two shape types. Two polygons are compared as circles of their `radius`.
    static const Method methods[2][2];

    void checkCC(Contacts& contact, const Tessel& a, const Tessel& b);
    void checkCP(Contacts& contact, const Tessel& circle, const Tessel& polygon);
    void checkPC(Contacts& contact, const Tessel& polygon, const Tessel& circle);

private:
    /// Measures the pair and answers whether their circles touch.
    bool check(const Tessel& a, const Tessel& b);

    double dx_ = 0;
    double dy_ = 0;
    double distance_ = 0;
    double radiuses_ = 0;
};

} // namespace tessels
