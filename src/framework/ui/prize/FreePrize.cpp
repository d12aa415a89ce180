#include "framework/ui/prize/FreePrize.h"

#include "engine/ui/Text.h"
#include "framework/core/GameManager.h"
#include "framework/core/ObjectHelper.h"
#include "framework/core/preferences/PreferencesFactory.h"

namespace tarnhill::Vantrel {

namespace {

constexpr const char* kCountdownStartKey = "FreePrize.NextCountdownStart";
constexpr const char* kNextPrizeKey = "FreePrize.NextPrize";
constexpr int kContentSiblingIndex = 2;

/// An unreadable date reads as missing.
std::optional<DateTime> StoredDate(const char* key) {
    return DateTime::ParseGeneral(PreferencesFactory::GetString(key));
}

}  // namespace

void FreePrizeManager::GameSetup() {
    SingletonPersistant::GameSetup();
    const auto countdownStart = SaveAcrossRestarts ? StoredDate(kCountdownStartKey) : std::nullopt;
    if (!countdownStart) return StartNewCountdown();
    nextCountdownStart = *countdownStart;
    nextPrize = StoredDate(kNextPrizeKey).value_or(DateTime{});
    SetCurrentPrizeAmount();
}

void FreePrizeManager::SaveState() {
    PreferencesFactory::SetString(kCountdownStartKey, nextCountdownStart.ToGeneral());
    PreferencesFactory::SetString(kNextPrizeKey, nextPrize.ToGeneral());
    PreferencesFactory::Save();
}

void FreePrizeManager::SetCurrentPrizeAmount() { prizeAmount = Random().Range(ValueRange.Min, ValueRange.Max); }

void FreePrizeManager::StartNewCountdown() {
    SetCurrentPrizeAmount();
    nextCountdownStart = Calendar::UtcNow() + TimeSpan::FromSeconds(DelayRangeToNextCountdown.RandomValue());
    nextPrize = nextCountdownStart + TimeSpan::FromSeconds(TimeRangeToNextPrize.RandomValue());
    SaveState();
}

void FreePrizeManager::MakePrizeAvailable() {
    nextCountdownStart = nextPrize = Calendar::UtcNow();
    SaveState();
}

void FreePrizeManager::ShowFreePrizeDialog() {
    if (IsShowingFreePrizeDialog()) return;
    dialog = DialogManager::Instance()->CreateWithContent({.contentTemplate = ContentTemplate,
                                                           .contentSiblingIndex = kContentSiblingIndex,
                                                           .animationController = ContentAnimatorController});
    dialog->Show({.titleKey = "FreePrize.Title",
                  .text = GlobalLocalisation::FormatText("FreePrize.Text1", {prizeAmount}),
                  .text2Key = "FreePrize.Text2",
                  .doneCallback = [this](DialogInstance& closed) { ShowFreePrizeDone(closed); },
                  .destroyOnClose = true,
                  .dialogButtons = ContentShowsButtons ? DialogButtonsType::Custom : DialogButtonsType::Ok});
}

void FreePrizeManager::ShowFreePrizeDone(DialogInstance& /*closed*/) {
    GameManager& game = *GameManager::Instance();
    game.Player()->AddCoins(prizeAmount);
    if (PrizeDialogClosedAudioClip) game.PlayEffect(PrizeDialogClosedAudioClip);
    game.Player()->UpdatePlayerPrefs();
    StartNewCountdown();
}

void EnableIfPrizeAvailable::RunMethod() {
    const FreePrizeManager& prize = *FreePrizeManager::Instance();
    ObjectHelper::SafeSetActive(PrizeAvailableObject, prize.IsPrizeAvailable());
    ObjectHelper::SafeSetActive(PrizeCountdownObject, prize.IsCountingDown());
    ObjectHelper::SafeSetActive(DelayObject, !prize.IsPrizeAvailable() && !prize.IsCountingDown());
}

void TimeToFreePrizeDisplay::OnCreate() {
    RunOnState::OnCreate();
    GameManager::SafeAddListener<LocalisationChangedMessage>(this, [this](const LocalisationChangedMessage&) {
        RunMethod();
        return true;
    });
}

void TimeToFreePrizeDisplay::OnDestroy() { GameManager::SafeRemoveListener<LocalisationChangedMessage>(this); }

void TimeToFreePrizeDisplay::RunMethod() {
    const TimeSpan left = FreePrizeManager::Instance()->GetTimeToPrize();
    Owner().Require<Text>().text =
        GlobalLocalisation::FormatTextOrKey("FreePrize.NewPrize", {left.Hours(), left.Minutes(), left.Seconds()});
}

}  // namespace tarnhill::Vantrel
