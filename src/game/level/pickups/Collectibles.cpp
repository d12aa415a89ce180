/*
 * Pays out blueprints and takes keys, leaving a stored flag of 1 for each, which hides or destroys
 * the pickup when its scene starts again. A blueprint's flag belongs to one level; a key's depends
 * on its number alone.
 */
#include "game/level/pickups/Collectibles.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/core/GameManager.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {
namespace {

PerLaunch<Event<>> blueprintCollected;

}  // namespace

Event<>& BlueprintCollector::OnCollected() { return blueprintCollected; }

void BlueprintCollector::OnCreate() {
    const Vec3 position = Owner().Position();
    // Fractions are cut off: x 12.7 and z 30.2 give "12-30BPCollected". Moving a blueprint by a
    // whole unit changes its key, so a flag saved earlier no longer fits.
    id = fmt::format("{}-{}BPCollected", static_cast<int>(position.x), static_cast<int>(position.z));
}

void BlueprintCollector::OnStart() {
    if (Prefs::GetInt(FlagKey()) == 1) Owner().SetActive(false);
}

std::string BlueprintCollector::FlagKey() const {
    return Vantrel::GameManager::Instance()->Levels().Selected()->Name() + id;
}

void BlueprintCollector::CollectBluePrint() {
    ScoreManager::UpdateBluePrintBalance(1);
    ++*QelGameConstants::BluePrintsEarned;
    ++QelGameConstants::TotalBlueprintsEarned;
    blueprintCollected->Raise();
    Prefs::SetInt(FlagKey(), 1);
}

void KeyPickup::OnStart() {
    if (Prefs::GetInt(FlagKey()) == 1) Owner().Destroy();
}

void KeyPickup::OnCarEnter(Collider& /*body*/) {
    Log::Debug("collision");
    Prefs::SetInt(FlagKey(), 1);
    Prefs::Save();
    Owner().Destroy();
}

}  // namespace tarnhill
