/*
 * Compares the player's XP with the whole level last seen on this screen and, if it has grown,
 * celebrates with a moving bar and a coin bonus. OnStart publishes the XP figures, which
 * InterimScreen later logs, then settles the bonus and applies the unlocks. The bonus is only
 * worked out at that point; the coins are credited by GiveBonus, which also closes the panel after
 * a short wait. Progress is shared with CalculateXP through the fields of QelGameConstants.
 */
#include "game/menus/interim/InterimScreenXPManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/services/analytics/StateReports.h"
#include "game/services/tables/LevelTable.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/catalogue/CarProperties.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/effects/ParticleSpawner.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

constexpr Setting<int> kLastWholeXp{"currentXPValue", 0};
constexpr float kCloseDelay = 1;

}  // namespace

void InterimScreenXPManager::OnStart() {
    if (!_inst) _inst = this;
    XPFillSlider->SetValue(Qel::previousXPFloat);
    xpLevel = Experience::Value();
    Qel::totalXPCount = static_cast<int>(xpLevel) + 1;
    xpLevelAnalytics = xpLevel + 1;
    // Rounds to hundredths and then divides whole numbers, so a float that falls just short still
    // counts: 2.9999 gives 300 / 100 = 3, while 2.99 gives 299 / 100 = 2.
    xpLevelUP = RoundToInt(xpLevel * 100) / 100;

    // Must come before kLastWholeXp is overwritten below. With 2 stored, an XP of 3.1 earns the
    // bonus; the next win at 3.4 finds 3 stored and earns none.
    bonusDue = kLastWholeXp < xpLevelUP;
    BonusCoinsText->Owner().SetActive(bonusDue);
    Qel::isIntroXPAnimPlayed = bonusDue;
    if (bonusDue) Celebrate();

    kLastWholeXp = xpLevelUP;
    Qel::previousXPInterimInt = xpLevelUP;
    // Levels are shown from 1, so a whole XP of 0 reads as level 1.
    XPLevelText->text = std::to_string(xpLevelUP + 1);
    CheckForChapterUnlock();
    CheckForCarUnlock();
}

void InterimScreenXPManager::Celebrate() {
    XPPanel->SetActive(true);
    QelAdHelper::ToggleBanner(false);
    StartXPAnim();
    // The bonus below reads this fraction, so a full bar is taken off first: 1.25 becomes 0.25.
    if (Qel::previousXPFloat >= 1) Qel::previousXPFloat -= 1;
    // The car is hidden behind the panel and kept in interimCar. A scene without one skips this.
    if (auto* car = Scenes::FindComponent<VehicleControl>()) {
        interimCar = car->Owner();
        interimCar->SetActive(false);
    }
    const auto oneStarCoins = static_cast<float>(LevelTable::Row(Qel::gameMode, Qel::LastPlayedLevelNo).star1);
    // The XP before this win, in levels, times the level's one-star coins, with the fraction
    // dropped. A bar at 0.25, a count of 4 and 100 coins give (0.25 + 3) * 100 = 325.
    Qel::XPLevelBonus =
        static_cast<int>((Qel::previousXPFloat + static_cast<float>(Qel::totalXPCount - 1)) * oneStarCoins);
    BonusCoinsText->text = std::to_string(*Qel::XPLevelBonus);
}

void InterimScreenXPManager::StartXPAnim() {
    Qel::isIntroXPAnimPlayed = true;
    StartRoutine(XPProgress());
}

Routine InterimScreenXPManager::XPProgress() {
    Log::Debug("XP target {}", xpLevel - Qel::previousXP);
    Log::Debug("XP previousXPFloat {}", *Qel::previousXPFloat);
    XPBarGlow->SetActive(true);
    Experience::BarRun run(xpLevel);
    const auto seconds = static_cast<float>(duration);
    // A duration of 0 skips the loop, so the bar stays put and the button appears at once.
    for (float timer = 0; timer < seconds; timer += Time::Delta()) {
        XPFillSlider->SetValue(run.Advance(timer / seconds));
        co_await NextFrame();
    }

    Log::Debug("XP previousXPFloat {}", *Qel::previousXPFloat);
    Log::Debug("XP totaltarget {}", run.Target());
    XPBarGlow->SetActive(false);
    // Shown only now, so the button cannot cut the bar short.
    okButton->SetActive(true);
    // Lowered only at the end: if the player leaves earlier, the raised flag makes CalculateXP run
    // the bar on the GameOver screen.
    Qel::isIntroXPAnimPlayed = false;
}

void InterimScreenXPManager::GiveBonus() {
    // Taking the flag as it is tested pays the bonus once, however often the button is tapped. It
    // also stops a call when no bonus is due.
    if (!std::exchange(bonusDue, false)) return;
    const auto* spawner = Scenes::FindComponent<ParticleSpawner>();
    if (spawner && spawner->spawnedParticle) spawner->spawnedParticle->Destroy();
    ScoreManager::UpdateCoinBalance(Qel::XPLevelBonus);
    Qel::CoinsEarned += Qel::XPLevelBonus;
    QelFirebaseHelper::LogLastPlayed("xp_levelup_screen");
    QelFirebaseHelper::LogFireBaseEvent("xp_levelup_screen", "coins_collected", std::to_string(*Qel::XPLevelBonus),
                                        true);
    // The panel stays for one more second after the coins are credited.
    After(kCloseDelay, [this] { CloseXpPanel(); });
}

void InterimScreenXPManager::CloseXpPanel() {
    XPPanel->SetActive(false);
    QelAdHelper::ToggleBanner(true);
}

void InterimScreenXPManager::CheckForChapterUnlock() {
    for (const OxaChapter* chapter : Experience::CheckForChapterUnlock()) {
        StateReports::ReportChapterUnlock(*chapter);
        QelFirebaseHelper::LogLastPlayed("chapter_unlock");
        QelFirebaseHelper::LogParameters(
            "chapter_unlock",
            {{"source", "interim_screen"}, {"chapter_unlocked", ChapterName(chapter->Mode())}, {"action", "xp"}});
    }
}

void InterimScreenXPManager::CheckForCarUnlock() {
    for (_DynamicCarProperties* car : Experience::CheckForCarUnlock()) {
        Log::Debug("{} Car XP {}: Total XP {}", car->_CarName, car->_XPValue, *Qel::totalXPCount);
        // Clears both flags, so neither coins nor XP still stand as a condition on the car.
        car->_UnlockByCoin = car->_UnlockByXP = false;
    }
}

void StartXPAnim::StartXPAnimation() {
    // Runs the bar alone, without the panel or the bonus that Celebrate adds. Without a manager it
    // does nothing.
    if (InterimScreenXPManager::_inst) InterimScreenXPManager::_inst->StartXPAnim();
}

// Runs on each enabling, so the text follows a skill level that changed while the object was
// hidden.
void ShowXPSkilllevel::OnEnable() {
    Owner().Require<Text>().text =
        Vantrel::GlobalLocalisation::FormatTextOrKey("Skill." + NameOf(QelGameConstants::skillLevel()));
}

}  // namespace tarnhill
