/*
 * Plays a generated tone and judges it by timing or by the peaks of a loopback output, so no sound
 * card is needed. The fixture makes the source and its clip; the second test hands the output to
 * the audio system and keeps a reference to render from. Each check there compares levels after a
 * change of volume or place.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

class Audio : public EngineTest {
protected:
    Audio() {
        source.clip = std::make_shared<AudioClip>("Hum", 1, [](std::vector<float>& samples) {
            for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.1f);
        });
    }

    /// The peaks of the left and right channel, once the output has settled.
    Vec2 Listen(AudioOutput& output) {
        Step();
        // This first block is thrown away, since gains may still be moving in it.
        output.Render(2048);
        const std::vector<float> samples = output.Render(2048);
        Vec2 peak;
        // Samples are interleaved: even ones are left (x), odd ones right (y).
        for (int i = 0; i < std::ssize(samples); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(samples[i]));
        return peak;
    }

    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
};

TEST_F(Audio, AClipEndsOnTimeWithNoSoundCard) {
    // At pitch 2 the one-second clip lasts 0.5 s, between the two checks at 0.4 and 0.6.
    source.pitch = 2;
    source.Play();
    RunFor(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, TheMixerAndTheListenersPlaceShapeWhatIsHeard) {
    auto loopback = AudioOutput::OpenLoopback();
    ASSERT_TRUE(loopback);
    // Taken before the move below empties the pointer.
    AudioOutput& output = *loopback;
    AudioSystem::Current().SetOutput(std::move(loopback));
    SceneObject::Create("Ears").Add<AudioListener>();
    source.output = AudioMixer::Main().FindGroup("Master/SFX");
    source.loop = true;
    source.Play();
    const float full = Listen(output).x;
    EXPECT_GT(full, 0.1f);

    AudioMixer::Main().SetFloat("SFXVolume", -6);
    AudioMixer::Main().SetFloat("MasterVolume", -14);
    // The groups' decibels add up: -6 - 14 = -20 dB, which is a tenth of the amplitude.
    EXPECT_NEAR(Listen(output).x / full, 0.1f, 0.01f);

    source.spatialBlend = 1;
    source.Owner().SetPosition({5, 0, 0});
    const Vec2 fromTheRight = Listen(output);
    EXPECT_GT(fromTheRight.y, 2 * fromTheRight.x);
    source.Owner().SetPosition({source.maxDistance, 0, 0});
    EXPECT_LT(Listen(output).y, 1e-4f);
}

}  // namespace
}  // namespace tarnhill
