/*
 * Turns the town's road data into a network of lanes and fills a spawner with cars for it.
 * BuildCityTraffic does this once for a level, and its cars are inactive when they are handed
 * over. StandInTraffic and ReleaseIntoTraffic work later on that same spawner: the first holds a
 * single car on the nearest lane, the second lets it drive and adds it to the spawner's cars.
 */
#include "content/traffic/CityTraffic.h"

#include <map>

#include "content/rules/TrafficLights.h"
#include "content/traffic/Vehicles.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficSpawner.h"
#include "game/Layers.h"
#include "game/vehicle/traffic/TrafficDressing.h"
#include "game/vehicle/traffic/TrafficVolumes.h"

namespace tarnhill {
namespace {

constexpr int kCarsAtRushHour = 26;
/// Metres a second for each unit of the speed limit: about four fifths of the limit.
constexpr float kCruisingShare = 0.8f / 2.7f;

/// Traffic keeps off the ways on which levels put barriers that it wouldn't understand.
bool IsNeverDriven(const City::Way& way) {
    // Roads are compared, not ways, so a toll plaza or an opening bridge on one way closes the
    // other ways of its road too.
    return std::ranges::any_of(City::Roads().places, [&](const City::Place& place) {
        const bool hasBarriers =
            place.kind == City::PlaceKind::TollPlaza || place.kind == City::PlaceKind::OpeningBridge;
        return hasBarriers && place.way->road == way.road;
    });
}

// The light is looked up when the lane is first asked about, and again if it has gone. While none
// is found the answer is false, which keeps traffic waiting.
std::function<bool()> GreenLightOf(const City::Way& way) {
    return [&way, signal = Ref<SignalGroup>()]() mutable {
        if (!signal) signal = SignalFor(way);
        return signal && signal->InvitesTraffic();
    };
}

// A link is dropped if the lane after it has no way on, but a lane whose links all end like that
// keeps them. So no lane loses its last exit here, and the order in which lanes are visited makes
// no difference.
void AvoidDeadEnds(TrafficNetwork& network) {
    const auto leadsNowhere = [](const TrafficLane* link) { return link->next.front()->next.empty(); };
    for (TrafficLane& lane : network.lanes) {
        if (!lane.IsInJunction() && !std::ranges::all_of(lane.next, leadsNowhere))
            std::erase_if(lane.next, leadsNowhere);
    }
}

std::shared_ptr<TrafficNetwork> BuildNetwork(const std::vector<const City::Way*>& closed) {
    auto network = std::make_shared<TrafficNetwork>();
    std::vector<const City::Lane*> open;
    std::map<const City::Lane*, TrafficLane*> made;
    for (const City::Road& road : City::Roads().roads) {
        for (const City::Way& way : road.ways) {
            if (IsNeverDriven(way) || std::ranges::count(closed, &way) > 0) continue;
            for (const City::Lane& lane : way.lanes) {
                // A limit of 27 gives 27 * 0.8 / 2.7 = 8 metres a second.
                TrafficLane& added = network->AddLane(lane.path, static_cast<float>(road.speedLimit) * kCruisingShare);
                added.mustStop = way.control == City::Control::Stop || way.control == City::Control::Yield;
                if (way.control == City::Control::Signals) added.isGreen = GreenLightOf(way);
                open.push_back(&lane);
                made[&lane] = &added;
            }
        }
    }
    // This needs a second pass, since a link may lead to a lane of a later road. The map holds the
    // addresses of the new lanes, so the network must not move them while it grows. Links into
    // ways that were skipped find no entry and are left out.
    for (const City::Lane* lane : open) {
        const City::Junction& junction = *lane->way->to;
        const Bounds area =
            Bounds::FromCenter(junction.position, {2 * junction.halfSize.x, 6, 2 * junction.halfSize.y});
        for (const City::Link& link : lane->links) {
            if (made.contains(link.to))
                network->Connect(*made[lane], *made[link.to], link.path, made[link.to]->speed, area);
        }
    }
    AvoidDeadEnds(*network);
    return network;
}

}  // namespace

SimpleTrafficCar& AddTrafficCar(SceneObject& parent, const std::string& name) {
    const SimpleCar& model = SimpleCar::Get(name);
    SceneObject& object = parent.AddChild(name);
    object.layer = Layers::kTraffic;
    object.tag = Tags::kAi;
    object.SetActive(false);
    AddVehicleBody(object, model);
    AddKinematicBody(object);

    auto& car = object.Add<SimpleTrafficCar>();
    car.size = model.size;
    car.temper = Random().Range(0.92f, 1.08f);
    car.obstacleLayers = MaskOf(Layers::kTraffic) | MaskOf(Layers::kPedestrians) | MaskOf(Layers::kProps);
    car.priorityLayers = MaskOf(Layers::kPlayer);

    // The box is 0.8 deep and centred 0.4 beyond the nose, so it begins right at the bumper: for a
    // car 4 long it reaches from 2.0 to 2.8 ahead of the origin.
    SceneObject& detector = object.AddChild("Front Detector", {0, 0.7f, model.size.z / 2 + 0.4f});
    detector.layer = Layers::kRuleTriggers;
    AddTriggerBox(detector, {model.size.x, 1, 0.8f});
    detector.Add<TSAIBehaviour>();
    return car;
}

void StandInTraffic(SimpleTrafficCar& car, Vec3 place) {
    // Lanes inside junctions count as infinitely far, so a car is put on an ordinary lane if there
    // is one. The network must have at least one lane, as the result of the search is used
    // unchecked.
    const auto gap = [place](const TrafficLane& lane) {
        return lane.IsInJunction() ? kInfinity : Distance(lane.path.PointAt(lane.path.Project(place)), place);
    };
    TrafficLane& lane = *std::ranges::min_element(Scenes::FindComponent<TrafficSpawner>()->network->lanes, {}, gap);
    car.PlaceOn(lane, lane.path.Project(place));
    // Disabled before its object is activated, so that the car appears standing and doesn't drive
    // in between.
    car.SetEnabled(false);
    car.Owner().SetActive(true);
}

void ReleaseIntoTraffic(SimpleTrafficCar& car) {
    StandInTraffic(car, car.Owner().Position());  // Restarts the clock by which a car that stands is taken away.
    car.SetEnabled(true);
    Scenes::FindComponent<TrafficSpawner>()->cars.emplace_back(car);
}

void BuildCityTraffic(Scene& scene, float density, const std::vector<const City::Way*>& closed) {
    if (density <= 0) return;
    SceneObject& area = scene.Add("Traffic Area");
    area.Add<AssignTrafficToCamera>();
    area.Add<DynamicRange>();
    auto& spawner = area.Add<TrafficSpawner>();
    spawner.network = BuildNetwork(closed);
    SceneObject& container = scene.Add("TrafficCarsContainer");
    const std::vector<std::string>& everyday = SimpleCar::EverydayNames();
    // A density of 0.5 gives 13 cars. At full density the cars with index 4, 13 and 22 are taxis,
    // and the others go through the everyday models in turn.
    for (int index = 0; index < RoundToInt(density * kCarsAtRushHour); ++index) {
        spawner.cars.emplace_back(
            AddTrafficCar(container, index % 9 == 4 ? "Taxi" : everyday[index % everyday.size()]));
    }
}

}  // namespace tarnhill
