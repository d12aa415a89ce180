/*
 * Builds the screen shown after a level: the stars and the car on the left, the earnings and the
 * ways on to the right, and several popups. The functions here lay out the widgets and hand them
 * to `InterimScreen` or `InterimScreenXPManager`, whose methods answer the presses. Both
 * components are therefore added to the canvas before the parts that refer to them. The panels for
 * rating and for experience are built inactive and wait for their component to show them.
 */
#include "content/dialogs/Dialogs.h"
#include "content/garage/GarageScenes.h"
#include "content/menus/CarStand.h"
#include "content/menus/MenuParts.h"
#include "content/menus/MenuScenes.h"
#include "content/offers/GiftScreen.h"
#include "content/offers/LevelEndPopups.h"
#include "content/services/FeedbackForm.h"
#include "content/sounds/Sounds.h"
#include "content/theme/Motion.h"
#include "engine/audio/AudioSource.h"
#include "game/menus/interim/InterimScreen.h"
#include "game/menus/interim/InterimScreenXPManager.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using namespace Theme;

// Spaces both the pops and the chimes, so they stay together when it is changed.
constexpr float kStarInterval = 0.3f;

void AddRays(SceneObject& parent, const Place& place, Color color) {
    Image& rays = AddPicture(parent, "Rays", Art::kRays, place);
    rays.color = color;
    rays.Owner().Add<Spin>(12.f);
}

/// The stars won pop in one after another, each with its chime.
void AddStarsWon(SceneObject& parent, InterimScreen& screen) {
    const int won = QelGameConstants::currentStarCount;
    SceneObject& stars = AddStars(parent, "Stars", Top(0, 0, 400, 116), won);
    // The cap keeps a star count larger than the row from reaching past its last child. With no
    // stars won the loop does nothing.
    for (int star = 1; star <= std::min(won, stars.ChildCount()); ++star) {
        // Counts from 1, so the first star also waits: three stars start at 0.3, 0.6 and 0.9.
        const float delay = kStarInterval * static_cast<float>(star);
        stars.Child(star - 1).Find("Won")->Add<Entrance>(2.2f, Vec2{}, delay);
        screen.After(delay, [] { AudioSource::PlayDetached(Sounds::Star()); });
    }
}

void AddCelebration(Scene& scene, SceneObject& canvas, InterimScreen& screen) {
    constexpr Vec2 kStandSize{600, 380};
    SceneObject& side = AddGroup(canvas, "Celebration", Center(-290, -34, 620, 600));
    AddRays(side, Center(0, -60, 640, 640), kWhite.WithAlpha(0.45f));
    // The car is not drawn on the canvas directly: the stand's camera renders it to a texture,
    // which a `RawImage` shows. Both take `kStandSize`, which keeps the picture from being
    // stretched.
    const Camera& camera = AddCarStand(scene, kStandSize);
    AddGroup(side, "CarPicture", Bottom(0, 10, kStandSize.x, kStandSize.y)).Add<RawImage>().texture =
        camera.targetTexture;
    screen.carCamera = camera.Owner();
    AddStarsWon(side, screen);
    screen.captionText = AddLabel(side, "Caption", Literal(), TopBand(124, 76), kDisplay.OfSize(54).Outlined());
    // The array starts at 0 and the keys at 1, so "Interim.Stars3" goes to index 2. A result
    // without stars has no caption here.
    for (int stars = 1; stars <= 3; ++stars) {
        screen.StarCaptionText[stars - 1] =
            Vantrel::LocalisableText::CreateLocalised("Interim.Stars" + std::to_string(stars));
    }
}

Text& AddEarning(SceneObject& row, const std::string& name, const char* picture, float width) {
    SceneObject& well = AddShape(row, name, Sized(width, 104), kMist, 20).Owner();
    AddPicture(well, "Picture", picture, Left(14, 0, 72, 72));
    // The left inset of 92 clears the picture, which ends at 14 + 72 = 86. The amount is left for
    // the screen to fill in.
    return AddLabel(well, "Amount", Literal(), Fill(92, 8, 12, 8), kTitle.OfSize(46));
}

void AddEarnings(SceneObject& canvas, InterimScreen& screen) {
    SceneObject& panel = AddPanel(canvas, "Earnings", Center(330, 50, 520, 390));
    panel.Add<Entrance>(1.f, Vec2{160, 0});
    screen.youveEarnedText = AddLabel(panel, "YouveEarned", "Interim.Earned", TopBand(20, 50, 24), kHeading).Owner();
    // Lies in the same place as the caption before it, so the two must not be visible together.
    // The screen holds both to choose between them.
    screen.totalEarnedText =
        AddLabel(panel, "TotalEarned", "Interim.TotalEarned", TopBand(20, 50, 24), kHeading).Owner();
    SceneObject& row = AddRow(panel, "Amounts", TopBand(82, 104));
    screen.CoinsEarnedText = AddEarning(row, "CoinsEarned", Art::kCoin, 260);
    screen.BluePrintEarnedText = AddEarning(row, "BlueprintsEarned", Art::kBlueprint, 190);

    SceneObject& offer = AddGroup(panel, "DoubleCoinOffer", BottomBand(28, 160, 27));
    // The hint and the button have a group of their own inside the offer, so they can be hidden
    // while the offer stays to show the "Doubled" text.
    SceneObject& video = AddGroup(offer, "Video");
    AddLabel(video, "Hint", "Interim.DoubleHint", TopBand(4, 54), kBody.In(kSoftInk).OfSize(23));
    AddButton(video, "DoubleCoins", "Interim.Double", BottomBand(4, 84),
              Call(screen, &InterimScreen::WatchVideoToDoubleCoin), kPurple, "smart_display");
    screen.DoubleCoinPopUp = offer;
    screen.DoubleCoinCollectButton = video;
    screen.DoubleCoinCollectedText = AddLabel(offer, "Doubled", "Interim.Doubled", Fill(), kTitle.In(kGreen)).Owner();
    screen.DoubleCoinCollectedText->Add<Entrance>(1.6f);
    // It fills the area that the hint and the button use, so it starts hidden.
    screen.DoubleCoinCollectedText->SetActive(false);
}

void AddWaysOn(SceneObject& canvas, InterimScreen& screen) {
    SceneObject& row = AddRow(canvas, "WaysOn", Center(330, -226, 520, 92));
    AddIconButton(row, "Replay", "replay", Sized(100, 92), Call(screen, &InterimScreen::Replay));
    const Action openGifts = Call(screen, &InterimScreen::CollectFreeReward);
    AddGiftMarker(AddIconButton(row, "FreeGift", Art::kGift, Sized(100, 92), openGifts, kAmber).Owner());
    // The three buttons take 100 + 100 + 288 = 488 of the 520 units, which leaves 32 for the gaps.
    BindKeys(AddButton(row, "Next", "Menu.Next", Sized(288, 92), Call(screen, &InterimScreen::ShowEndScreen)),
             {Key::Enter});
}

void AddRatePanel(SceneObject& canvas, InterimScreen& screen) {
    const Popup popup =
        AddPopup(canvas, "RatePanel", "Rate.Title", {680, 440}, Call(screen, &InterimScreen::CloseRateUsPopUp));
    SceneObject& stars = AddRow(popup.panel, "Stars", TopBand(kPopupHeader + 22, 80), 8);
    // These stars are plain pictures that take no press; the answer is given with the buttons
    // below.
    for (int star = 0; star < 5; ++star) AddPicture(stars, "Star", Art::kStar, Sized(80, 80));
    AddLabel(popup.panel, "Text", "Rate.Text", BottomBand(130, 110, 44), kBody.OfSize(27));
    SceneObject& answers = AddRow(popup.panel, "Buttons", BottomBand(34, kButtonHeight), 24);
    AddSecondaryButton(answers, "RateLater", "Menu.Later", Sized(270, kButtonHeight),
                       Call(screen, &InterimScreen::RateUsPopupLater));
    AddButton(answers, "Rate", "Rate.Now", Sized(270, kButtonHeight), Call(screen, &InterimScreen::RateGame));
    popup.root.SetActive(false);
    screen.rateUsPanel = popup.root;
}

void AddXpPanel(SceneObject& canvas, InterimScreenXPManager& xp) {
    // No close action is passed, unlike in the panel for rating; the way on is the Collect button.
    const Popup popup = AddPopup(canvas, "XpPanel", "Xp.LevelUp", {600, 580}, {}, kPurple);
    SceneObject& panel = popup.panel;
    AddRays(panel, Top(0, 66, 250, 250), kAmber);
    xp.XPLevelText = MenuParts::AddXpBadge(panel, Top(0, 112, 156, 156));
    AddLabel(panel, "Skill", Literal(), TopBand(284, 40, 40), kHeading).Owner().Add<ShowXPSkilllevel>();
    xp.XPFillSlider = MenuParts::AddXpBar(panel, TopBand(334, 32, 70));
    xp.XPBarGlow = xp.XPFillSlider->Owner().Find("Glow");

    AddLabel(panel, "BonusCaption", "Xp.Bonus", Top(-130, 388, 200, 56), kHeading.In(kSoftInk).AlignRight());
    AddPicture(panel, "Coin", Art::kCoin, Top(14, 388, 56, 56));
    xp.BonusCoinsText = AddLabel(panel, "Bonus", Literal(), Top(144, 388, 180, 56), kTitle.AlignLeft());
    Button& collect =
        AddButton(panel, "Collect", "Xp.Collect", Bottom(0, 32, 320, 80), Call(xp, &InterimScreenXPManager::GiveBonus));
    // A second handler beside `GiveBonus`. It makes the button deaf after the first press, so a
    // second tap can't collect the same bonus again.
    collect.onClick.Subscribe(&collect, [&collect] {
        collect.interactable = false;
        AudioSource::PlayDetached(Sounds::Coin());
    });
    BindKeys(collect, {Key::Enter});
    collect.Owner().Add<Entrance>();
    // Hidden apart from the panel, so the panel can be shown first and the button later through
    // `okButton`.
    collect.Owner().SetActive(false);
    xp.okButton = collect.Owner();
    popup.root.SetActive(false);
    xp.XPPanel = popup.root;
}

}  // namespace

void BuildInterimScreen(Scene& scene) {
    Dialogs::AddDialogManager(scene);
    SceneObject& canvas = AddCanvas(scene, "InterimCanvas");
    auto& xp = canvas.Add<InterimScreenXPManager>();
    auto& screen = canvas.Add<InterimScreen>();
    AddBackdrop(canvas, Backdrop::DimmedTown);
    AddCelebration(scene, canvas, screen);
    SceneObject& balances = AddTitleBar(canvas, "Interim.Title").trailing;
    MenuParts::AddBalances(balances, false);
    // `Find` is dereferenced at once, so `AddBalances` must already have made the "Coins" child.
    AddCoinFlow(canvas, *balances.Find("Coins"));
    AddEarnings(canvas, screen);
    AddWaysOn(canvas, screen);
    AddNewCarOffer(canvas);
    AddRatePanel(canvas, screen);
    screen.FeedBackPopUp = AddFeedbackForm(canvas);
    // Comes last so that the panel lies above the rest of the canvas.
    AddXpPanel(canvas, xp);
}

}  // namespace tarnhill
