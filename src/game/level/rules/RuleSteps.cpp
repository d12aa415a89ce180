/*
 * Turns what a rule trigger has seen into messages, tallies and health checks. The steps keep no
 * state of their own: they write to shared counters, the level and the HUD. Either of the last two
 * may be absent, so the steps check before they use them. A message's duration has to be set
 * before the instructor speaks.
 */
#include "game/level/rules/RuleSteps.h"

#include "framework/ui/dialogs/DialogManager.h"
#include "game/level/GamePlayManager.h"
#include "game/level/hud/UIManager.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill::RuleSteps {
namespace {

// The amount is handed on as it is set; `ReportWarning` negates it for the banner.
int PenaltyOf(Tariff tariff) {
    if (tariff == Tariff::TrafficSignals) return QelGameConstants::TrafficSignalsCoinsPenalty;
    if (tariff == Tariff::Blinkers) return QelGameConstants::BlinkersCoinsPenalty;
    return QelGameConstants::RoadSignsCoinsPenalty;
}

int RewardOf(Tariff tariff) {
    if (tariff == Tariff::TrafficSignals) return QelGameConstants::TrafficSignalsCoinsReward;
    if (tariff == Tariff::Blinkers) return QelGameConstants::BlinkersCoinsReward;
    return QelGameConstants::RoadSignsCoinsReward;
}

}  // namespace

void ReportBrokenRule(const std::string& reason, Tariff tariff) {
    if (!UIManager::ui) return;
    GamePlayManager::CountBrokenRule();
    ReportWarning(reason, tariff);
}

void ReportWarning(const std::string& reason, Tariff tariff) {
    if (UIManager::ui) UIManager::ui->ShowRewardPenaltyNotification(-PenaltyOf(tariff), reason, false);
}

void ReportReward(const std::string& message, Tariff tariff) {
    // The coins are paid with or without a HUD. The tally of road sign coins takes every tariff,
    // so a `Blinkers` reward is added there too.
    const int coins = RewardOf(tariff);
    ScoreManager::UpdateCoinBalance(coins);
    *QelGameConstants::RoadsignsCoinsEarned += coins;
    QelGameConstants::CoinsEarned += coins;
    if (UIManager::ui) UIManager::ui->ShowRewardPenaltyNotification(coins, message, true);
}

void InstructorSays(Mood mood, const std::string& message) {
    // The mood travels through shared state rather than with the message, so it is set before the
    // panel is shown.
    QelGameConstants::SelectedInstructorMood = mood == Mood::Happy ? "Happy" : "Stern";
    if (UIManager::ui) UIManager::ui->ShowNotificationPanel(message, false);
}

void NoteIgnoredRule() {
    // Outside a level the offence still goes into the tally below.
    if (InLevel()) GamePlayManager::gameManager->NoteIgnoredRule();
    *GameConstants::signaldemage += 1;
    SetMessageSeconds(5);
}

void NoteDetectedOffence() {
    *GameConstants::signaldemage += 1;
    SetMessageSeconds(1);
}

void SetMessageSeconds(int seconds) {
    if (InLevel()) GamePlayManager::gameManager->notificationTime = seconds;
}

void RedrawHealth() {
    if (UIManager::ui) UIManager::ui->UpdateDamage();
}

void CheckHealth() {
    GamePlayManager* level = GamePlayManager::gameManager;
    if (!level) return;
    // Redrawn first, so that the HUD is up to date before the level can be lost.
    RedrawHealth();
    level->LoseWhenHealthGone();
}

void LoseInstantly() {
    if (InLevel()) GamePlayManager::gameManager->TakeAllHealth();
    CheckHealth();
}

bool InLevel() { return GamePlayManager::gameManager; }

// Also false outside a level, so a caller that tests for the opposite goes ahead there.
bool InFreeDrive() { return InLevel() && GamePlayManager::gameManager->isFreeMode(); }

Vantrel::DialogInstance* AskDriver(Component& owner, const std::string& templateName, std::function<void()> onOk,
                                   std::optional<std::string> text) {
    auto done = [asker = Ref<Component>(owner), onOk = std::move(onOk)](Vantrel::DialogInstance& dialog) {
        // `asker` tests false once the owner is gone. An empty `onOk` would throw here;
        // `FreezeAndAsk` may be given one because it wraps it in `resume`.
        if (asker && dialog.DialogResult() == Vantrel::DialogResultType::Ok) onOk();
    };
    return &Vantrel::DialogManager::Instance()->Show(templateName, {.text = std::move(text), .doneCallback = done});
}

Vantrel::DialogInstance* FreezeAndAsk(Component& owner, const std::string& templateName, std::function<void()> onOk,
                                      std::optional<std::string> text) {
    Time::SetScale(0);
    auto resume = [onOk = std::move(onOk)] {
        // Sets full speed, not the scale from before the dialog, and does so ahead of `onOk`,
        // which may then choose another.
        Time::SetScale(1);
        if (onOk) onOk();
    };
    return AskDriver(owner, templateName, resume, std::move(text));
}

}  // namespace tarnhill::RuleSteps
