/*
 * Builds the extras around the end of a level: the coin count-up, the card about the next
 * difficulty, the key reward dialog and an end screen. The builders create hidden or empty widgets
 * and hand them to game components that fill them. Two small components start the count-up and the
 * progress card, as each sits on the same object as the game component it drives.
 */
#include "content/offers/LevelEndPopups.h"

#include "content/dialogs/Dialogs.h"
#include "content/garage/GarageEntry.h"
#include "content/menus/MenuParts.h"
#include "content/theme/Motion.h"
#include "engine/device/Device.h"
#include "engine/input/BackKeyCapture.h"
#include "game/gifts/CoinShower.h"
#include "game/level/end/LevelEnd.h"
#include "game/menus/interim/CoinFlow.h"
#include "game/menus/lessons/LevelInformation.h"
#include "game/menus/offers/ShowChapterRewardPopup.h"
#include "game/menus/settings/SettingsManager.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {

namespace {

using namespace Theme;
using Vantrel::LocalisableText;

/// Starts the count-up for the level's coins, and another whenever the balance rises after that.
class CountUpBalance : public Component {
    void OnStart() override {
        // The balance found here counts as already known, so only later rises start a second
        // animation.
        balance = ScoreManager::GetCoinBalance();
        Owner().Require<CoinFlow>().StartEarnedCoinAnimation(QelGameConstants::totallevelCoinsEarnedMultiplied());
    }

    void OnFrame() override {
        // Stores the new balance and returns the old one in a single step. If it goes from 100 to
        // 150, the animation below covers 50.
        const int before = std::exchange(balance, ScoreManager::GetCoinBalance());
        // A fall is remembered but not animated, so a drop to 120 and then a rise to 130 counts up
        // 10.
        if (balance <= before) return;
        auto& flow = Owner().Require<CoinFlow>();
        // Ends a count-up that is still running, since two of them would write to the same text.
        flow.StopRoutines();
        flow.StartDoubleCoinAnimation(balance - before);
    }

    int balance = 0;
};

// Shows the progress card after a win when the panel reports that few levels remain. It sits on
// the root because the card is inactive and a component on it would not start.
class ShowWhenClose : public Component {
    void OnStart() override {
        auto& progress = Owner().Require<LevelProgrssionPanel>();
        if (!QelGameConstants::Level_win_lose || !progress.isShowingRemainingLevels()) return;
        // The texts and picture are set up before the card appears, so that no unfinished content
        // is seen.
        progress.SetupChapterPanelDisplay();
        progress.TarnhillChapterPanel->SetActive(true);
    }
};

/// A card with a hint, which is also kept in `hints`.
SceneObject& AddVerdict(SceneObject& canvas, std::string name, Words title, const char* picture, Color color,
                        std::vector<Ref<SceneObject>>& hints, Vec2 middle = {0, 100}, float width = 720) {
    SceneObject& verdict = AddGroup(canvas, std::move(name));
    SceneObject& card = AddPanel(verdict, "Card", Center(middle.x, middle.y, width, 340));
    AddPicture(card, "Picture", picture, Top(0, 24, 160, 160));
    AddLabel(card, "Title", std::move(title), TopBand(190, 70, 24), kDisplay.OfSize(52).In(color));
    // Collected from every verdict in one list, so that the screen can treat the hints together.
    hints.push_back(AddLabel(card, "Hint", "LevelEnd.Hint", BottomBand(21, 50, 24), kBody).Owner());
    // Neither verdict shows until the screen activates the one that fits the result.
    verdict.SetActive(false);
    return verdict;
}

}  // namespace

void AddCoinFlow(SceneObject& canvas, SceneObject& pill) {
    auto& flow = canvas.Add<CoinFlow>();
    // CountUpBalance requires a CoinFlow on its own object, so the two must stay on the same
    // canvas.
    canvas.Add<CountUpBalance>();
    flow.TotalCoinsDisplay = pill.GetInChildren<Text>();
    // The pill's text must have been set up with KeepShowing. Without this line the live balance
    // would overwrite the count-up every frame.
    MenuParts::StopShowing(*flow.TotalCoinsDisplay);
    const auto addShower = [&pill](const char* name, float rate) -> CoinShower& {
        auto& shower = AddGroup(pill, name, Left(20, 0, 0, 0)).Add<CoinShower>();
        shower.coin = Sprite::Load(Art::kCoin);
        shower.rate = rate;
        shower.duration = 0.9f;
        shower.coinSize = 34;
        shower.speed = {140, 240};
        return shower;
    };
    // The two showers differ only in name and rate; the one for doubled coins pours twice as
    // densely.
    flow.EarnedCoins = addShower("EarnedCoins", 12);
    flow.DoubleCoins = addShower("DoubleCoins", 24);
}

void AddProgressionPanel(SceneObject& parent, const Place& place) {
    SceneObject& root = AddGroup(parent, "Progression", place);
    auto& progress = root.Add<LevelProgrssionPanel>();
    root.Add<ShowWhenClose>();
    SceneObject& card = AddPanel(root, "Card", Fill());
    // The entrance belongs to the card, not to the root, because the card is what gets activated.
    card.Add<Entrance>(1.f, Vec2{-120, 0}, 0.3f);
    AddLabel(card, "Caption", "Progression.Next", TopBand(10, 32, 12), kCaption);
    // The first difficulty is left out, since no other leads up to it. Index 0 of the images
    // therefore belongs to the second difficulty, which matters to code that picks an image by
    // number.
    for (const auto& [difficulty, name] : NamesOf(TARNHILLDIFFICULTY{}).subspan(1)) {
        // All the fields share one place, so just one should be visible at a time. The name also
        // gives the picture's file, in lower case.
        Image& field = AddShape(card, std::string(name), TopBand(46, 130, 10), MenuParts::ColorOf(difficulty), 16);
        AddPicture(field.Owner(), "Picture", "menus/" + ToLower(name), Fill(8));
        progress.ChapterLevelImages.push_back(field.Owner());
    }
    progress.TarnhillChapterTitle = AddLabel(card, "Title", Literal(), TopBand(182, 68, 12), kHeading.OfSize(26));
    progress.TarnhillChapterLevelText = AddLabel(card, "Left", Literal(), BottomBand(12, 52, 12), kCaption.In(kOrange));
    progress.TarnhillChapterLevelCaption = LocalisableText::CreateLocalised("Progression.Caption");
    progress.TarnhillChapterPanel = card;
    card.SetActive(false);
}

void AddChapterReward(Scene& scene) {
    SceneObject& root = scene.Add("ChapterReward");
    const Dialogs::Parts parts = Dialogs::MakeFrame(root, "ChapterReward.Header", {700, 570}, kPurple);
    // The placeholders start empty; the titles and the reward text are set on the popup below.
    AddLabel(parts.content, "ph_Text", Literal(), TopBand(0, 54), kTitle);
    AddLabel(parts.content, "ph_Text2", Literal(), TopBand(54, 62), kBody.In(kSoftInk));
    Image& rays = AddPicture(parts.content, "Rays", Art::kRays, Bottom(0, 26, 210, 210));
    rays.color = kAmber;
    rays.Owner().Add<Spin>();
    AddPicture(parts.content, "Key", Art::kKey, Bottom(0, 66, 130, 130)).Owner().Add<Pulse>();
    BindKeys(Dialogs::AddAnswer(parts, "CollectKeys", "ChapterReward.Collect", Vantrel::DialogResultType::Ok),
             {Key::Enter});
    // The back key answers Ok like the collect button, so leaving the dialog that way does not
    // decline the keys.
    parts.panel.Add<BackKeyCapture>(Call(parts.dialog, &Vantrel::DialogInstance::DoneOk));

    auto& popup = root.Add<ShowChapterRewardPopup>();
    popup.RewardText = AddLabel(parts.content, "Reward", Literal(), BottomBand(-12, 48), kHeading);
    popup.Reward = LocalisableText::CreateLocalised("ChapterReward.Keys");
    popup.Title = LocalisableText::CreateLocalised("ChapterReward.Title");
    popup.Title2 = LocalisableText::CreateLocalised("ChapterReward.Title2");
}

void BuildLevelEnd(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene);
    // Created first, because the verdicts and buttons below are stored in its fields.
    auto& screen = canvas.Add<LevelEnd>();
    AddBackdrop(canvas, Backdrop::DimmedTown);
    // The screen places the rate button left of the middle and 143 up, beside the card of a win.
    screen.winScreen = AddVerdict(canvas, "Won", "LevelEnd.Won", Art::kStar, kGreen, screen.hideText, {160, 143}, 620);
    screen.loseScreen = AddVerdict(canvas, "Lost", "LevelEnd.Lost", "hud/cone", kRed, screen.hideText);

    // A row, so that the buttons stay centred whichever of them the end shows.
    SceneObject& row = AddRow(canvas, "Buttons", Center(0, -180, 1100, 110), 52);
    const auto add = [&row](const char* name, const char* label, Action action, Color color, const char* icon) {
        return &AddButton(row, name, label, Sized(278, 110), std::move(action), color, icon).Owner();
    };
    // This button hangs on the canvas instead of the row, since a row would override the position
    // that the screen gives it.
    screen.rateus = &AddButton(
                         canvas, "Rate", "Rate.Now", Sized(278, 110),
                         [] { Device::OpenLink(QelGameConstants::RateUsLink()); }, kAmber, "star")
                         .Owner();
    screen.share = add("Share", "LevelEnd.Share", SettingsManager::OnFacebook, kBlue, "share");
    screen.garage = add("Garage", "Menu.Garage", Call(screen, &LevelEnd::GotoChapterSelect), kGreen, "directions_car");
    // Needs the garage button, so it must follow the line that creates it.
    MarkAsGarageEntry(*screen.garage, "end_screen");
    // No reference is kept, so this button is not among those the screen can show or hide through
    // its fields.
    add("Home", "GameOver.Home", Call(screen, &LevelEnd::Home), kSlate, "home");
}

}  // namespace tarnhill
