#pragma once

#include <optional>

#include "engine/core/Template.h"
#include "game/garage/avatars/AvatarModels.h"

namespace tarnhill {

class ScrollRect;
class Text;
class UIMagnifyScroller;

/// One avatar's place in the shop's list.
class AvatarButton : public Component {
public:
    Ref<SceneObject> lockImage;
    Ref<SceneObject> stage;  ///< The model goes under it.
};

/// The avatar shop: a list of the catalogue's avatars, and the buttons that unlock or select the centred one.
class AvatarManager : public Component {
public:
    static inline Ref<AvatarManager> _instance;

    Ref<UIMagnifyScroller> ums;
    Ref<ScrollRect> scrollRect;
    Template avatarButtonPrefab;  ///< Carries an `AvatarButton`.
    Vec3 characterPosition, characterRotation, characterScale{1};
    Ref<SceneObject> Coins_Button, Ads_Button, selectAvatar_Button, selectedAvatar_Button;
    Ref<Text> coinValue_Text, adsValue_Text;
    /// An avatar has just become the player's.
    Event<> avatarUnlocked;

    void SelectAvatar();
    void CoinPurchaseButton();
    void WatchAdsToUnlockAvatar();
    void UnlockAvatarbyAds();
    void UpdateAvatarDetails(int avatarNo);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    /// Builds the list, unless it already shows the catalogue's avatars.
    void LoadAvatars();
    void LoadAvatarDataOffline();
    Routine checkForAvatarDataUpdate();
    Routine ReInitAvatars();
    void InitAvatars();
    void AnimOnScroll();
    /// The catalogue's entry for an element; nothing when the catalogue no longer has it.
    std::optional<AvatarInfo> AvatarAt(int element) const;
    std::optional<AvatarInfo> Centred() const;
    void Unlock(const AvatarInfo& avatar);

    std::vector<std::string> listed;  ///< The avatars' names, by element.
};

}  // namespace tarnhill
