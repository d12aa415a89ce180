/*
 * Shows the HUD's messages: notifications, reward and penalty banners, the damage bar and the
 * blinker hint. Notifications and banners each have one waiting slot and one timer; when the timer
 * runs out, the waiting entry is shown or an event reports the end. Showing one of the two hides
 * the other's panel. Both bring up the instructor's portrait, whose mood is shared through
 * QelGameConstants.
 */
#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Wording.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/hud/LoadInstructorImage.h"
#include "game/level/hud/UIManager.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

constexpr int kDefaultMessageSeconds = 5;
constexpr float kBannerSeconds = 4;
constexpr float kBlinkerHintSeconds = 5;

int MessageSeconds() {
    return GamePlayManager::gameManager ? GamePlayManager::gameManager->notificationTime : kDefaultMessageSeconds;
}

void ShowWithInstructor(SceneObject& panel) {
    panel.SetActive(true);
    if (auto* portrait = panel.GetInChildren<LoadInstructorImage>()) portrait->SetProperInstructorMood();
}

}  // namespace

void UIManager::ShowNotificationPanel(const std::string& message, bool isImportant) {
    if (!notificationPanel) return;
    // An ordinary message waits while an important one is up, and a later one overwrites it in the
    // slot. An important message is shown at once and drops whatever was waiting.
    if (!isImportant && isShowingImportantNotifiacation) {
        pendingNotification = message;
    } else {
        // Important messages stay one second less: 4 instead of 5 with the default time.
        DisplayNotification(message, MessageSeconds() - (isImportant ? 1 : 0));
        isShowingImportantNotifiacation = isImportant;
        pendingNotification.clear();
    }
    if (IsShown(notificationPanel)) SetShown(rewardPenaltyNotification, false);
}

void UIManager::DisplayNotification(const std::string& message, int seconds) {
    ShowWithInstructor(*notificationPanel);
    notificationTextCenter->text = InCapitals(message);
    // Without this, the timer of the message before would cut the new one short.
    notificationEnd.Cancel();
    notificationEnd = After(seconds, [this] { HideNotificationPanel(); });
    NotificationShown.Raise(notificationTextCenter->text);
}

void UIManager::HideNotificationPanel() {
    notificationEnd.Cancel();
    isShowingImportantNotifiacation = false;
    if (pendingNotification.empty()) return NotificationEnded.Raise();
    // The text is taken out of the slot first, because the call receives a reference and clears
    // pendingNotification itself.
    ShowNotificationPanel(std::exchange(pendingNotification, {}), false);
}

void UIManager::ShowRewardPenaltyNotification(int reward, const std::string& reason, bool isImportant) {
    if (!rewardPenaltyNotification) return;
    if (!isImportant && isShowingImportantRewardNotification) {
        pendingReward = Banner{reward, reason};
    } else {
        DisplayBanner({reward, reason});
        // Set for ordinary banners as well, so a second ordinary one waits for the first to end.
        // Just the latest waiting banner is kept.
        isShowingImportantRewardNotification = true;
        pendingReward.reset();
    }
    if (IsShown(rewardPenaltyNotification)) SetShown(notificationPanel, false);
}

void UIManager::DisplayBanner(const Banner& banner) {
    // A reward of 0 is no penalty: it gets the happy mood and a line that starts with "+0".
    const bool isPenalty = banner.reward < 0;
    // Must come before ShowWithInstructor, where the portrait reads the mood.
    QelGameConstants::SelectedInstructorMood = isPenalty ? "Stern" : "Happy";
    coinsRewardText->text = isPenalty ? "" : InCapitals(fmt::format("+{} {}", banner.reward, CoinsAdded.FormatValue()));
    coinsRewardText->color = kBlack;
    rewardPenaltyNotificationImage->sprite = isPenalty ? penaltySprite : rewardSprite;
    rewardText->color = isPenalty ? penaltyTextColor : rewardTextColor;
    rewardText->text = InCapitals(banner.reason);
    ShowWithInstructor(*rewardPenaltyNotification);
    bannerEnd.Cancel();
    bannerEnd = After(kBannerSeconds, [this] { HideReward(); });
    BannerShown.Raise(banner.reward, rewardText->text);
}

void UIManager::HideReward() {
    bannerEnd.Cancel();
    isShowingImportantRewardNotification = false;
    const std::optional<Banner> waiting = std::exchange(pendingReward, std::nullopt);
    if (!waiting) return BannerEnded.Raise();
    ShowRewardPenaltyNotification(waiting->reward, waiting->reason, false);
    // A banner that had to wait doesn't make the next one wait.
    isShowingImportantRewardNotification = false;
}

void UIManager::UpdateDamage() {
    const GamePlayManager* level = GamePlayManager::gameManager;
    // The bar shows damage as a share of the maximum: 25 out of 100 fills a quarter.
    if (level && DamageFill) DamageFill->fillAmount = InverseLerp(0, level->MaxDamage(), level->CurrentDamage());
}

void UIManager::ShowBlinkersNotification() {
    if (SceneObject* panel = blinkersNotificationPanel()) ShowWithInstructor(*panel);
    After(kBlinkerHintSeconds, [this] { HideBlinkersNotification(); });
}

void UIManager::HideBlinkersNotification() {
    // Both, because the layout may have been changed meanwhile.
    SetShown(leftBlinkersNotification, false);
    SetShown(rightBlinkersNotification, false);
}

}  // namespace tarnhill
