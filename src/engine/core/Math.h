#pragma once

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

/// Axes are x right, y up, z forward (left-handed). Lengths are metres and angles are degrees.
/// A positive turn about y is a turn to the right. Vectors start at zero and rotations at identity.
namespace tarnhill {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Unlike std::clamp, this is defined for low > high too: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// Narrows to int, stopping at its limits. A count read from a save can hold any number, so sums of them use this.
constexpr int SaturatedInt(long long value) {
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int AddSaturated(int a, int b) { return SaturatedInt(static_cast<long long>(a) + b); }

/// Blends from `a` to `b`, with `t` limited to 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
/// Where `value` lies between `a` and `b`, limited to 0..1.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
float SmoothStep(float from, float to, float t);
/// -1 for a negative value, else 1.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }
bool Approximately(float a, float b);
/// Halves go to the even neighbour.
int RoundToInt(float value);

/// Moves towards `target` by at most `step`, without passing it.
float MoveTowards(float from, float target, float step);
Vec3 MoveTowards(Vec3 from, Vec3 target, float step);
/// A critically damped approach that takes about `smoothTime` seconds; `velocity` is the caller's state.
float SmoothDamp(float from, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float from, float target, float& velocity, float smoothTime, float deltaTime);

/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
Vec3 Cross(Vec3 a, Vec3 b);
/// The zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// The vector with its height dropped.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// The unsigned angle between two directions, 0..180.
float Angle(Vec3 a, Vec3 b);
/// The compass heading of a direction, in [0, 360): 0 along +z, 90 along +x.
float Heading(Vec3 direction);
Vec3 HeadingDirection(float heading);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// Each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Inverse(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1});
Mat4 Inverse(const Mat4& matrix);
Vec3 TransformPoint(const Mat4& matrix, Vec3 point);
Vec3 TransformVector(const Mat4& matrix, Vec3 vector);

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

/// An axis-aligned box. It starts empty and grows through `Include`.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3{} : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3{} : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    bool Contains(Vec3 point) const;
    bool Overlaps(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.z <= o.max.z && o.min.z <= max.z && min.y <= o.max.y &&
               o.min.y <= max.y;
    }
    /// The box around this one after it has been transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace tarnhill
