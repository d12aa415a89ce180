/*
 * Turns stars into experience, unlocks what the experience has reached, and computes the fill of
 * the moving bar. The unlock checks compare with the stored `totalXPCount`, not with `Value`, so
 * that count must be up to date before they run.
 */
#include "game/state/Experience.h"

#include "framework/core/GameManager.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"
#include "game/state/catalogue/CarDynamicData.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;

/// Above this the moving bar starts again from empty.
constexpr float kWrapAt = 0.99f;

}  // namespace

float Experience::Value() { return static_cast<float>(*Q::totalStarCount) * Q::XPMultiplier; }

// A value of 3.47 becomes 347, then 47, then 0.47. A whole level gives 0, not 1.
float Experience::BarFraction(float value) { return static_cast<float>(std::lround(value * 100) % 100) / 100; }

std::vector<_DynamicCarProperties*> Experience::CheckForCarUnlock() {
    std::vector<_DynamicCarProperties*> unlocked;
    if (!CarDynamicData::carDynamicData) return unlocked;
    for (_DynamicCarProperties& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
        // Skipping cars that are already unlocked means that a car is reported by one call and not
        // again by the next.
        if (!car._UnlockByXP || car._XPValue > Q::totalXPCount || Q::CarUnlocked(car._CarName)) continue;
        Q::CarUnlocked(car._CarName) = true;
        car._IsCarUnlocked = true;
        unlocked.push_back(&car);
    }
    return unlocked;
}

std::vector<OxaChapter*> Experience::CheckForChapterUnlock() {
    std::vector<OxaChapter*> opened;
    for (Vantrel::World* world : Vantrel::GameManager::Instance()->Worlds()) {
        // The cast to a reference throws when a world isn't an `OxaChapter`, so the world list may
        // hold nothing else.
        auto& chapter = dynamic_cast<OxaChapter&>(*world);
        if (chapter.IsUnlocked() || Q::totalXPCount < chapter.XPValueToUnlock) continue;
        chapter.Open();
        opened.push_back(&chapter);
    }
    return opened;
}

Experience::BarRun::BarRun(float value) : start(Q::previousXPFloat) {
    // In whole hundredths, so that a level which is reached exactly doesn't fall just short of a full bar.
    target = std::round((start + value - Q::previousXP) * 100) / 100;
    // From 2.4 to 3.1 with the bar at 0.4, the target is 1.1 and 0.1 is stored for the next run. A
    // target of exactly 1 is stored as a full bar.
    Q::previousXPFloat = target > 1 ? target - 1 : target;
    Q::previousXP = value;
}

float Experience::BarRun::Advance(float progress) {
    const float fill = Lerp(start, target, progress);
    if (fill > kWrapAt) {
        // This call still returns the nearly full bar; the next one interpolates from empty to the
        // remainder, at the same running progress. `Target` drops by 1 here too.
        start = 0;
        target -= 1;
    }
    return fill;
}

}  // namespace tarnhill
