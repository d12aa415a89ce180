/*
 * Steps small hand-built scenes and checks what they show over time: the frames of a sprite sheet,
 * a colour changed by touches, and a walker between two waypoints. Each test builds its own
 * objects, steps the engine and reads the result back from the component or its material.
 */
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/vehicle/effects/SurfaceEffects.h"
#include "game/vehicle/traffic/Pedestrians.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

using Scenery = EngineTest;

TEST_F(Scenery, ASpriteSheetPlaysThroughOnceAndThenLoopsFromItsLoopFrame) {
    SceneObject& sheet = SceneObject::Create("Sheet");
    auto& renderer = sheet.Add<MeshRenderer>(Mesh::Quad());
    auto& animation = sheet.Add<Tiled_Texture_Animation>();
    animation._uvTieX = 4;
    animation._uvTieY = 2;
    std::string shown;
    while (shown.size() < 15 && Time::Now() < 3) {
        Step();
        const Vec2 offset = renderer.materials[0]->textureOffset;
        // Turns the offset into a frame number: x moves by a quarter for each column, and the row
        // at y = 0.5 comes first. An offset of (0.25, 0) is column 1 of the second row, so '5'.
        const char frame = static_cast<char>('0' + RoundToInt(offset.x * 4) + (offset.y == 0.5f ? 0 : 4));
        if (!shown.ends_with(frame)) shown += frame;
    }
    // Eight frames once through, then 3 to 7, then the start of the next loop: 8 + 5 + 2 = 15.
    EXPECT_EQ(shown, "012345673456734");
}

TEST_F(Scenery, FourFingersStepTheColourOnceForEachTouch) {
    auto& changer = SceneObject::Create("Changer").Add<ColorChanger>();
    changer.myColors = {kBlack, kClear};
    changer.myMaterial = Material::Lit();
    // Three fingers leave the colour alone, five work as four do, and the third change wraps round
    // to the first colour.
    for (const auto& [fingers, colour] : {std::pair{3, kWhite}, {4, kBlack}, {4, kClear}, {5, kBlack}}) {
        for (int finger = 0; finger < fingers; ++finger) InputFeed::FingerDown(finger, {});
        Step(4);
        InputFeed::ReleaseAll();
        Step(2);
        EXPECT_EQ(changer.myMaterial->color, colour);
    }
}

TEST_F(Scenery, APushedWalkerGoesRoundItsWaypoints) {
    Ref<pedestrianNew> walker;
    LoadScene([&](Scene& scene) {
        SceneObject& object = scene.Add("Walker");
        object.Add<SphereCollider>();
        auto& body = object.Add<Rigidbody>();
        body.mass = 30;
        body.drag = 2;
        body.useGravity = false;
        walker = object.Add<pedestrianNew>();
        for (const auto& [next, position] : {std::pair{"1", Vec3{0, 0, 8}}, {"2", Vec3{8, 0, 8}}}) {
            SceneObject& waypoint = scene.Add(next, position);
            waypoint.tag = Tags::kWaypoint;
            AddTriggerBox(waypoint, Vec3{2});
            walker->waypoints.emplace_back(waypoint);
        }
    });
    EXPECT_TRUE(RunUntil([&] { return walker->currentWaypoint == 1; }));
    EXPECT_TRUE(RunUntil([&] { return walker->currentWaypoint == 0; }));
    // The index returns to 0 at the second waypoint, which stands at x = 8, so the walker must be
    // near it by now.
    EXPECT_GT(walker->Owner().Position().x, 6);
}

}  // namespace
}  // namespace tarnhill
