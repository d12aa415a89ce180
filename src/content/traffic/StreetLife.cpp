/*
 * Dresses a level according to its file. Traffic gets the share of cars and the closed ways that
 * the file names, and the weather adds an emitter for rain or snow, or nothing. Parked cars are
 * drawn by lot for the town's bays, within sight of the course but clear of its route and of the
 * points where the level needs room. The course has to be complete by then, because its solid
 * parts are read from the scene.
 */
#include "content/traffic/StreetLife.h"

#include "content/levels/Course.h"
#include "content/sounds/Sounds.h"
#include "content/traffic/CityTraffic.h"
#include "content/traffic/Vehicles.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/vehicle/effects/DisplayQuality.h"
#include "game/vehicle/effects/SceneryEffects.h"
#include "game/vehicle/traffic/TrafficDressing.h"

namespace tarnhill {
namespace {

constexpr float kParkedDrawDistance = 95;

Template ParkedCar(const std::string& name) {
    return {name, [name](SceneObject& root) {
                const SimpleCar& model = SimpleCar::Get(name);
                const Color paint = Random().Pick(SimpleCar::EverydayPaints());
                // The mesh is built lazily, after this function has returned, so the paint is
                // chosen outside the builder and copied into it.
                const auto build = [&model, paint] {
                    MeshBuilder mesh;
                    model.AppendParked(mesh, Mat4{1}, paint);
                    return mesh.Take();
                };
                // The bounds are centred on the origin, at road level, while the car stands above
                // it. They must therefore be over twice its height: a car 1.5 high gets 3.3, which
                // reaches 1.65 up.
                auto& renderer = root.Add<MeshRenderer>(Mesh::Lazy(Bounds::FromCenter({}, model.size * 2.2f), build));
                renderer.isStatic = true;
                renderer.maxDistance = kParkedDrawDistance;
                root.Add<BoxCollider>(model.size, kUp * (model.size.y / 2));
            }};
}

/// Where the level needs room: its start, its bays and whatever solid things its features have placed.
std::vector<Vec3> BusyPoints(const Course& course) {
    std::vector<Vec3> points{course.guide.start.position};
    for (const RouteSpot& spot : course.guide.spots) {
        if (spot.plan.kind != SpotKind::Checkpoint) points.push_back(spot.plan.position);
    }
    // Triggers are passed over, since a car can drive through them. Features added to the course
    // after this call would not be kept clear.
    for (const Collider* collider : course.Owner().GetAllInChildren<Collider>(Search::All)) {
        if (!collider->isTrigger) points.push_back(collider->Owner().Position());
    }
    return points;
}

void BuildParkedCars(Scene& scene, const Course& course) {
    constexpr float kInSight = 70, kClearOfBusyPoints = 19;
    auto& models = scene.Add("Parked Car Models").Add<ParkedCarsContainer>();
    for (const std::string& name : SimpleCar::EverydayNames()) models.allCars.push_back(ParkedCar(name));

    SceneObject& parked = scene.Add("Parked Cars");
    parked.layer = Layers::kProps;
    parked.Add<QualityModder>();  // They are kept clear of the route, so the weakest devices can do without them.
    // Seeded with the level's number, so that the same bays are drawn each time the level is
    // built. The paint comes from another generator and may differ.
    RandomStream random(course.file.number);
    const std::vector<Vec3> busy = BusyPoints(course);
    const auto fill = [&](const City::Bay& bay, float clearOfRoute) {
        const Vec3 middle = bay.pose.position;
        // The lot is drawn before the distance tests, once for each bay. A change to the route
        // thus leaves the draws of the other bays as they were.
        if (!random.Chance(course.file.parked) || !course.ComesWithin(middle, kInSight)) return;
        if (course.guide.Length() > 0 && course.ComesWithin(middle, clearOfRoute)) return;
        if (std::ranges::any_of(busy, [&](Vec3 point) { return Distance(point, middle) < kClearOfBusyPoints; })) return;
        SceneObject& spot = parked.AddChild("Spot", middle, bay.pose.rotation);
        spot.Add<GenerateRandomCars>().myCar = spot.AddChild("Placeholder");
    };
    for (const City::Road& road : City::Roads().roads) {
        for (const City::Way& way : road.ways) {
            // Kerb bays lie along the roadway, so they may come as near to the route as 2.9; the
            // bays of places must keep 7 away.
            for (const City::Bay& bay : way.kerbBays) fill(bay, 2.9f);
        }
    }
    for (const City::Place& place : City::Roads().places) {
        for (const City::Bay& bay : place.bays) fill(bay, 7);
    }
}

ParticleSystem& AddPrecipitation(Scene& scene, const char* name, WeatherParticles::particlesTypes type, float height) {
    SceneObject& weather = scene.Add(name);
    weather.layer = Layers::kEffects;
    weather.Add<WeatherParticles>().myParticleType = type;
    auto& particles = weather.AddChild("Emitter", kUp * height).Add<ParticleSystem>();
    particles.direction = -kUp;
    particles.fadeOut = 0.1f;
    // The limit has to hold rate times lifetime: about 1400 * 0.475 = 665 drops for rain and 420 *
    // 2 = 840 flakes for snow. Raise it along with either.
    particles.maxParticles = 900;
    return particles;
}

void BuildRain(Scene& scene) {
    ParticleSystem& rain = AddPrecipitation(scene, "Rain", WeatherParticles::particlesTypes::rain, 7);
    rain.emitterSize = {34, 5, 34};
    rain.rate = 1400;
    rain.spread = 2;
    rain.speed = {15, 18};
    rain.lifetime = {0.45f, 0.5f};
    rain.size = {0.035f, 0.05f};
    rain.stretch = 0.045f;
    rain.startColor = {0.85f, 0.9f, 1, 0.6f};

    auto& patter = rain.Owner().Add<AudioSource>();
    patter.clip = Sounds::RainLoop();
    patter.output = AudioMixer::Main().FindGroup("Master/SFX");
    patter.loop = patter.playOnEnable = patter.silentWhenFrozen = true;
}

void BuildSnow(Scene& scene) {
    // A flake falls about 2.3 * 2 = 4.6 before it fades, so the emitter stays at the height of its
    // parent; from as high as the rain's, many would vanish in the air.
    ParticleSystem& snow = AddPrecipitation(scene, "Snow", WeatherParticles::particlesTypes::snow, 0);
    snow.emitterSize = {44, 7, 44};
    snow.rate = 420;
    snow.spread = 25;
    snow.speed = {1.8f, 2.8f};
    snow.lifetime = {1.8f, 2.2f};
    snow.size = {0.1f, 0.2f};
}

}  // namespace

void BuildStreetLife(Scene& scene, const Course& course) {
    std::vector<const City::Way*> closed;
    // BuildCityTraffic compares ways by address, so these must be the town's own objects and not
    // copies. Closing a way doesn't affect the cars parked along it.
    for (const AssetField& name : course.file.source.Items("noTraffic")) closed.push_back(&ReadWayName(name));
    BuildCityTraffic(scene, course.file.traffic, closed);
    BuildParkedCars(scene, course);
    if (course.file.weather == City::Weather::Rain) BuildRain(scene);
    if (course.file.weather == City::Weather::Snow) BuildSnow(scene);
}

}  // namespace tarnhill
