/*
 * Fills a scrolling list with one button and model per catalogue avatar and keeps the buttons
 * below it in step with the centred one. The scroller knows only element numbers, so each lookup
 * goes from element to name through `listed`, and from name to catalogue entry. An avatar is won
 * by coins or by a number of rewarded videos; both ways end in `Unlock`, followed by
 * `ReInitAvatars` to refresh the display. The catalogue may be replaced while the shop is open, so
 * entries are looked up afresh and handed on as copies.
 */
#include "game/garage/avatars/AvatarManager.h"

#include "engine/device/Device.h"
#include "engine/online/Online.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/garage/widgets/UIMagnifyScroller.h"
#include "game/level/LevelSupport.h"
#include "game/menus/shop/FirstVisit.h"
#include "game/menus/shop/Spending.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/state/catalogue/CatalogueVersions.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

// Videos still to be watched, despite the key's wording: it starts at `_AdsValue` and
// `UnlockAvatarbyAds` counts it down to 0.
KeyedSetting<int> VideosToWatch(const AvatarInfo& avatar) {
    return {avatar.avatarName + "_NoAdsWatched", avatar._AdsValue};
}

void LogVideos(const char* event, const AvatarInfo& avatar, int count) {
    QelFirebaseHelper::LogParameters(event, {{"avatar", avatar.avatarName}, {"video_count", count}}, false);
}

}  // namespace

void AvatarManager::OnCreate() {
    _instance = this;
    LoadAvatars();
    QelAdHelper::OnReward(VideoPurpose::AvatarUnlock).Subscribe(this, [this] { UnlockAvatarbyAds(); });
    AvatarDynamicData::OnOnlineRebuild().Subscribe(this, [this] {
        LoadAvatars();
        InitAvatars();
    });
}

// The built-in data goes in first, so the list has something to show while the routine probes for
// a newer version.
void AvatarManager::OnEnable() {
    LoadAvatarDataOffline();
    StartRoutine(checkForAvatarDataUpdate());
    InitAvatars();
}

void AvatarManager::OnStart() {
    StartRoutine(ReInitAvatars());
    LogFirstVisit("ftue_open_avatar");
    QelFirebaseHelper::LogFireBaseEvent("screen", "avatar_screen", "avatar_screen", false);
    // Scrolling can change the centred element, so each movement refreshes the details and the
    // animations.
    scrollRect->onValueChanged.Subscribe(this, [this](Vec2) { InitAvatars(); });
}

void AvatarManager::LoadAvatars() {
    std::vector<std::string> names;
    for (const AvatarInfo& avatar : CatalogueAvatars()) names.push_back(avatar.avatarName);
    // Only names and their order are compared. A changed price needs no rebuild, because
    // `UpdateAvatarDetails` reads prices from the catalogue each time.
    if (names == listed) return;
    listed = std::move(names);

    SceneObject& content = scrollRect->content->Owner();
    // Walks a copy, so that removing children cannot upset the iteration.
    for (SceneObject* old : content.Children().Copy()) {
        old->SetActive(false);
        old->Destroy();
    }
    for (const AvatarInfo& avatar : CatalogueAvatars()) {
        auto& button = Instantiate(avatarButtonPrefab, &content).Require<AvatarButton>();
        button.Owner().name = avatar.avatarName;
        PlaceAvatar(avatar.avatarName, *button.stage, characterPosition, characterRotation, characterScale);
        // Either source is enough to hide the lock: the catalogue's own flag or the player's
        // stored unlock.
        SetShown(button.lockImage, !avatar._IsAvatarUnlocked && !Qel::AvatarUnlocked(avatar.avatarName));
    }
    // Must follow the loop above: element n of the scroller has to be the button for `listed[n]`.
    ums->CollectElements();
    // The list was just built in catalogue order, so a catalogue index serves as an element number
    // here. A current avatar that the catalogue lacks gives -1, which becomes the first element.
    ums->ScrollToElement(std::max(0, AvatarIndex(Qel::CurrentAvatar)));
}

void AvatarManager::LoadAvatarDataOffline() {
    if (!kAvatarVersions.BuiltInIsNewer()) return;
    AvatarDynamicData::avatarDynamicData->LoadAvatarData();
    LoadAvatars();
}

// Leaves the list alone; rebuilding it is the job of the `OnOnlineRebuild` handler set in
// `OnCreate`. The loaded flag is cleared before the load is asked for.
Routine AvatarManager::checkForAvatarDataUpdate() {
    bool isNewer = false;
    co_await kAvatarVersions.Probe(isNewer);
    if (!isNewer) co_return;
    Qel::isAvatarDynamicDataLoaded = false;
    AvatarDynamicData::avatarDynamicData->LoadAvatarData();
}

// Carries the player's stored unlocks over to the catalogue's entries and takes away their coin
// offer, then refreshes the screen after a short wait. The loop holds references into the
// catalogue, so it must not contain a `co_await`, during which the entries could be replaced.
Routine AvatarManager::ReInitAvatars() {
    for (AvatarInfo& avatar : AvatarDynamicData::avatarDynamicData->DynamicAvatars) {
        if (!Qel::AvatarUnlocked(avatar.avatarName)) continue;
        avatar._IsAvatarUnlocked = true;
        avatar._UnlockByCoin = false;
        // For a name that is not in the list this equals the list's size, which the next test
        // rejects.
        const auto element = std::ranges::find(listed, avatar.avatarName) - listed.begin();
        if (element < std::ssize(listed))
            SetShown(ums->_arrayOfElements[element]->Require<AvatarButton>().lockImage, false);
    }
    co_await Seconds(0.25f);
    InitAvatars();
}

void AvatarManager::InitAvatars() {
    UpdateAvatarDetails(ums->currentElementNum);
    AnimOnScroll();
}

void AvatarManager::AnimOnScroll() {
    // The centred avatar waves and the others stand idle.
    for (int element = 0; element < std::ssize(ums->_arrayOfElements); ++element) {
        AnimateAvatar(*ums->_arrayOfElements[element], element == ums->currentElementNum);
    }
}

// Goes by name and not by position, since the catalogue may have been reordered since the list was
// built. An element outside the list gives nothing, and the result is a copy that outlives a
// catalogue reload.
std::optional<AvatarInfo> AvatarManager::AvatarAt(int element) const {
    const int index = element >= 0 && element < std::ssize(listed) ? AvatarIndex(listed[element]) : -1;
    if (index < 0) return std::nullopt;
    return CatalogueAvatars()[index];
}

std::optional<AvatarInfo> AvatarManager::Centred() const { return AvatarAt(ums->currentElementNum); }

// Shows what can be done with this avatar. One that is owned but not current gets the select
// button; the current one gets the selected mark; one still locked gets its coin and video offers,
// as the catalogue allows.
void AvatarManager::UpdateAvatarDetails(int avatarNo) {
    const std::optional<AvatarInfo> found = AvatarAt(avatarNo);
    const AvatarInfo avatar = found.value_or(AvatarInfo{});
    const bool unlocked = found && Qel::AvatarUnlocked(avatar.avatarName);
    const bool isCurrent = found && Qel::CurrentAvatar == avatar.avatarName;
    SetShown(Coins_Button, avatar._UnlockByCoin && !unlocked);
    coinValue_Text->text = std::to_string(avatar._CoinValue);
    SetShown(Ads_Button, avatar._UnlockByAds && !unlocked);
    adsValue_Text->text = std::to_string(*VideosToWatch(avatar));
    SetShown(selectAvatar_Button, unlocked && !isCurrent);
    SetShown(selectedAvatar_Button, isCurrent);
    // `found` also proves that `avatarNo` lies within `listed`, and so within the scroller's
    // elements.
    if (found) SetShown(ums->_arrayOfElements[avatarNo]->Require<AvatarButton>().lockImage, !unlocked);
}

void AvatarManager::SelectAvatar() {
    const std::optional<AvatarInfo> avatar = Centred();
    if (!avatar) return;
    Qel::CurrentAvatar = avatar->avatarName;
    // Swaps the select button for the selected mark at once.
    UpdateAvatarDetails(ums->currentElementNum);
    QelFirebaseHelper::LogFireBaseEvent("select_avatar", "avatar", avatar->avatarName, false);
}

void AvatarManager::Unlock(const AvatarInfo& avatar) {
    // Stored before the event is raised, so listeners already see the avatar as owned.
    Qel::AvatarUnlocked(avatar.avatarName) = true;
    avatarUnlocked.Raise();
}

void AvatarManager::CoinPurchaseButton() {
    // A copy, so the name and price used in the logs below do not depend on the entry that
    // `ReInitAvatars` changes.
    const AvatarInfo avatar = Centred().value_or(AvatarInfo{});
    const int price = avatar._CoinValue;
    // Turning away an avatar that is already owned keeps a second press from charging again.
    if (!avatar._UnlockByCoin || price <= 0 || Qel::AvatarUnlocked(avatar.avatarName)) return;
    if (!CanAffordCoins(price)) return;
    QelFirebaseHelper::UserProperty("unlock_avatar", avatar.avatarName);
    SpendCoins(price);
    Unlock(avatar);
    StartRoutine(ReInitAvatars());
    const std::string source = Qel::IsCoinsBought(price);
    LogSpend("avatars_" + avatar.avatarName, "coins", price, {"coin_source", source});
    QelFirebaseHelper::LogParameters("unlock_avatar",
                                     {{"avatar", avatar.avatarName}, {"coin_used", source}, {"coins", price}}, false);
}

// The two checks only log, and one press may log both; the request goes out regardless. The reward
// comes back through the `OnReward` subscription, which calls `UnlockAvatarbyAds`.
void AvatarManager::WatchAdsToUnlockAvatar() {
    const auto logPopup = [](const char* popup) {
        QelFirebaseHelper::LogFireBaseEvent("avatar_video_watch", "popup", popup, false);
    };
    if (!Device::IsReachable()) logPopup("no_internet");
    if (!Online::RewardedVideos().IsAvailable()) logPopup("no_ads");
    QelAdHelper::ShowRewardedVideo(VideoPurpose::AvatarUnlock);
}

// Counts one finished video towards the avatar that is centred when the reward arrives. With
// `_AdsValue` 3, the first video finds 3 left, logs number 1 and stores 2; the third finds 1 left,
// logs number 3, stores 0 and unlocks.
void AvatarManager::UnlockAvatarbyAds() {
    const std::optional<AvatarInfo> avatar = Centred();
    const int left = avatar ? *VideosToWatch(*avatar) : 0;
    // Nothing is centred, or the count has already run out.
    if (left < 1) return;
    const int number = avatar->_AdsValue - left + 1;
    LogVideos("unlock_avatar", *avatar, number);
    VideosToWatch(*avatar) = left - 1;
    if (left == 1) {
        Unlock(*avatar);
        LogVideos("unlock_avatar_video_cumulative", *avatar, avatar->_AdsValue);
    }
    LogVideos("avatar_video_watch", *avatar, number);
    StartRoutine(ReInitAvatars());
}

}  // namespace tarnhill
