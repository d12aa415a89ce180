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
    for (auto step : {PlanTerrain, PlanStreets, PlanMarkings, PlanSigns, PlanRiver, PlanRailway, PlanSites,
                      PlanRoadside, PlanDistricts}) {
        step(plan);
    }
    scenery.Seal();
    return scenery;
}

void BuildScene(Scene& scene) {
    static const Scenery scenery = PlanScenery();
    SceneObject& city = scene.Add("City");
    SetAtmosphere(city, TimeOfDay::Day);
    scenery.Instantiate(city);
    for (const Place& place : Roads().places) {
        if (place.kind == PlaceKind::OpeningBridge) AddBridgeLeaves(place);
    }
}

}  // namespace
}  // namespace City

void RegisterCity() { Scenes::Register(City::kSceneName, City::BuildScene); }

}  // namespace tarnhill
