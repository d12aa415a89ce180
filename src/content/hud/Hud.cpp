/*
 * Builds the driving HUD, registers the scenes around a level by name, and supplies a few small
 * parts that other screens share. BuildHud puts a UIManager on the canvas and passes it to the
 * builders, which store in it the widgets that it has to update. The driving controls form a group
 * that starts hidden; messages and the revive offer stay outside that group, so they don't depend
 * on its visibility.
 */
#include "content/hud/Hud.h"

#include "content/hud/HudParts.h"
#include "content/theme/Motion.h"
#include "engine/ui/Image.h"
#include "game/level/guidance/Pointers.h"
#include "game/level/hud/HudWidgets.h"
#include "game/level/hud/LoadInstructorImage.h"
#include "game/level/hud/UIManager.h"
#include "game/services/adverts/BannerComponents.h"

namespace tarnhill {
namespace {

using namespace Theme;

// The bar starts 28 in and the heart is 48 wide, so the heart overlaps the first 20 units of the
// bar.
void AddHealthBar(SceneObject& panel, UIManager& hud) {
    SceneObject& health = AddGroup(panel, "Health", TopLeft(112, 32, 152, 48));
    hud.DamageFill = AddProgressBar(health, "Bar", Fill(28, 10, 0, 10), kRed);
    AddPicture(health, "Heart", "hud/heart", Left(0, 0, 48, 48));
}

void AddSpeedometer(SceneObject& panel, UIManager& hud) {
    SceneObject& dial = AddPicture(panel, "Speedometer", "hud/dial", TopLeft(kMargin - 4, 128, 140, 140)).Owner();
    AddPicture(dial, "Needle", "hud/needle", Fill()).Owner().Add<SpeedNeedle>();
    hud.speedText = AddLabel(dial, "Speed", Literal("0"), Center(0, -4, 84, 56), kTitle.In(kWhite).OfSize(44));
}

void AddFreeDriveTally(SceneObject& panel) {
    // Starts 10 below the height of the advert banner, so the banner doesn't cover the tally.
    SceneObject& row = AddRow(panel, "Tally", Top(0, kBannerHeight + 10, 340, 48));
    auto& tally = row.Add<FreeDriveTally>();
    tally.stars = AddCurrencyPill(row, "Stars", Art::kStar, Sized(130, 48));
    tally.coins = AddCurrencyPill(row, "Coins", Art::kCoin, Sized(160, 48));
}

void BuildHud(Scene& scene, bool freeDrive) {
    // First, so that the HUD can hide the banner again for a tutorial.
    scene.Add("InGameBanner").Add<ShowHideAdbanner>().isInGame = true;
    SceneObject& screen = AddCanvas(scene, "HUD");
    UIManager& hud = screen.Add<UIManager>();
    SceneObject& panel = AddGroup(screen, "Controls");
    hud.onScreenUIPanel = panel;
    // Nothing in the group is seen until this panel is activated.
    panel.SetActive(false);
    panel.Add<Entrance>(1.f);
    panel.Add<StartOfPlay>();

    AddHealthBar(panel, hud);
    AddSpeedometer(panel, hud);
    HudParts::AddDrivingControls(panel, hud);
    if (freeDrive) AddFreeDriveTally(panel);
    HudParts::AddMessages(screen, hud);
    // The offer has a canvas of its own at popup order, yet its buttons call the same UIManager.
    HudParts::AddReviveOffer(AddCanvas(scene, "ReviveCanvas", kOrderPopup), hud);
}

}  // namespace

void RegisterHud() {
    // One builder serves both driving scenes; the flag only adds the tally of stars and coins.
    Scenes::Register("HUD", [](Scene& scene) { BuildHud(scene, false); });
    Scenes::Register("HUD free", [](Scene& scene) { BuildHud(scene, true); });
    Scenes::Register("GameOver", HudParts::BuildGameOver);
}

SceneObject& AddTickMark(Scene& scene) {
    Image& disc = AddShape(AddCanvas(scene, "TickCanvas"), "TickMark", Top(100, 76, 64, 64), kGreen, Image::kRound);
    disc.borderWidth = 4;
    // The disc is the object handed back and the icon is its child, so activating it shows both.
    SceneObject& tick = disc.Owner();
    AddIcon(tick, "check", Fill(9));
    tick.Add<Entrance>(0.3f);
    tick.Add<TickmarkScript>();
    tick.SetActive(false);
    return tick;
}

void HudParts::AddInstructor(SceneObject& parent, const Place& place) {
    AddPicture(parent, "Instructor", "", place).Owner().Add<LoadInstructorImage>();
}

void HudParts::AddKeyCap(SceneObject& parent, std::string_view key, const Place& place) {
    SceneObject& holder = AddGroup(parent, "Key", place);
    // Sits on the holder, so that cap and letter are shown or hidden together.
    holder.Add<KeyboardOnly>();
    Image& cap = AddShape(holder, "Cap", Fill(), kPaper, 7);
    cap.shadowColor = kNavy;
    cap.shadowOffset = {0, -2.5f};
    cap.shadowBlur = 0;
    // The letter's size follows the height in `place`: a cap 28 high gets text of about 17.
    // Without wrapping, a name such as "← →" can't break at its space.
    AddLabel(cap.Owner(), "Name", Literal(std::string(key)), Fill(), kHeading.OfSize(place.size.y * 0.62f)).wrap =
        false;
}

}  // namespace tarnhill
