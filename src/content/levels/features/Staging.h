#pragma once

#include <functional>

#include "content/levels/Features.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Material.h"

namespace tarnhill {

class Animator;
class MeshBuilder;

/// What the features share for laying things along the route and setting them in motion.
namespace Features {

/// A part of the route, by distances along it.
struct RouteSpan {
    float from = 0, to = 0;

    /// Reads a feature's "from" and "to".
    static RouteSpan Read(const Course& course, const AssetField& feature);
    float Length() const { return to - from; }
};

/// The way that a feature's "from" lies on, and the part of it up to its "to".
struct RoadSpan : WaySpan {
    const City::Way* way = nullptr;

    static RoadSpan Read(const Course& course, const AssetField& feature);
};

/// The route's line over `span`, `offset` metres to its right.
std::vector<Vec3> PointsAlong(const Course& course, RouteSpan span, float offset = 0);

/// One volume round that line, bends and slopes included, reaching `halfWidth` to either side of it.
SceneObject& AddSpanVolume(Course& course, std::string name, RouteSpan span, float halfWidth, float offset = 0);

/// How far right of the route, in the middle of `span`, a line lies that is `offset` metres right of the road's middle.
float OffsetFromRoute(const Course& course, const City::Way& way, RouteSpan span, float offset);

/// The careless driver's detour onto that line.
void AddLapse(Course& course, const City::Way& way, RouteSpan span, float offset);

/// A post at the roadside. It tells of a lesson's own rule, so it isn't shown in free drive.
void PostSigns(Course& course, float along, const std::vector<std::string>& signs);

/// Shows what `mesh` holds on a new child of `parent`.
SceneObject& AddModel(SceneObject& parent, std::string name, const Pose& pose, MeshBuilder& mesh);

/// The same for something that stands still and is solid. Its box stands on its origin.
SceneObject& AddSolidModel(Course& course, std::string name, const Pose& pose, MeshBuilder& mesh, Vec3 size);

/// Lays flat shapes, modelled in the frame of `parent`, on the road over its markings. Their alpha shows.
SceneObject& AddRoadPaint(SceneObject& parent, std::string name, MeshBuilder& mesh, float gloss = 0);

/// A band of paint across the road's right-hand side.
void PaintLineAcross(Course& course, float along, Color color);

/// A trestle with a striped board, across the direction of `pose`.
SceneObject& AddTrestle(Course& course, const Pose& pose, Color stripes, float width = 2.6f);

inline constexpr Color kStopLight = Color::Hex(0xFF3020), kGoLight = Color::Hex(0x30FF70);

/// A lit bulb with a glare round it.
SceneObject& AddLamp(SceneObject& parent, Vec3 position, Color color, float radius);

/// Gives `pair` two red lamps, one at `right` and one opposite, that flash in turn.
void AddFlashingPair(SceneObject& pair, Vec3 right, float radius);

/// An animator that plays `clip` once a trigger has switched it on.
Animator& AddWaitingAnimator(SceneObject& object, AnimationClip clip);

/// Runs `action` in the first frame in which `condition` holds, for as long as `owner` is active.
void When(SceneObject& owner, std::function<bool()> condition, std::function<void()> action);

/// The index of the bay or stop point that is nearest to `along`; it is good once the checkpoints have been added.
std::size_t SpotIndexNear(const Course& course, float along);

/// Runs `action`, once, when the car has come to rest in that spot.
void WhenParkedAt(Course& course, float along, std::function<void()> action);

/// A barrier whose solid arm reaches to the left of its post.
class Boom : public Component {
public:
    bool isRaised = false;

    /// `post` faces the way that the road is driven.
    static Boom& Build(Course& course, const Pose& post, float length, bool raised);

    /// Lets an animator work the arm. Each name is both a state and the trigger that leads to it.
    Animator& Animate(const std::vector<std::string>& raising, const std::vector<std::string>& lowering);

private:
    void OnFrame() override;
    void Show();

    float angle = 0;
};

}  // namespace Features
}  // namespace tarnhill
