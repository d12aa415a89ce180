/*
 * Plans the city's scenery once and places it in a scene whenever that scene is built.
 * `RegisterCity` only hands over the builder; the planning waits for `Prepare` or the first build,
 * whichever comes first.
 */
#include "content/city/CityScene.h"

#include "content/city/Atmosphere.h"
#include "content/city/scenery/Planning.h"
#include "engine/core/Scenes.h"

namespace tarnhill {
namespace City {
namespace {

Scenery PlanScenery() {
    Scenery scenery;
    Plan plan{Roads(), scenery, Land(Roads())};
    // The steps run in this order on one shared plan, and `Seal` follows when the last is done.
    for (auto step : {PlanTerrain, PlanStreets, PlanMarkings, PlanSigns, PlanRiver, PlanRailway, PlanSites,
                      PlanRoadside, PlanDistricts}) {
        step(plan);
    }
    scenery.Seal();
    return scenery;
}

const Scenery& PlannedScenery() {
    // Initialised on the first call and kept until the program ends, so later calls cost next to
    // nothing.
    static const Scenery scenery = PlanScenery();
    return scenery;
}

void BuildScene(Scene& scene) {
    SceneObject& city = scene.Add("City");
    SetAtmosphere(city, TimeOfDay::Day);
    PlannedScenery().Instantiate(city);
    for (const Place& place : Roads().places) {
        // Added apart from the still scenery, since the leaves have to move.
        if (place.kind == PlaceKind::OpeningBridge) AddBridgeLeaves(place);
    }
}

}  // namespace

void Prepare() { PlannedScenery(); }

}  // namespace City

void RegisterCity() { Scenes::Register(City::kSceneName, City::BuildScene); }

}  // namespace tarnhill
