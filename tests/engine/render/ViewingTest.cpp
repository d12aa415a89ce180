/*
 * Checks what cameras, skylines and particles make of a scene, in numbers that follow from where
 * things stand. The camera's conversions are run there and back in both projections. A Skyline is
 * made for one eye point after the buildings are in the scene, and then asked what they hide.
 * Particles are run in steps of 0.1 s or placed by hand, and the squares that reach the geometry
 * are counted.
 */
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Skyline.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

using ViewingTest = EngineTest;

TEST_F(ViewingTest, ScreenPointsAndWorldPointsConvertBothWays) {
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Owner().SetPose({{3, 2, 1}, Euler(0, 90, 0)});
    // Turned by 90 degrees the camera looks along x. A field of 90 degrees reaches 10 up at a
    // distance of 10, as far as an orthographic size of 10, so (13, 12, 1) lies on the top edge in
    // both projections.
    camera.fieldOfView = 90;
    camera.orthographicSize = 10;
    const Vec3 atTopEdge{13, 12, 1}, aside{13, 0, 4};
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_LT(Distance(camera.WorldToScreenPoint(atTopEdge), Vec3(Screen::Width() / 2, Screen::Height(), 10)),
                  0.01f);
        const Vec3 onScreen = camera.WorldToScreenPoint(aside);
        EXPECT_LT(onScreen.x, Screen::Width() / 2);
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(onScreen), aside), 0.001f);
        const Ray ray = camera.ScreenPointToRay(Vec2(onScreen));
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, aside)), aside), 0.001f);
        // This box starts at 11.9, just below the edge at 12; the next one starts at 13.5, above
        // the 13 that perspective reaches at its far side.
        EXPECT_TRUE(camera.GetFrustum().Intersects(Bounds::FromCenter(atTopEdge + kUp * 0.9f, Vec3{2})));
        EXPECT_FALSE(camera.GetFrustum().Intersects(Bounds::FromCenter(atTopEdge + kUp * 2.5f, Vec3{2})));
        EXPECT_FALSE(camera.GetFrustum().Intersects(Bounds::FromCenter({-5, 2, 1}, Vec3{2})));
    }
}

TEST_F(ViewingTest, BuildingsHideOnlyWhatIsWhollyBehindThem) {
    // Two overlapping houses due north, where compass directions wrap around.
    SceneObject::Create("Houses").Add<Occluders>().boxes = {{{-5, 0, 30}, {12, 10, 8}}, {{5, 0, 30}, {8, 10, 12}, 90}};
    // Turned by 90 degrees, the second house is 12 wide too, so together they span x from -11 to
    // 11, 26 to 34 m away, with roofs at 10.
    const Skyline skyline({0, 2, 0});
    const auto hides = [&](Vec3 base, Vec3 size) {
        return skyline.Hides(Bounds::FromCenter(base + kUp * (size.y / 2), size));
    };

    EXPECT_TRUE(hides({0, 0, 80}, {40, 8, 10})) << "hidden by both together";
    EXPECT_FALSE(hides({0, 0, 80}, {10, 40, 10})) << "a tower";
    EXPECT_FALSE(hides({30, 0, 80}, {10, 8, 10})) << "sticking out at the side";
    EXPECT_FALSE(hides({0, 0, 20}, {2, 1, 2})) << "in front";
    // A long terrace along the east side of the street, from 5 to 65 m north.
    SceneObject::Create("Terrace").Add<Occluders>().boxes = {{{14, 0, 35}, {12, 10, 60}}};
    EXPECT_TRUE(Skyline({0, 2, 0}).Hides(Bounds{{30, 0, 20}, {40, 6, 30}})) << "behind its near end";
    // The line from the eye at 30 to the box passes over the houses at about 18 to 21, well above
    // their roofs at 10.
    EXPECT_FALSE(Skyline({0, 30, 0}).Hides(Bounds::FromCenter({0, 1, 80}, Vec3{2}))) << "seen from above the roofs";
}

TEST_F(ViewingTest, TheSkyIsHiddenOnlyBelowTheRoofs) {
    EXPECT_TRUE(Skyline({0, 2, 0}).IsEmpty());
    // A roof 8 m above the eye, 26 to 34 m due north.
    SceneObject::Create("House").Add<Occluders>().boxes = {{{0, 0, 30}, {12, 10, 8}}};
    const Skyline skyline({0, 2, 0});

    EXPECT_GT(skyline.HidingSlope(0), 0);
    EXPECT_LE(skyline.HidingSlope(0), 8.f / 26) << "no higher than the near edge of the roof";
    // The slope lies between 0.267, that to the middle of the roof, and 0.308, that to its near
    // edge.
    EXPECT_GT(skyline.HidingSlope(0), 8.f / 30);
    EXPECT_GT(skyline.HidingSlope(-5), 0) << "compass directions wrap around";
    EXPECT_EQ(skyline.HidingSlope(-5), skyline.HidingSlope(355));
    EXPECT_EQ(skyline.HidingSlope(90), 0) << "open to the east";
}

TEST_F(ViewingTest, ParticlesFollowTheirRateAndOutliveTheirEmission) {
    ParticleSystem& smoke = SceneObject::Create("Smoke").Add<ParticleSystem>();
    smoke.rate = 20;
    smoke.lifetime = {2, 2};
    // Draws from a copy, so the game's own stream stays where it is. The check at the end fails if
    // the particles took numbers from it.
    const std::uint32_t nextGameNumber = RandomStream(Random()).Next();
    const auto run = [&](int tenths) {
        while (tenths--) GetEngine().Step(0.1f);
    };

    run(10);
    EXPECT_NEAR(smoke.particles.size(), 20, 2);
    smoke.emissionEnabled = false;
    run(5);
    EXPECT_NEAR(smoke.particles.size(), 20, 2);
    // With these 1.6 s the youngest particle is about 2.1 s old, past its lifetime of 2.
    run(16);
    EXPECT_TRUE(smoke.particles.empty());
    EXPECT_EQ(Random().Next(), nextGameNumber);
}

TEST_F(ViewingTest, ParticlesAreSentOnlyWhereTheCameraCanShowThem) {
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    ParticleSystem& rain = SceneObject::Create("Rain").Add<ParticleSystem>();
    rain.emissionEnabled = false;
    // Ahead, just off the left edge but overlapping it, behind the camera, and far to the side.
    const Vec3 ahead{0, 0, 10}, atEdge = camera.ViewportToWorldPoint({-0.01f, 0.5f, 10}), behind{0, 0, -10},
                                aside{40, 0, 5};
    for (Vec3 place : {ahead, atEdge, behind, aside}) rain.particles.push_back({.position = place});
    // The squares sent, and the bounds by which the cloud takes its place among other blended things.
    const auto sent = [&] {
        Mat4 frame;
        const Mesh& mesh = *rain.Geometry(camera, frame);
        int triangles = 0;
        const MeshData& data = mesh.Data();
        for (std::size_t i = 0; i < data.slots[0].size(); i += 3) {
            const auto at = [&](std::size_t k) { return data.vertices[data.slots[0][i + k]].position; };
            // A square that is left out may still have its two triangles, drawn together to no
            // area, so only those with an area count.
            triangles += Length(Cross(at(1) - at(0), at(2) - at(0))) > 0;
        }
        return std::pair(triangles / 2, mesh.GetBounds());
    };
    const auto [shown, boundsShown] = sent();
    EXPECT_EQ(shown, 2);

    // A reflection or a shadow shows the particles from elsewhere.
    camera.reflectedLayers = MaskOf(rain.Owner().layer);
    const auto [reflected, boundsReflected] = sent();
    EXPECT_EQ(reflected, 4);
    EXPECT_EQ(boundsShown.min, boundsReflected.min);
    EXPECT_EQ(boundsShown.max, boundsReflected.max);
    camera.reflectedLayers = 0;
    rain.castShadows = true;
    EXPECT_EQ(sent().first, 4);
}

}  // namespace
}  // namespace tarnhill
