/*
 * Paints the route on the ground as one mesh for each spot, running from the spot before it, or
 * from the start, up to it. A component on their common parent then shows and hides these parts
 * every frame, following the level's current spot. Beyond the last spot nothing is painted.
 */
#include "content/levels/RouteArrows.h"

#include "content/levels/Course.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/level/parking/MainParker.h"

namespace tarnhill {
namespace {

constexpr Color kForwardColor = Color::Hex(0x3DD9FF, 0.8f);
constexpr Color kReverseColor = Color::Hex(0xFFB020, 0.85f);

class RouteArrows : public Component {
public:
    Ref<GamePlayManager> level;
    // One part for each spot of the guide. OnFrame uses the same index for `allParkings`, so the
    // two must agree in order.
    std::vector<Ref<SceneObject>> toSpot;

private:
    void OnFrame() override {
        bool previousIsGoal = false;
        for (std::size_t spot = 0; spot < toSpot.size(); ++spot) {
            const MainParker& parker = *level->allParkings[spot];
            const bool isGoal = &parker.Owner() == level->currentParkingspot.Get();
            toSpot[spot]->SetActive((isGoal || previousIsGoal) && !GamePlayManager::gameOver);
            // A checkpoint also shows the part after it. With spot 1 as the goal, parts 1 and 2
            // are visible if it is a checkpoint, and only part 1 if it isn't.
            previousIsGoal = isGoal && parker._checkpoint;
        }
    }
};

void AddArrow(MeshBuilder& arrows, const Pose& pose, float stretch) {
    constexpr float kLift = 0.04f;
    // Lifted a little so that the arrow doesn't flicker against the ground. Only its length is
    // stretched, not its width.
    arrows.Push(pose.position + kUp * kLift, pose.rotation, {1, 1, stretch});
    arrows.BothSides([&arrows] { arrows.Quad({0, 0, 0}, {0, 0, 0.6f}, {0.6f, 0, 0}, {0.6f, 0, -0.6f}); }).Pop();
}

/// Close together where the route bends, and far apart where it runs straight along a road.
MeshPtr ArrowMesh(const RouteGuide& guide, float from, float to) {
    constexpr float kClearOfSpot = 4;
    MeshBuilder arrows;
    for (const RouteStretch& stretch : guide.stretches) {
        arrows.Paint(stretch.reversing ? kReverseColor : kForwardColor);
        // Spots at 30 and 80 get arrows from 34 to just under 76. A stretch that lies wholly
        // outside `from` and `to` ends up with its first arrow past `end`, and so gets none.
        const float end = std::min(to - kClearOfSpot, stretch.End());
        for (float along = std::max(from + kClearOfSpot, stretch.start + 1); along < end;) {
            const Pose pose = guide.PoseAt(along);
            // Straight means on a road leg, with a heading that differs by less than 3 degrees
            // from the one 18 m further on. Away from the roads the arrows are therefore always
            // close together.
            const bool isStraight = guide.LegAt(along) && Angle(pose.rotation, guide.PoseAt(along + 18).rotation) < 3;
            AddArrow(arrows, pose, isStraight ? 2.6f : 1.4f);
            along += isStraight ? 10 : 3;
        }
    }
    return arrows.Build();
}

}  // namespace

void BuildRouteArrows(Course& course, GamePlayManager& level) {
    SceneObject& root = course.Add("Route Arrows");
    root.layer = Layers::kEffects;
    auto& arrows = root.Add<RouteArrows>();
    arrows.level = level;
    // White and shared by all parts, as the blue and the orange are painted into the meshes.
    const MaterialPtr paint = Material::Transparent(kWhite);
    paint->decalLayer = 6;
    float from = 0;
    for (const RouteSpot& spot : course.guide.spots) {
        SceneObject& part = root.AddChild("Arrows");
        part.Add<MeshRenderer>(ArrowMesh(course.guide, from, spot.at), paint).castShadows = false;
        arrows.toSpot.push_back(part);
        from = spot.at;
    }
}

}  // namespace tarnhill
