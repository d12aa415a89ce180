/*
 * Attaches smoke, skid marks, boost flames and sounds to a player's car. Smoke and skid marks are
 * handed over as templates, a name with a function that fills an object, while the flames are
 * built at once on the model's two exhaust mounts. The sound sources share one child object, and
 * the vehicle and its sound components are pointed at them.
 */
#include "content/cars/CarEffects.h"

#include "content/cars/CarModel.h"
#include "content/cars/CarTuning.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/Layers.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/effects/CarAudio.h"
#include "game/vehicle/effects/Skidmarks.h"

namespace tarnhill {
namespace {

constexpr Color kSmokeColor{0.9f, 0.9f, 0.92f, 0.35f};
constexpr int kAboveRoadMarkings = 8;

void BuildSmoke(SceneObject& root, float wheelRadius) {
    root.layer = Layers::kEffects;
    auto& smoke = root.Add<ParticleSystem>();
    // Smoke starts switched off, so an object made from the template gives none until it is told
    // to.
    smoke.emissionEnabled = false;
    smoke.rate = 28;
    // A rate of 28 with lifetimes up to 1.1 keeps about 31 particles alive at most, which leaves
    // room under the cap of 40.
    smoke.maxParticles = 40;
    smoke.emitterSize = Vec3{wheelRadius * 0.6f};
    smoke.spread = 70;
    smoke.speed = {0.3f, 0.9f};
    smoke.lifetime = {0.6f, 1.1f};
    smoke.size = {wheelRadius * 1.4f, wheelRadius * 2};
    smoke.growth = 3;
    smoke.fadeOut = 0.85f;
    smoke.startColor = kSmokeColor;
}

void BuildSkidmarks(SceneObject& root) {
    root.layer = Layers::kEffects;
    const MaterialPtr rubber = Material::Transparent(kWhite.WithAlpha(0.45f));
    rubber->doubleSided = true;
    rubber->decalLayer = kAboveRoadMarkings;
    auto& renderer = root.Add<MeshRenderer>(Mesh::Create(), rubber);
    renderer.castShadows = false;
    renderer.sortingLayerName = "Background";
    root.Add<Skidmarks>();
}

ParticleSystem& AddBoostFlame(SceneObject& exhaust) {
    auto& flame = exhaust.Add<ParticleSystem>();
    // A rate of 0 leaves the flame in place but giving off nothing until the rate is raised.
    flame.rate = 0;
    flame.direction = kForward;
    flame.spread = 6;
    flame.speed = {2, 3};
    flame.lifetime = {0.12f, 0.2f};
    flame.size = {0.2f, 0.3f};
    flame.palette = {Color::Hex(0xFFB13B), Color::Hex(0x6FB8FF)};
    return flame;
}

AudioSource& AddSource(SceneObject& object, AudioClipPtr clip, const char* group, float volume = 1) {
    auto& source = object.Add<AudioSource>();
    source.clip = std::move(clip);
    source.output = AudioMixer::Main().FindGroup(group);
    source.volume = volume;
    source.silentWhenFrozen = true;
    return source;
}

}  // namespace

void AddTyreAndExhaustEffects(VehicleControl& vehicle, Cars& car, const CarModel& model) {
    vehicle.carSetting.hitGround = {
        {.tag = Tags::kStreet, .brakeSound = Sounds::SkidLoop(), .brakeColor = kSmokeColor}};
    // The lambda copies the radius, because `model` is only a reference and the template can
    // outlive it. Both exhaust mounts must exist, which BuildCarModel sees to.
    vehicle.carParticles = {
        .brakeParticlePerfab = {"Smoke", [radius = model.wheelRadius](SceneObject& root) { BuildSmoke(root, radius); }},
        .shiftParticle1 = AddBoostFlame(*model.exhausts[0]),
        .shiftParticle2 = AddBoostFlame(*model.exhausts[1])};
    car.SkidMarksTemplate = {"Skid marks", BuildSkidmarks};
    car.SkidMarkWidth = model.wheelWidth;
}

void AddCarSounds(VehicleControl& vehicle, const CarTuning& tuning) {
    SceneObject& object = vehicle.Owner().AddChild("Engine sound");
    auto& player = object.Add<EngineSoundPlayer>();
    player.engineLoop = AddSource(object, Sounds::EngineLoop(tuning.engineVoice), "Master/Engine");
    player.engineLoop->loop = true;
    // A higher pitch lowers the rpm that the loop stands for: 1.25 makes it 0.8 of kEngineLoopRpm.
    player.loopRpm = Sounds::kEngineLoopRpm / tuning.enginePitch;
    player.startSound = Sounds::EngineStart();
    if (tuning.heavy) {
        player.reverseLoop = AddSource(object, Sounds::ReverseBeepLoop(), "Master/SFX", 0.4f);
        player.reverseLoop->loop = true;
    }
    object.Add<Mobile_RPMFeed>();
    vehicle.carSounds.switchGear = AddSource(object, Sounds::GearShift(), "Master/Engine", 0.5f);
    // CrashSound sits on the vehicle itself, though its source is on the child with the rest.
    vehicle.Owner().Add<CrashSound>().source = AddSource(object, Sounds::Crash(), "Master/SFX");
}

}  // namespace tarnhill
