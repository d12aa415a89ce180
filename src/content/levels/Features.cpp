/*
 * Keeps one table from a feature's "type" to the function that builds it, filled at registration
 * and read while a level is laid out. RegisterAll calls the families one after another, and Build
 * then looks up the type of a feature and hands over the course and the feature. The registration
 * has to come first, since a type that isn't in the table is reported as a mistake in the level
 * file.
 */
#include "content/levels/Features.h"

#include <map>

#include "engine/core/PerLaunch.h"

namespace tarnhill::Features {
namespace {

PerLaunch<std::map<std::string, Builder>> registered;

}  // namespace

void Register(std::initializer_list<std::pair<std::string, Builder>> builders) {
    for (const auto& [type, builder] : builders) {
        // `emplace` leaves an entry that is already there alone, so a second builder of the same
        // type never replaces the first.
        if (!registered->emplace(type, builder).second) throw std::logic_error("Two features are called " + type);
    }
}

void Build(Course& course, const AssetField& feature) {
    const auto match = registered->find(feature["type"].String());
    // Fail has to throw here, because the next line would otherwise call through the end of the
    // table.
    if (match == registered->end()) feature["type"].Fail("there is no such feature");
    match->second(course, feature);
}

// One line for each family, in alphabetical order.
void RegisterBarriers();
void RegisterBusyJunctions();
void RegisterDecks();
void RegisterEmergencies();
void RegisterGuidance();
void RegisterHandovers();
void RegisterLaneDiscipline();
void RegisterLevelCrossings();
void RegisterMachines();
void RegisterMovingScenery();
void RegisterObstacles();
void RegisterOtherVehicles();
void RegisterPickups();
void RegisterProps();
void RegisterRestrictedAreas();
void RegisterRoadLines();
void RegisterRoadWorks();
void RegisterSharedStreets();
void RegisterSlowVehicles();
void RegisterSpeedChecks();
void RegisterSpeedStretches();
void RegisterTowing();
void RegisterWorkingStops();

// The order has no effect on what Build finds, as the table is keyed by type and refuses
// duplicates.
void RegisterAll() {
    RegisterBarriers();
    RegisterBusyJunctions();
    RegisterDecks();
    RegisterEmergencies();
    RegisterGuidance();
    RegisterHandovers();
    RegisterLaneDiscipline();
    RegisterLevelCrossings();
    RegisterMachines();
    RegisterMovingScenery();
    RegisterObstacles();
    RegisterOtherVehicles();
    RegisterPickups();
    RegisterProps();
    RegisterRestrictedAreas();
    RegisterRoadLines();
    RegisterRoadWorks();
    RegisterSharedStreets();
    RegisterSlowVehicles();
    RegisterSpeedChecks();
    RegisterSpeedStretches();
    RegisterTowing();
    RegisterWorkingStops();
}

}  // namespace tarnhill::Features
