/*
 * Turns the stored star count into an XP value, moves the bar to it and grants what it unlocks.
 * `previousXP` and `previousXPFloat` hold the value and fill last shown, and have to change
 * together. OnStart stores `totalXPCount` before the unlock checks, which compare their thresholds
 * with it.
 */
#include "game/state/CalculateXP.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Slider.h"
#include "framework/core/GameManager.h"
#include "game/garage/catalogue/CarDynamicData.h"
#include "game/level/sequence/Chapters.h"
#include "game/menus/interim/InterimScreenXPManager.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;

/// Above this the moving bar starts again from empty.
constexpr float kWrapAt = 0.99f;

}  // namespace

float Experience::Value() { return static_cast<float>(*Q::totalStarCount) * Q::XPMultiplier; }

// A value of 3.47 becomes 347, then 47, and gives 0.47; a whole value gives 0.
float Experience::BarFraction(float value) { return static_cast<float>(std::lround(value * 100) % 100) / 100; }

std::vector<_DynamicCarProperties*> Experience::CheckForCarUnlock() {
    std::vector<_DynamicCarProperties*> unlocked;
    if (!CarDynamicData::carDynamicData) return unlocked;
    for (_DynamicCarProperties& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
        // Cars already unlocked are skipped, so the result holds only new ones. Its pointers lead
        // into the catalogue's own list.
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
        auto& chapter = dynamic_cast<OxaChapter&>(*world);
        if (chapter.IsUnlocked() || Q::totalXPCount < chapter.XPValueToUnlock) continue;
        chapter.Open();
        opened.push_back(&chapter);
    }
    return opened;
}

void Experience::ReportChapterUnlock(const OxaChapter& chapter) {
    const std::string mode = NameOf(chapter.Mode());
    QelFirebaseHelper::UserProperty("unlock_" + mode, "1");
    QelFirebaseHelper::LogParameters("spend_virtual_currency", {{"item_name", "chapter_" + mode},
                                                                {"virtual_currency_name", "xp"},
                                                                {"xp", chapter.XPValueToUnlock},
                                                                {"chapter_name", ChapterName(Q::gameModePlayed)},
                                                                {"current_level_played", *Q::LastPlayedLevelNo}});
}

// From a fill of 0.5 at XP 2.5, a value of 3.2 gives the target 1.2 and stores 0.2. A target of
// exactly 1 is stored as a full bar, which wraps as soon as the next run begins.
Experience::BarRun::BarRun(float value) : start(Q::previousXPFloat) {
    // In whole hundredths, so that a level which is reached exactly doesn't fall just short of a full bar.
    target = std::round((start + value - Q::previousXP) * 100) / 100;
    Q::previousXPFloat = target > 1 ? target - 1 : target;
    Q::previousXP = value;
}

float Experience::BarRun::Advance(float progress) {
    const float fill = Lerp(start, target, progress);
    // With start 0.5 and target 1.2 this happens at a progress of about 0.7. The bar then
    // continues from 0 towards 0.2 at the same progress, so the next fill is about 0.14.
    if (fill > kWrapAt) {
        start = 0;
        target -= 1;
    }
    return fill;
}

void CalculateXP::OnStart() {
    XPFillSlider->SetValue(Q::previousXPFloat);
    xpLevel = Experience::Value();
    // The level counts from 1: a value of 2.7 is level 3.
    Q::totalXPCount = static_cast<int>(xpLevel) + 1;
    InterimScreenXPManager::xpLevelAnalytics = xpLevel + 1;

    const std::string& scene = Scenes::Active().Name();
    if (scene == "InterimScreen" || (scene == "GameOver" && Q::isIntroXPAnimPlayed)) {
        StartRoutine(XPProgress());
    } else {
        // Both, or the next run of a bar would add the XP shown here a second time.
        Q::previousXPFloat = Experience::BarFraction(xpLevel);
        Q::previousXP = xpLevel;
        XPFillSlider->SetValue(Q::previousXPFloat);
        XPBarGlow->SetActive(false);
    }
    for (const OxaChapter* chapter : Experience::CheckForChapterUnlock()) {
        // The Tarnhill chapter is opened like the others but not reported.
        if (chapter->Mode() != GameMode::Tarnhill) Experience::ReportChapterUnlock(*chapter);
    }
    Experience::CheckForCarUnlock();
}

Routine CalculateXP::XPProgress() {
    XPBarGlow->SetActive(true);
    Experience::BarRun run(xpLevel);
    const auto seconds = static_cast<float>(duration);
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        xpLevelInc = run.Advance(elapsed / seconds);
        XPFillSlider->SetValue(xpLevelInc);
        co_await NextFrame();
    }
    XPBarGlow->SetActive(false);
}

}  // namespace tarnhill
