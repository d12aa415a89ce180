/*
 * Works out at setup whether a key reward is due, announces it in the dialog and pays it when the
 * player answers Ok. Show keeps the name and the amount in members, and DoneCallback reads them
 * back, because the dialog hands over nothing but its result. A stored flag for each name is set
 * on payment and read by the check, so a reward that has been paid is not offered again at the
 * next setup.
 */
#include "game/menus/offers/ShowChapterRewardPopup.h"

#include "engine/ui/Text.h"
#include "framework/core/GameHelper.h"
#include "game/Wording.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/services/tables/LevelTable.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {

namespace {

using Qel = QelGameConstants;

// The key is the name plus a suffix, so "Extreme" is kept under "Extreme_rewarded". A name never
// paid reads false.
KeyedSetting<bool> Rewarded(const std::string& chapterPart) { return {chapterPart + "_rewarded", false}; }

bool IsCompleted(TARNHILLDIFFICULTY difficulty) {
    const LevelDataManager& levels = *LevelDataManager::instance;
    return levels.GetTotalLevelsForDifficulty(difficulty) == levels.GetTotalLevelsWonForDifficulty(difficulty);
}

}  // namespace

void ShowChapterRewardPopup::GameSetup() {
    _popup = Owner().Require<Vantrel::DialogInstance>();
    CheckForChapterCompleted();
}

void ShowChapterRewardPopup::CheckForChapterCompleted() {
    if (*Qel::gameMode == GameMode::Tarnhill) {
        for (const auto& entry : NamesOf(TARNHILLDIFFICULTY{})) {
            const std::string name = NameOf(entry.value);
            if (Rewarded(name) || !IsCompleted(entry.value)) continue;
            // The difficulty opens before the dialog is answered, so declining the keys does not
            // hold it back.
            Qel::DifficultyUnlocked(entry.value) = true;
            Show(LevelTable::KeysReward(entry.value), name);
        }
    } else if (*Qel::gameMode == GameMode::Extreme) {
        // Standing on the last level is not enough; the level must also have been won.
        const bool wonLastLevel = Vantrel::GameHelper::IsCurrentLevelLastInWorld() && *Qel::Level_win_lose;
        if (wonLastLevel && !Rewarded("Extreme")) Show(LevelTable::ExtremeKeysReward(), "Extreme");
    }
}

void ShowChapterRewardPopup::Show(int ChapterRewardValue, const std::string& chapterName) {
    _chapterSubChapterName = chapterName;
    _chapterRewardValue = ChapterRewardValue;
    RewardText->text = Reward.FormatValue({ChapterRewardValue});
    QelFirebaseHelper::UserProperty("unlock_" + ToLower(chapterName), "1");
    isPopUpShowing = true;
    QelAdHelper::ToggleBanner(false);
    _popup->Show({.text = Title.FormatValue({ChapterCaption(chapterName)}),
                  .text2 = Title2.GetValue(),
                  .doneCallback = [this](Vantrel::DialogInstance& dialog) { DoneCallback(dialog); }});
}

void ShowChapterRewardPopup::DoneCallback(Vantrel::DialogInstance& dialog) {
    if (dialog.DialogResult() != Vantrel::DialogResultType::Ok) return;
    ScoreManager::UpdateKeysBalance(_chapterRewardValue);
    Qel::TotalKeysEarned += _chapterRewardValue;
    // Uses the name kept by Show, which is the same string the check looked up. A different
    // spelling would leave the reward due after payment.
    Rewarded(_chapterSubChapterName) = true;
    isPopUpShowing = false;
    QelAdHelper::ToggleBanner(true);
    QelFirebaseHelper::LogLastPlayed("chapter_reward_popup");
    QelFirebaseHelper::LogFireBaseEvent("chapter_reward_popup", "keys", _chapterRewardValue, true);
}

}  // namespace tarnhill
