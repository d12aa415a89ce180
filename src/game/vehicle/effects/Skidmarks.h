#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace tarnhill {

class Rigidbody;
class WheelCollider;

/// Draws tyre marks into the mesh of the renderer on its object. The oldest give way to new ones.
class Skidmarks : public Component {
public:
    static constexpr int kNoMark = -1;

    int maxMarks = 1024;
    float markWidth = 0.275f;
    float groundOffset = 0.02f;

    /// The wheels to record; without this call, every wheel of the scene.
    void SetWheels(const std::vector<WheelCollider*>& wheels);
    /// Adds a point to the line that ends at mark `lastIndex`, or starts a line. Gives the point's number.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);

private:
    struct markSection {
        Vec3 pos, normal;
        Vec3 posl, posr;  ///< The edges.
        Vec4 tangent;     ///< Across the mark to its left edge, and 1; the drawn mesh takes none.
        float intensity = 0;
        int lastIndex = 0;
    };

    void OnCreate() override;
    void OnStart() override { Owner().SetPosition({}); }
    void OnLateFrame() override;
    void RebuildMesh();

    std::vector<markSection> skidmarks;  ///< A ring: mark n is at n modulo `maxMarks`.
    int numMarks = 0;
    bool updated = false;
    bool skidmake = false;  ///< The wheels have their recorders.
    std::optional<std::vector<Ref<WheelCollider>>> _wheels;
};

/// On a wheel collider's object: adds marks while the wheel slides sideways.
class WheelSkidmarks : public Component {
public:
    float startSlipValue = 0.4f;
    Ref<Skidmarks> skidmarks;  ///< While unset, the scene's drawer is taken.

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<Rigidbody> skidCaller;
    Ref<WheelCollider> wheel_col;
    int lastSkidmark = Skidmarks::kNoMark;
};

}  // namespace tarnhill
