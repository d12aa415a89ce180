#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace tarnhill {

/// A lamp that lights its surroundings, without shadows. Only the few nearest to the camera count, and each is
/// costly: street lamps are better served by halos and additive pools. The sun belongs to `Lighting`.
class Light : public Component {
public:
    enum class Kind { Spot, Point };

    Kind kind = Kind::Spot;  ///< A spot shines along its object's forward axis.
    Color color = kWhite;
    float intensity = 1;
    float range = 20;
    float spotAngle = 60;  ///< The whole width of the cone.

    /// The active and enabled lights.
    static const std::vector<Light*>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarnhill
