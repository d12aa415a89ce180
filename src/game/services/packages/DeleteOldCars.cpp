/*
 * Clears car packages once for each newer app version and resets their statuses to match. The
 * routine needs the car catalogue and a LevelPackManager in place when its two-second wait ends.
 */
#include "game/services/packages/DeleteOldCars.h"

#include "engine/core/Log.h"
#include "game/services/packages/LevelPackManager.h"
#include "game/services/packages/PackageFile.h"
#include "game/state/QelGameConstants.h"
#include "game/state/SingleInstance.h"
#include "game/state/catalogue/CarDynamicData.h"

namespace tarnhill {
namespace {

constexpr Setting<float> kCleanedForVersion{"currentAppVersion", 0};

}  // namespace

void DeleteOldCars::OnCreate() { ClaimInstance(_inst, *this); }

Routine DeleteOldCars::DeleteCars() {
    co_await Seconds(2);
    // With 1.2 stored, version 1.3 cleans up and stores 1.3; the next start finds them equal and
    // stops here.
    if (kCleanedForVersion >= QelGameConstants::ApplicationVersion()) co_return;
    kCleanedForVersion = QelGameConstants::ApplicationVersion();
    for (const char* shared : {"car_vintage", "car_common"}) PackageFile(shared).Delete();

    LevelPackManager& packs = *LevelPackManager::Instance();
    for (const _DynamicCarProperties& car : CarDynamicData::carDynamicData->DynamicCars) {
        Log::Debug("Deleted Car {}", car._CarName);
        PackageFile(car._CarName).Delete();
        const int pack = packs.PackIndex(car._CarName);
        // A status left at downloaded would make LevelPackManager skip the fetch. Cars that aren't
        // packs have index -1, which SetPackStatus can't take.
        if (pack >= 0) packs.SetPackStatus(pack, LevelPackManager::NOT_DOWNLOADED);
    }
}

}  // namespace tarnhill
