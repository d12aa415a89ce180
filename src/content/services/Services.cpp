/*
 * Gives the online services their themed screens and builds the "MoreGames_Menu" scene.
 * `ThemedServiceScreens` only passes requests on, to the house adverts or the achievement screens.
 * In the scene, `MoreGamesManager` is created before the cards, because `AddPromotion` binds their
 * clicks to it and stores their pictures in it.
 */
#include "content/services/Services.h"

#include "content/services/Achievements.h"
#include "content/services/HouseAdverts.h"
#include "content/theme/Motion.h"
#include "content/theme/Theme.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/online/Online.h"
#include "game/services/games/OnButtonClickGameCenter.h"
#include "game/services/promotion/MoreGames.h"
#include "game/services/rating/RateUs.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ServiceSettings.h"

namespace tarnhill {
namespace {

using namespace Theme;

class ThemedServiceScreens : public ServiceScreens {
    void SetBannerVisible(bool visible) override { adverts.SetBannerVisible(visible); }
    void ShowInterstitial(std::function<void()> closed) override { adverts.ShowInterstitial(std::move(closed)); }
    void ShowVideo(std::function<void(bool)> closed) override { adverts.ShowVideo(std::move(closed)); }
    void ShowConsent(std::function<void(bool)> answered) override { HouseAdverts::ShowConsent(std::move(answered)); }
    void ShowUnlocked(const std::string& achievement) override { Achievements::ShowUnlocked(achievement); }
    void ShowAchievements(std::function<bool(const std::string&)> isUnlocked) override {
        Achievements::ShowAll(isUnlocked);
    }

    // One object for the life of the screens, because it remembers the banner that is up and how
    // far the round of messages has got.
    HouseAdverts adverts;
};

// `slot` counts from 1, and both `PromotionCache::SlotOf` and the click handler get it unchanged,
// so the picture and the click stand for the same slot. Only the manager's picture array counts
// from 0: slot 1 goes to `alsoPlayImg[0]`.
void AddPromotion(SceneObject& grid, MoreGamesManager& manager, int slot) {
    SceneObject& card = AddPanel(grid, "Promotion" + std::to_string(slot), Fill());
    card.Add<Entrance>(0.85f, Vec2{}, 0.04f * static_cast<float>(slot));
    MakeButton(card, Call(manager, &MoreGamesManager::promoClick, slot));

    const std::string campaign =
        PromotionCache::SlotOf(ServiceSettings::Promotions("more_games"), slot)["campaign"].AsString();
    auto& picture = AddGroup(card, "Picture", Left(10, 0, 180, 180)).Add<RawImage>();
    picture.texture = Texture::FromSvgFile("pictures/promo/" + campaign + ".svg", 384);
    picture.cornerRadius = kPanelRadius - 8;
    manager.alsoPlayImg[slot - 1] = picture;

    SceneObject& side = AddGroup(card, "Offer", Fill(200, 10, 12, 10));
    AddIcon(AddShape(side, "Disc", Center(0, 30, 76, 76), kGreen, Image::kRound).Owner(), "file_download",
            Sized(48, 48));
    AddLabel(side, "Get", "MoreGames.Get", MiddleBand(-46, 64), kLabel);
}

/// Beside the heading: the achievements, the game's store page and the privacy policy.
void AddStudioLinks(SceneObject& screen) {
    SceneObject& row = AddRow(screen, "Links", Center(425, 240, 240, 60), 14, 1);
    const Place place = Sized(62, 56);
    const auto openStore = [] {
        // Without a connection the press does nothing.
        if (GameConstants::isNetConnected()) Device::OpenLink(QelGameConstants::RateUsLink());
    };
    SceneObject& rateUs = AddIconButton(row, "RateUs", "star", place, openStore, kAmber).Owner();
    // The star starts hidden. `DynamicRateUs` keeps a reference to it and sits on the screen, so
    // it isn't switched off along with the button.
    rateUs.SetActive(false);
    rateUs.Add<RateUsButton>();
    screen.Add<DynamicRateUs>().rateUsButton = rateUs;
    AddIconButton(row, "ShowAchievements", "emoji_events", place, {}, kPurple).Owner().Add<OnButtonClickGameCenter>();
    AddIconButton(row, "PrivacyPolicy", "privacy_tip", place, {}, kSlate).Owner().Add<OnButtonClickPrivacyPolicy>();
}

void BuildMoreGames(Scene& scene) {
    SceneObject& screen = AddCanvas(scene, "MoreGames", kOrderSection);
    auto& manager = screen.Add<MoreGamesManager>();
    AddLabel(screen, "Heading", "MoreGames.Title", Center(-135, 238, 820, 56), kTitle.Outlined().AlignLeft());
    AddStudioLinks(screen);
    // The area fits six cards exactly: 3 x 350 + 2 x 20 = 1090 across and 2 x 200 + 20 = 420 down.
    // A change to the cell, the gap or the number of slots has to be weighed against it.
    SceneObject& grid = AddGrid(screen, "Promotions", Center(0, -14, 1090, 420), 3, {350, 200}, 20);
    for (int slot = 1; slot <= PromotionCache::kAlsoPlaySlots; ++slot) AddPromotion(grid, manager, slot);
}

}  // namespace

void RegisterServices() {
    Online::Install(std::make_unique<ThemedServiceScreens>());
    Scenes::Register("MoreGames_Menu", BuildMoreGames);
}

}  // namespace tarnhill
