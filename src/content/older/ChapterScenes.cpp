/*
 * Builds two menus of the older game: the chapter screen, with its feature cards, promotions and
 * popups, and a smaller menu of three kinds of level. On the chapter screen one `ChapterSelect`
 * component receives the clicks, and the builders write the objects they make into its fields, so
 * that its handlers can show, hide or refill them later. Actions that read such a field do so on
 * the click, which lets a card be built before the panel it opens. The smaller menu keeps no such
 * references and just ties its cards to a `Chapters` component.
 */
#include "content/older/OlderParts.h"
#include "framework/core/GameManager.h"
#include "game/menus/older/ChapterSelect.h"
#include "game/menus/older/ChapterWidgets.h"
#include "game/menus/older/LevelSelect.h"
#include "game/services/promotion/MoreGames.h"

namespace tarnhill::OlderParts {
namespace {

using namespace Theme;
using Screen = ChapterSelect;

// Adds up the stars of the world stored under 1, counting three as the most a lesson can give: 10
// lessons with 17 stars won make 17 of 30. The sums are taken while the scene is built and are not
// refreshed afterwards.
void AddLessonsCard(SceneObject& row, Screen& screen) {
    int won = 0, total = 0;
    for (const Vantrel::Level* lesson : Vantrel::GameManager::Instance()->Worlds().GetItem(1)->Levels()) {
        won += lesson->StarsWonCount();
        total += 3;
    }
    AddStarsWon(AddCard(row, "Lessons", "Menu.Lessons", "menus/novice", kGreen, Call(screen, &Screen::OpenChapter)),
                won, total);
}

// The handlers in a `Feature` are told apart by position alone. They share one type, so two that
// are swapped still compile and simply answer the wrong button. For Night and Seasons every action
// is a plain handler of the screen; Free Drive and Challenges open through a lambda, because one
// shows a panel and the other starts a routine.
void AddFeatureCards(SceneObject& canvas, SceneObject& row, Screen& screen) {
    const auto on = [&screen](void (Screen::*handler)()) { return Call(screen, handler); };
    const auto add = [&](const char* emblem, Color color, const Feature& feature) {
        AddFeature(canvas, AddCard(row, feature.name, feature.title, emblem, color), feature);
    };
    // The panel is looked up on the click, as `AddFreeModePanel` fills that field after this card
    // is made.
    add("menus/free_drive", kTeal,
        {"FreeDrive", "Menu.FreeDrive", Screen::kFreeDriveKey, 3, screen.FreeDriveLockedPopUp,
         screen.FreeDriveUnLockedPopUp, screen.CongratsPopUp,
         [&screen] { screen.freeModeSelectPanel->SetActive(true); }, on(&Screen::UnlockNowUnlocked),
         on(&Screen::DriveNowCongrats), on(&Screen::LaterLocked), on(&Screen::LaterUnlocked),
         on(&Screen::LaterCongrats)});
    add("menus/extreme", kOrange,
        {"Challenges", "Older.Challenges", Screen::kChallengesKey, 15, screen.ChallengeLockedPopUp,
         screen.ChallengeUnLockedPopUp, screen.ChallengeCongratsPopUp,
         [&screen] { screen.StartRoutine(screen.LoadingScenes()); }, on(&Screen::ChallengeUnlockedNowUnlocked),
         on(&Screen::ChallengeDriveNowCongrats), on(&Screen::ChallegneLaterLocked), on(&Screen::ChallengeLaterUnlocked),
         on(&Screen::ChallengeLaterCongrats)});
    add("nights_stay", kPurple,
        {"Night", "Older.Night", Screen::kNightKey, 30, screen.NightLockedPopUp, screen.NightUnLockedPopUp,
         screen.NightCongratsPopUp, on(&Screen::ChallengeDriveNowCongratsNight),
         on(&Screen::ChallengeUnlockedNowUnlockedNight), on(&Screen::ChallengeDriveNowCongratsNight),
         on(&Screen::NightLaterLocked), on(&Screen::LaterUnlockedNight), on(&Screen::NightLaterCongrats)});
    add("ac_unit", kBlue,
        {"Seasons", "Older.Seasons", Screen::kSeasonsKey, 45, screen.SeasonsLockedPopUp, screen.SeasonsUnLockedPopUp,
         screen.SeasonsCongratsPopUp, on(&Screen::OpenSeasons), on(&Screen::SeasonsUnlockedNowUnlocked),
         on(&Screen::SeasonsDriveNowCongrats), on(&Screen::SeasonsLaterLocked), on(&Screen::LaterUnlockedSeasons),
         on(&Screen::SeasonsLaterCongrats)});
}

// Slots count from 1 in the object's name and in the click handler, but from 0 in `alsoPlayImg`:
// slot 1 goes to element 0. The array therefore needs room for `kAlsoPlaySlots` pictures.
void AddPromotions(SceneObject& canvas, Screen& screen) {
    SceneObject& row = AddRow(canvas, "Promotions", Center(0, -220, 1000, 132));
    for (int slot = 1; slot <= PromotionCache::kAlsoPlaySlots; ++slot) {
        SceneObject& tile = AddPanel(row, "Promotion" + std::to_string(slot), Sized(132, 132));
        MakeButton(tile, Call(screen, &Screen::promoClick, slot));
        auto& picture = AddGroup(tile, "Picture", Fill(6)).Add<RawImage>();
        // The logo fills the tile until the screen puts another picture into the reference kept
        // below.
        picture.texture = Sprite::Load(Art::kLogo).texture;
        // The picture is inset by 6, so a radius smaller by 6 keeps its corners parallel to those
        // of the tile.
        picture.cornerRadius = kPanelRadius - 6;
        screen.alsoPlayImg[slot - 1] = picture;
    }
    AddIconButton(canvas, "Achievements", "emoji_events", BottomRight(kMargin, kMargin, 84, 84),
                  Call(screen, &Screen::OnGameCenter), kAmber);
    // The rest of the maker's games, on the home menu's own page.
    AddIconButton(canvas, "MoreGames", "sports_esports", BottomLeft(kMargin, kMargin, 84, 84), {}, kPurple)
        .Owner()
        .Add<OnButtonClickMoreGames>();
}

void AddFreeModePanel(SceneObject& canvas, Screen& screen) {
    const Popup popup =
        AddPopup(canvas, "FreeModes", "Menu.FreeDrive", {820, 490}, Call(screen, &Screen::BackFromFreeMode));
    SceneObject& row = AddRow(popup.panel, "Times", TopBand(104, kCardSize.y));
    // The mode is bound by value when the card is made, so the three cards can share one handler.
    const auto start = [&screen](int mode) { return Call(screen, &Screen::StartFreeModeScene, mode); };
    AddCard(row, "ByDay", "Older.Day", "wb_sunny", kAmber, start(LevelSelect::kDay));
    AddCard(row, "AtDusk", "Older.Dusk", "wb_twilight", kOrange, start(LevelSelect::kDusk));
    AddCard(row, "AtNight", "Older.Night", "nights_stay", kPurple, start(LevelSelect::kNight));
    AddSecondaryButton(popup.panel, "AllModes", "GameOver.Levels", Bottom(0, 30, 280, kButtonHeight),
                       Call(screen, &Screen::StartFreeMode, 0), "apps");
    screen.freeModeSelectPanel = popup.root;
    // Starts hidden; the Free Drive card switches it on.
    popup.root.SetActive(false);
}

void AddPrompts(SceneObject& canvas, Screen& screen) {
    screen.GarageLoadingPopup =
        AddQuestion(canvas, "GarageWait", "Menu.Garage", "Older.GarageWait", "theme/learner_car",
                    {{"Cancel", "Older.Cancel", Call(screen, &Screen::CheckGarageLoadProgressCancel)}});
    screen.updateGamePopup = AddQuestion(canvas, "Update", "Update.Title", "Update.Text", Art::kLogo,
                                         {{"Later", "Menu.Later", Call(screen, &Screen::UpdateLater)},
                                          {"UpdateNow", "Update.Now", Call(screen, &Screen::UpdateNow)}});
    screen.permissionPopup = AddQuestion(canvas, "Permission", "Older.Location.Title", "Older.Location.Text", "",
                                         {{"AskPermission", "Menu.Next", Call(screen, &Screen::RequestPermission)}});
    // The path must match the names that `AddQuestion` gives its children, as the result of `Find`
    // is used without a check.
    screen.CharacterImginPermission = screen.permissionPopup->Find("Panel/Picture")->Require<Image>();
}

}  // namespace

// The controller sits on an object of its own, outside the canvas. The row takes its place on the
// canvas first but is filled later, and the free-mode panel and the prompts come last, after the
// things they have to cover.
void BuildChapterSelect(Scene& scene) {
    auto& screen = scene.Add("maya").Add<Screen>();
    SceneObject& canvas = AddCanvas(scene);
    const TitleBar bar = AddFrame(canvas, "Older.Chapters", Call(screen, &Screen::BacktoIntro));
    AddBalanceAndButtons(bar, screen, Call(screen, &Screen::Garage));
    SceneObject& row = AddRow(canvas, "Cards", Center(0, 50, 1232, kCardSize.y));
    AddPromotions(canvas, screen);
    AddLessonsCard(row, screen);
    AddFeatureCards(canvas, row, screen);
    AddFreeModePanel(canvas, screen);
    AddPrompts(canvas, screen);
}

void BuildChapters(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene);
    auto& menu = canvas.Add<Chapters>();
    // Goes back by scene name, so this menu needs no handler for it.
    AddFrame(canvas, "Older.Chapters", [] { Scenes::Load("ChapterSelect"); });
    SceneObject& row = AddRow(canvas, "Cards", Center(0, 0, 1000, kCardSize.y), 32);
    AddCard(row, "Parking", "Older.Parking", "local_parking", kBlue, Call(menu, &Chapters::Parking));
    AddCard(row, "Racing", "Older.Racing", "sports_score", kRed, Call(menu, &Chapters::Racing));
    AddCard(row, "TimeTrial", "Older.TimeTrial", "timer", kOrange, Call(menu, &Chapters::TimeTrial));
}

}  // namespace tarnhill::OlderParts
