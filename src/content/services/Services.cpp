#include "content/services/Services.h"

#include "content/services/Achievements.h"
#include "content/services/HouseAdverts.h"
#include "content/theme/Motion.h"
#include "content/theme/Theme.h"
#include "engine/core/Scenes.h"
#include "engine/online/Online.h"
#include "game/services/promotion/MoreGames.h"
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

    HouseAdverts adverts;
};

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

void BuildMoreGames(Scene& scene) {
    SceneObject& screen = AddCanvas(scene, "MoreGames", kOrderSection);
    auto& manager = screen.Add<MoreGamesManager>();
    AddLabel(screen, "Heading", "MoreGames.Title", Center(0, 232, 900, 56), kTitle.Outlined());
    SceneObject& grid = AddGrid(screen, "Promotions", Center(0, -14, 1090, 420), 3, {350, 200}, 20);
    for (int slot = 1; slot <= PromotionCache::kAlsoPlaySlots; ++slot) AddPromotion(grid, manager, slot);
}

}  // namespace

void RegisterServices() {
    Online::Install(std::make_unique<ThemedServiceScreens>());
    Scenes::Register("MoreGames_Menu", BuildMoreGames);
}

}  // namespace tarnhill
