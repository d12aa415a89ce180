#pragma once

#include <array>

#include "content/figures/FigureLook.h"
#include "engine/core/Component.h"

namespace tarnhill {

/// How a figure holds itself. Angles are degrees; pairs are left, then right.
struct Posture {
    Vec3 shift;  ///< Of the hips, from where they are when standing.
    float turn = 0;
    float lean = 0;  ///< Forwards, from the hips.
    float nod = 0;
    float glance = 0;
    Vec2 armSwing;  ///< Forwards.
    Vec2 armSpread{6, 6};
    Vec2 armTwist;  ///< Outwards, about the upper arm.
    Vec2 elbow{10, 10};
    Vec2 legSwing;  ///< Forwards.
    Vec2 knee;
};

/// A jointed person who stands on its object's origin and faces along its forward axis.
class Figure : public Component {
public:
    /// Close-ups get rounder shapes and a fuller face; a crowd member has about a third of the triangles.
    enum class Detail { Crowd, CloseUp };

    /// Builds the body under `root`, as one child whose descendants carry the renderers.
    static Figure& Build(SceneObject& root, const FigureLook& look, Detail detail = Detail::CloseUp);

    void Strike(const Posture& posture);
    /// For something to hold; its up axis runs from the hand to the elbow.
    SceneObject& RightHand() const { return *rightHand; }

private:
    using Pair = std::array<Ref<SceneObject>, 2>;

    Ref<SceneObject> hips, torso, head, rightHand;
    Pair arms, forearms, thighs, shins;
};

}  // namespace tarnhill
