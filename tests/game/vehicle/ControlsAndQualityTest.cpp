/*
 * Checks three things the player feels while driving: the on-screen steering wheel, picture
 * quality chosen by memory, and engine loudness. Each test builds a small scene by hand, with
 * device data and settings put in place before the scene loads, and then reads the result from the
 * components.
 */
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/controls/Steering.h"
#include "game/vehicle/effects/CarAudio.h"
#include "game/vehicle/effects/DisplayQuality.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

using SteeringTest = EngineTest;
using DisplayQualityTest = EngineTest;
using CarAudioTest = EngineTest;

TEST_F(SteeringTest, FollowsAFingerRoundToItsLockAndCentresItself) {
    Ref<Steering> steering;
    LoadScene([&](Scene& scene) {
        SceneObject& canvas = scene.Add("Canvas");
        canvas.Add<Canvas>();
        SceneObject& wheel = canvas.AddChild("Wheel");
        RectTransform::Of(wheel).Place({0.5f, 0.5f}, {}, {300, 300});
        steering = wheel.Add<Steering>();
        steering->UI_Element = wheel.Add<Image>();
        steering->UI_Element->raycastTarget = true;
    });
    const auto onRim = [&](float degrees) {
        const Vec3 direction = HeadingDirection(degrees);
        return steering->UI_Element->GetRect().ScreenCenter() + Vec2{direction.x, direction.z} * 100.f;
    };
    const auto drag = [&](int from, int to) {
        // Moves 10 degrees a frame, so the direction of turning stays clear. `from` and `to` must
        // differ by a multiple of 10 or the loop never ends.
        for (int degrees = from; degrees != to; Step())
            InputFeed::FingerMove(0, onRim(degrees += from < to ? 10 : -10));
    };
    InputFeed::FingerDown(0, onRim(-45));
    Step();
    drag(-45, -145);
    // 100 degrees to the left give -0.5, so full lock is 200 degrees. The next drag turns 460
    // degrees to the right, which would reach 360 past the centre, and has to stop at 1.
    EXPECT_NEAR(steering->GetAngle(), -0.5f, 0.01f);
    drag(-145, 315);
    EXPECT_EQ(steering->GetAngle(), 1);
    InputFeed::FingerUp(0);
    RunFor(0.5f);
    // Released at full lock, the wheel takes about a second to return: half way after 0.5 s, and
    // exactly 0 after 1.1 s without swinging past.
    EXPECT_NEAR(steering->GetAngle(), 0.5f, 0.04f);
    RunFor(0.6f);
    EXPECT_EQ(steering->GetAngle(), 0);
}

TEST_F(DisplayQualityTest, FollowsTheDevicesMemory) {
    struct Case {
        int megabytes, screenWidth, width;
        float culling;
        bool fog, scenery;
    };
    // The first two devices differ in memory alone, and only the culling changes. Fog appears at
    // 2048 MB, the optional scenery not until 4096. The widest screen renders at half its width
    // despite having the most memory.
    for (const Case& device : {Case{1000, 1280, 768, 0.6f, false, false},
                               {1500, 1280, 768, 0.9f, false, false},
                               {2048, 1000, 700, 1, true, false},
                               {4096, 1920, 960, 1, true, true}}) {
        SCOPED_TRACE(device.megabytes);
        Device::Info().memoryMegabytes = device.megabytes;
        QelGameConstants::ScreenRes = Vec2{device.screenWidth, device.screenWidth * 9 / 16};
        Ref<Camera> camera;
        LoadScene([&](Scene& scene) {
            camera = scene.Add("Camera").Add<Camera>();
            camera->Owner().Add<ScreenResManager>();
            camera->Owner().Add<SetPerLayerCullingMultiplier>();
            camera->Owner().Add<ToggleFog>();
            scene.Add("Scenery").Add<QualityModder>().EnableForQuality = 1;
        });
        EXPECT_EQ(RenderSettings::Get().resolutionWidth, device.width);
        EXPECT_EQ(camera->cullDistanceMultiplier, device.culling);
        EXPECT_EQ(RenderSettings::CurrentLighting().fog, device.fog);
        EXPECT_EQ(Scenes::Find("Scenery") != nullptr, device.scenery);
    }
}

TEST_F(CarAudioTest, TheEngineVolumeInDecibelsBecomesAShareOfFullVolume) {
    // The share is 10^(dB/20): -6 dB gives 0.501. Anything above 0 dB is capped at 1, and -80 dB
    // is within the tolerance of silence.
    for (const auto& [decibels, share] : {std::pair{0.5f, 1.f}, {0.f, 1.f}, {-6.f, 0.501f}, {-80.f, 0.f}}) {
        QelGameConstants::EngineVolume = decibels;
        Ref<AudioSource> source;
        LoadScene([&](Scene& scene) {
            SceneObject& car = scene.Add("Car");
            source = car.Add<AudioSource>();
            car.Add<ControlEngineVolume>();
        });
        EXPECT_NEAR(source->volume, share, 0.001f) << decibels;
    }
}

}  // namespace
}  // namespace tarnhill
