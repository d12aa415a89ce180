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

void ReportChapterUnlock(GameMode mode, int xp) {
    QelFirebaseHelper::UserProperty("unlock_" + NameOf(mode), "1");
    QelFirebaseHelper::LogParameters("spend_virtual_currency", {{"item_name", "chapter_" + NameOf(mode)},
                                                                {"virtual_currency_name", "xp"},
                                                                {"xp", xp},
                                                                {"chapter_name", ChapterName(Q::gameModePlayed)},
                                                                {"current_level_played", *Q::LastPlayedLevelNo}});
}

}  // namespace

float Experience::Value() { return static_cast<float>(*Q::totalStarCount) * Q::XPMultiplier; }

float Experience::BarFraction(float value) { return static_cast<float>(std::lround(value * 100) % 100) / 100; }

std::vector<_DynamicCarProperties*> Experience::CheckForCarUnlock() {
    std::vector<_DynamicCarProperties*> unlocked;
    if (!CarDynamicData::carDynamicData) return unlocked;
    for (_DynamicCarProperties& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
        if (!car._UnlockByXP || car._XPValue > Q::totalXPCount || Q::CarUnlocked(car._CarName)) continue;
        Q::CarUnlocked(car._CarName) = true;
        car._IsCarUnlocked = true;
        unlocked.push_back(&car);
    }
    return unlocked;
}

void CalculateXP::OnStart() {
    XPFillSlider->SetValue(Q::previousXPFloat);
    xpLevel = Experience::Value();
    Q::totalXPCount = static_cast<int>(xpLevel) + 1;
    InterimScreenXPManager::xpLevelAnalytics = xpLevel + 1;

    const std::string& scene = Scenes::Active().Name();
    if (scene == "InterimScreen" || (scene == "GameOver" && Q::isIntroXPAnimPlayed)) {
        StartRoutine(XPProgress(xpLevel - Q::previousXP));
    } else {
        Q::previousXPFloat = Experience::BarFraction(xpLevel);
        XPFillSlider->SetValue(Q::previousXPFloat);
        XPBarGlow->SetActive(false);
    }
    CheckForChapterUnlock();
    Experience::CheckForCarUnlock();
}

Routine CalculateXP::XPProgress(float gained) {
    XPBarGlow->SetActive(true);
    float start = Q::previousXPFloat;
    float target = start + gained;
    Q::previousXPFloat = target > 1 ? target - 1 : target;
    Q::previousXP = xpLevel;

    const auto seconds = static_cast<float>(duration);
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        xpLevelInc = Lerp(start, target, elapsed / seconds);
        if (xpLevelInc > kWrapAt) {
            start = 0;
            target -= 1;
        }
        XPFillSlider->SetValue(xpLevelInc);
        co_await NextFrame();
    }
    XPBarGlow->SetActive(false);
}

void CalculateXP::CheckForChapterUnlock() {
    for (Vantrel::World* world : Vantrel::GameManager::Instance()->Worlds()) {
        auto& chapter = dynamic_cast<OxaChapter&>(*world);
        if (Q::totalXPCount < chapter.XPValueToUnlock || chapter.IsUnlocked()) continue;
        chapter.SetIsUnlocked(true);
        chapter.UpdatePlayerPrefs();
        const auto mode = static_cast<GameMode>(chapter.Number() - 1);
        if (chapter.Name() != "Tarnhill") ReportChapterUnlock(mode, chapter.XPValueToUnlock);
        Q::ChapterUnlocked(mode) = true;
    }
}

}  // namespace tarnhill
