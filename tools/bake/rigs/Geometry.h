#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::rigs {

inline constexpr float PI = std::numbers::pi_v<float>;

/// A point, a direction or a colour. A figure has x to its right, y ahead of it and z up.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vec3 operator*(Vec3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    bool operator==(const Vec3&) const = default;
};

inline float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(Vec3 v) {
    return std::sqrt(dot(v, v));
}

/// The zero vector stays as it is.
inline Vec3 normalized(Vec3 v) {
    const float size = length(v);
    return size > 0 ? v * (1 / size) : v;
}

template <typename T>
T mix(T from, T to, float share) {
    return from + (to - from) * share;
}

/// Rises softly from 0 at `low` to 1 at `high`.
inline float smoothstep(float low, float high, float value) {
    const float t = std::clamp((value - low) / (high - low), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

/// The Catmull-Rom curve from `b` to `c`.
template <typename T>
T spline(T a, T b, T c, T d, float t) {
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

/// An affine map, held as the images of the three axes and of the origin.
struct Transform {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin{};

    static Transform move(Vec3 by) { return {.origin = by}; }
    static Transform scale(Vec3 by) { return {{by.x, 0, 0}, {0, by.y, 0}, {0, 0, by.z}}; }

    /// Pitch (about x: the nose goes up), then roll (about y: the top goes right), then yaw (about z: to the left).
    static Transform turn(Vec3 degrees) {
        const Vec3 r = degrees * (PI / 180);
        const Vec3 s{std::sin(r.x), std::sin(r.y), std::sin(r.z)};
        const Vec3 c{std::cos(r.x), std::cos(r.y), std::cos(r.z)};
        return Transform{.x = {c.z, s.z, 0}, .y = {-s.z, c.z, 0}} * Transform{.x = {c.y, 0, -s.y}, .z = {s.y, 0, c.y}} *
               Transform{.y = {0, c.x, s.x}, .z = {0, -s.x, c.x}};
    }

    Vec3 direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 point(Vec3 p) const { return direction(p) + origin; }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {direction(inner.x), direction(inner.y), direction(inner.z), point(inner.origin)};
    }

    /// The map that keeps normals square to their surface and pointing out of it; it does not keep their length.
    Transform forNormals() const {
        const float sign = dot(x, cross(y, z)) < 0 ? -1.f : 1.f;
        return {cross(y, z) * sign, cross(z, x) * sign, cross(x, y) * sign};
    }
};

} // namespace bake::rigs
