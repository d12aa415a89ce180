/*
 * Implements the game's vector, angle, rotation and box arithmetic on top of glm, under the axis
 * and degree conventions of the header. Degenerate input is mostly given a defined result rather
 * than NaN: `Normalized` turns a vector too short to have a direction into zero, and `AngleAxis`
 * and `LookRotation` test for that zero. Angle functions build on `Repeat` and `DeltaAngle`, so
 * that they go the short way round. The functions keep no state; damping leaves its velocity with
 * the caller.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace tarnhill {
namespace {

constexpr float kTiny = 1e-6f;

// Solves the critically damped spring exactly for the step, so with a fixed target two half steps
// match one whole step but for rounding. From 0 to 10 at rest, with `smoothTime` 1 and `deltaTime`
// 0.5, omega is 2, offset and drift are both -10, and the result is 10 - 20 * 0.368 = 2.64.
template <class T>
T SmoothDampValue(T from, T target, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = from - target;
    const T drift = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - drift * omega) * decay;
    return target + (offset + drift) * decay;
}

}  // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

// The tolerance grows with the larger value: 0.001 at 1000. Near zero it stops shrinking at 1e-12.
bool Approximately(float a, float b) { return std::abs(a - b) <= kTiny * std::max({std::abs(a), std::abs(b), kTiny}); }

int RoundToInt(float value) {
    // The largest float below 2^31; converting anything greater to int is undefined. NaN would
    // pass through `Clamp`, so it is tested first.
    constexpr float kLargestInt = 2147483520.f;
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(Clamp(value, -kLargestInt, kLargestInt)));
}

float MoveTowards(float from, float target, float step) {
    return std::abs(target - from) <= step ? target : from + Sign(target - from) * step;
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float step) {
    const float distance = Distance(from, target);
    // The test for zero distance matters when `step` is negative, where the first test fails and
    // the division would give NaN.
    return distance <= step || distance == 0 ? target : from + (target - from) * (step / distance);
}

float SmoothDamp(float from, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDampValue(from, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return SmoothDampValue(from, target, velocity, smoothTime, deltaTime);
}

float SmoothDampAngle(float from, float target, float& velocity, float smoothTime, float deltaTime) {
    // Aims at the equivalent of `target` nearest to `from`: from 350 to 10 it heads for 370. The
    // result isn't wrapped.
    return SmoothDamp(from, from + DeltaAngle(from, target), velocity, smoothTime, deltaTime);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can bring a tiny negative value up to `length` itself, which counts as 0. A zero
    // `length` gives NaN above and so 0 here.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > kTiny ? v / length : Vec2{};
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kTiny ? v / length : Vec3{};
}

// Both arguments scale with the lengths, so the vectors needn't be unit length, and small angles
// stay accurate where an arc cosine would lose them.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg; }

float Heading(Vec3 direction) { return Repeat(std::atan2(direction.x, direction.z) * kRadToDeg, 360); }

Vec3 HeadingDirection(float heading) { return {std::sin(heading * kDegToRad), 0, std::cos(heading * kDegToRad)}; }

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Undoes `Euler`, whose forward axis has y = -sin(pitch). Pitch is found within -90..90, so a
    // pitch of 100 comes back as (80, 180, 180).
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Looking straight up or down, yaw and roll are one turn; it is given as yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};
    const Vec3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{} ? Quat{} : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    Vec3 right = Normalized(Cross(up, forward));
    // `up` lies along `forward` here. For a view straight up or down the substitute keeps right at
    // +x, as pitching from +z would.
    if (right == Vec3{}) right = Normalized(Cross(std::abs(forward.y) > 0.9f ? -forward.y * kForward : kUp, forward));
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// A quaternion and its negative are the same rotation, hence the absolute value. Rounding can push
// the dot product past 1, where the arc cosine is NaN.
float Angle(Quat a, Quat b) { return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)) * kRadToDeg; }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) { return glm::inverse(matrix); }

Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return TransformVector(matrix, point) + Vec3(matrix[3]); }

Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix[0]) * vector.x + Vec3(matrix[1]) * vector.y + Vec3(matrix[2]) * vector.z;
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool Bounds::Contains(Vec3 point) const { return Overlaps({point, point}); }

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box reports a zero center and size, so without this it would become a point at the
    // matrix's translation.
    if (IsEmpty()) return {};
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 half = Extents();
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace tarnhill
