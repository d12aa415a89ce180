/*
 * Asks the reward system twice a second whether a gift is waiting, and shows the answer on an end
 * screen's button or by a separate mark. Both have the system check its timer before they read the
 * answer, and change nothing while there is no system.
 */
#include "game/gifts/GiftMarkers.h"

#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gifts/RewardSystem.h"
#include "game/level/sequence/ChapterEntry.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

namespace {

constexpr float kFirstCheck = 0.1f;
constexpr float kCheckInterval = 0.5f;

}  // namespace

void RewardButton::OnCreate() {
    originalImage = Owner().Require<Image>().sprite;
    Owner().Require<Button>().onClick.Subscribe(this, [this] { OpenRewardScreen(); });
}

void RewardButton::OnStart() {
    Every(kFirstCheck, kCheckInterval, [this] { Refresh(); });
}

void RewardButton::OpenRewardScreen() {
    if (!Device::IsReachable()) return ShowNoInternetDialog();
    // Any source but "home_screen" lets the level's multiplier apply to the gift, outside the open
    // world.
    QelGameConstants::rewardsystemClickedFrom = "end_screen";
    // Additive, so the end screen stays loaded beneath.
    Scenes::Load("Rewards", LoadMode::Additive);
}

void RewardButton::Refresh() {
    RewardSystem* gifts = RewardSystem::instance;
    if (!gifts) return;
    timer->text = FormatCountdown(gifts->GetRemainingTime());
    gifts->CheckifRewardsAvailable();
    const bool available = gifts->IsGiftWaiting();
    timerTextPanel->SetActive(!available);
    Owner().Require<Image>().sprite = available ? availableImage : originalImage;
    blip->SetActive(available);
}

void FreeGiftBlip::OnEnable() {
    Every(kFirstCheck, kCheckInterval, [this] { UpdateBlip(); });
}

void FreeGiftBlip::UpdateBlip() {
    RewardSystem* gifts = RewardSystem::instance;
    if (!gifts) return;
    gifts->CheckifRewardsAvailable();
    // Hiding the object runs OnDisable, which cancels the very timer that calls this.
    Owner().SetActive(gifts->IsGiftWaiting());
}

}  // namespace tarnhill
