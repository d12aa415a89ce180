#include "game/services/promotion/MoreGames.h"

#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/DateMaster.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ServiceSettings.h"

namespace tarnhill {

void MoreGamesManager::OnStart() {
    if (SceneObject* scope = Scenes::Find("_SceneScope")) scope->SetActive(false);
    ShowCachedPictures(alsoPlayImg);
}

void MoreGamesManager::ShowCachedPictures(const Tiles& tiles) {
    // The last slot is fetched last, so its file says that a whole pass has run.
    if (!Files::Exists(PromotionCache::AlsoPlaySlot(PromotionCache::kAlsoPlaySlots).file)) return;
    for (int slot = 1; slot <= PromotionCache::kAlsoPlaySlots; ++slot) {
        const std::optional<std::string> png = Files::Read(PromotionCache::AlsoPlaySlot(slot).file);
        if (TexturePtr picture = png ? Texture::FromImageBytes(*png) : nullptr)
            tiles[slot - 1]->texture = std::move(picture);
    }
}

bool MoreGamesManager::OpenStorePage(int slot) {
    if (!GameConstants::isNetConnected()) return false;
    const PromotionCache cache = PromotionCache::AlsoPlaySlot(slot);
    const std::string builtIn =
        PromotionCache::SlotOf(ServiceSettings::Promotions("more_games"), slot)["click_url"].AsString();
    Device::OpenLink(Stored::Read(cache.clickKey, builtIn.c_str()));
    return true;
}

void MoreGamesManager::promoClick(int slot) {
    if (!OpenStorePage(slot)) return;
    const std::string campaign = Stored::Read(PromotionCache::AlsoPlaySlot(slot).campaignKey, "");
    QelFirebaseHelper::LogParameters("also_play_homescreen",
                                     {{"image_url", campaign},
                                      {"slot", std::to_string(slot)},
                                      {"session", std::to_string(*QelGameConstants::SessionCounter)},
                                      {"days_since_install", std::to_string(DateMaster::DaysSinceInstall())},
                                      {"campaign_id", campaign},
                                      {"chapter_name", ChapterName(QelGameConstants::gameMode)},
                                      {"current_level_played", QelGameConstants::CurrentLevelNumber()}});
}

void OnButtonClickMoreGames::OnClick() {
    QelFirebaseHelper::LogFireBaseEvent("options", "more_game", "tap", false);
    QelGameConstants::MainMenuState = MENUSTATE::MoreGames_Menu;
    Scenes::Load("Menu");
}

void OnButtonClickPrivacyPolicy::OnClick() {
    if (Device::IsReachable()) {
        Device::OpenLink(ServiceSettings::Address("privacyPolicy"));
    } else {
        Device::ShowAlert({"Please check your network", "You need to be online to continue.", {"OK"}});
    }
}

}  // namespace tarnhill
