#include "game/menus/interim/InterimScreenXPManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/GameManager.h"
#include "game/garage/catalogue/CarProperties.h"
#include "game/level/sequence/Chapters.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/services/tables/LevelTable.h"
#include "game/state/CalculateXP.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/effects/ParticleSpawner.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

constexpr Setting<int> kLastWholeXp{"currentXPValue", 0};
constexpr float kBarWrapsAt = 0.99f;
constexpr float kCloseDelay = 1;

void UnlockChapter(OxaChapter& chapter) {
    const auto mode = static_cast<GameMode>(chapter.Number() - 1);
    chapter.SetIsUnlocked(true);
    chapter.UpdatePlayerPrefs();
    Qel::ChapterUnlocked(mode) = true;
    QelFirebaseHelper::UserProperty("unlock_" + NameOf(mode), "1");
    QelFirebaseHelper::LogParameters("spend_virtual_currency", {{"item_name", "chapter_" + NameOf(mode)},
                                                                {"virtual_currency_name", "xp"},
                                                                {"xp", chapter.XPValueToUnlock},
                                                                {"chapter_name", ChapterName(Qel::gameModePlayed)},
                                                                {"current_level_played", *Qel::LastPlayedLevelNo}});
    QelFirebaseHelper::LogLastPlayed("chapter_unlock");
    QelFirebaseHelper::LogParameters(
        "chapter_unlock", {{"source", "interim_screen"}, {"chapter_unlocked", ChapterName(mode)}, {"action", "xp"}});
}

}  // namespace

void InterimScreenXPManager::OnStart() {
    if (!_inst) _inst = this;
    XPFillSlider->SetValue(Qel::previousXPFloat);
    xpLevel = Experience::Value();
    Qel::totalXPCount = static_cast<int>(xpLevel) + 1;
    xpLevelAnalytics = xpLevel + 1;
    xpLevelUP = RoundToInt(xpLevel * 100) / 100;

    bonusDue = kLastWholeXp < xpLevelUP;
    BonusCoinsText->Owner().SetActive(bonusDue);
    Qel::isIntroXPAnimPlayed = bonusDue;
    if (bonusDue) Celebrate();

    kLastWholeXp = xpLevelUP;
    Qel::previousXPInterimInt = xpLevelUP;
    XPLevelText->text = std::to_string(xpLevelUP + 1);
    CheckForChapterUnlock();
    CheckForCarUnlock();
}

void InterimScreenXPManager::Celebrate() {
    XPPanel->SetActive(true);
    QelAdHelper::ToggleBanner(false);
    StartXPAnim();
    if (Qel::previousXPFloat >= 1) Qel::previousXPFloat -= 1;
    if (auto* car = Scenes::FindComponent<VehicleControl>()) {
        interimCar = car->Owner();
        interimCar->SetActive(false);
    }
    const auto oneStarCoins = static_cast<float>(LevelTable::Row(Qel::gameMode, Qel::LastPlayedLevelNo).star1);
    Qel::XPLevelBonus =
        static_cast<int>((Qel::previousXPFloat + static_cast<float>(Qel::totalXPCount - 1)) * oneStarCoins);
    BonusCoinsText->text = std::to_string(*Qel::XPLevelBonus);
}

void InterimScreenXPManager::StartXPAnim() {
    Qel::isIntroXPAnimPlayed = true;
    StartRoutine(XPProgress(xpLevel - Qel::previousXP));
}

Routine InterimScreenXPManager::XPProgress(float target) {
    Log::Debug("XP target {}", target);
    Log::Debug("XP previousXPFloat {}", *Qel::previousXPFloat);
    XPBarGlow->SetActive(true);
    float start = Qel::previousXPFloat;
    float totaltarget = start + target;
    Qel::previousXPFloat = totaltarget > 1 ? totaltarget - 1 : totaltarget;
    Qel::previousXP = xpLevel;

    for (float timer = 0; timer < static_cast<float>(duration); timer += Time::Delta()) {
        const float xpLevelInc = Lerp(start, totaltarget, timer / static_cast<float>(duration));
        if (xpLevelInc > kBarWrapsAt) {
            start = 0;
            totaltarget -= 1;
        }
        XPFillSlider->SetValue(xpLevelInc);
        co_await NextFrame();
    }

    Log::Debug("XP previousXPFloat {}", *Qel::previousXPFloat);
    Log::Debug("XP totaltarget {}", totaltarget);
    XPBarGlow->SetActive(false);
    okButton->SetActive(true);
    Qel::isIntroXPAnimPlayed = false;
}

void InterimScreenXPManager::GiveBonus() {
    if (!std::exchange(bonusDue, false)) return;
    const auto* spawner = Scenes::FindComponent<ParticleSpawner>();
    if (spawner && spawner->spawnedParticle) spawner->spawnedParticle->Destroy();
    ScoreManager::UpdateCoinBalance(Qel::XPLevelBonus);
    Qel::CoinsEarned += Qel::XPLevelBonus;
    QelFirebaseHelper::LogLastPlayed("xp_levelup_screen");
    QelFirebaseHelper::LogFireBaseEvent("xp_levelup_screen", "coins_collected", std::to_string(*Qel::XPLevelBonus),
                                        true);
    After(kCloseDelay, [this] { CloseXpPanel(); });
}

void InterimScreenXPManager::CloseXpPanel() {
    XPPanel->SetActive(false);
    QelAdHelper::ToggleBanner(true);
}

void InterimScreenXPManager::CheckForChapterUnlock() {
    for (Vantrel::World* world : Vantrel::GameManager::Instance()->Worlds()) {
        auto& chapter = dynamic_cast<OxaChapter&>(*world);
        if (!chapter.IsUnlocked() && Qel::totalXPCount >= chapter.XPValueToUnlock) UnlockChapter(chapter);
    }
}

void InterimScreenXPManager::CheckForCarUnlock() {
    for (_DynamicCarProperties* car : Experience::CheckForCarUnlock()) {
        Log::Debug("{} Car XP {}: Total XP {}", car->_CarName, car->_XPValue, *Qel::totalXPCount);
        car->_UnlockByCoin = car->_UnlockByXP = false;
    }
}

void StartXPAnim::StartXPAnimation() {
    if (InterimScreenXPManager::_inst) InterimScreenXPManager::_inst->StartXPAnim();
}

void ShowXPSkilllevel::OnEnable() { Owner().Require<Text>().text = NameOf(QelGameConstants::skillLevel()); }

}  // namespace tarnhill
