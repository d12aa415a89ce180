/*
 * Builds the cards that are read before driving begins. A lesson gets a series of pages, kept in
 * order in an InGameHUD, which moves from one to the next; free drive gets one page, whose button
 * starts play through a UIManager. Both kinds share the back button, the card frame and the button
 * that leads on. Texts in a plan may be localisation keys or plain words, and are sorted out when
 * a card is built.
 */
#include "content/hud/StartPages.h"

#include "content/hud/HudParts.h"
#include "content/theme/Motion.h"
#include "engine/core/Calendar.h"
#include "engine/ui/Button.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/level/character/CharacterManager.h"
#include "game/level/guidance/InGameHUD.h"
#include "game/level/hud/UIManager.h"
#include "game/state/GameEnums.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using namespace Theme;

constexpr float kCardWidth = 1080;
// The button takes up the right 24 + 220 = 244 units of a card, and the contents of both page
// kinds stop short of that.
constexpr Place kNextPlace = BottomRight(24, 26, 220, 80);

// The pointers refer to string literals, so the table owns nothing. `words` is a localisation key,
// while `key` is printed as it stands.
struct ControlHint {
    const char* picture;
    const char* key;
    const char* words;
};
constexpr ControlHint kControlHints[] = {
    {"hud/belt_off", "B", "Start.Belt"},         {"hud/engine_off", "I", "Start.Engine"},
    {"hud/pedal_gas", "↑", "Start.Accelerator"}, {"hud/pedal_brake", "↓", "Start.Brake"},
    {"hud/wheel", "← →", "Start.Steer"},         {"hud/indicator_left", "Q E", "Start.Indicators"},
};

Words KeyOrLiteral(const std::string& text) {
    // A text that is found among the keys is translated, and anything else is shown word for word.
    return Vantrel::GlobalLocalisation::Exists(text) ? Words(text) : Literal(text);
}

std::string PlaceInChapter() {
    const GameMode mode = QelGameConstants::gameMode;
    // The mode's name completes the key and the level number is the argument, so each mode needs a
    // text of its own under "Start.".
    return Vantrel::GlobalLocalisation::FormatTextOrKey("Start." + NameOf(mode),
                                                        {QelGameConstants::CurrentLevelNumber()});
}

/// A card above the car, with a title on its top edge.
SceneObject& AddCard(SceneObject& screen, Words title, float height) {
    SceneObject& card = AddPanel(screen, "Page", Top(0, kTitleBarHeight, kCardWidth, height));
    card.Add<Entrance>(1.f, Vec2{0, 30});
    // Of the tab's 44 units, 24 stand above the card's edge and 20 overlap the card.
    SceneObject& tab = AddShape(card, "Chapter", TopLeft(28, -24, 240, 44), kAmber, 14).Owner();
    // The text is already formatted, so it goes in as a literal and isn't looked up a second time.
    AddLabel(tab, "Place", Literal(PlaceInChapter()), Fill(10, 2, 10, 2), kHeading.OfSize(23));
    // Ends at 30 + 780 = 810, short of the optional picture, which starts at 1080 - 24 - 220 =
    // 836.
    AddLabel(card, "Title", std::move(title), TopLeft(30, 26, kCardWidth - 300, 52), kTitle.OfSize(36).AlignLeft());
    return card;
}

SceneObject& AddWordsPage(SceneObject& screen, const StartPagesPlan& plan, const std::string& words) {
    SceneObject& card = AddCard(screen, KeyOrLiteral(plan.title), 256);
    HudParts::AddInstructor(card, BottomLeft(24, 20, 152, 152));
    // Leaves room for the portrait, which ends at 24 + 152 = 176, and for the button at the right.
    AddLabel(card, "Words", KeyOrLiteral(words), Fill(202, 18, 264, 84), kBody.OfSize(26).AlignLeft());
    if (!plan.picture.empty()) AddPicture(card, "Picture", plan.picture, TopRight(24, -40, 220, 176));
    return card;
}

SceneObject& AddControlsPage(SceneObject& screen) {
    SceneObject& card = AddCard(screen, "Start.Controls", 290);
    // Six cells of 128 and five gaps of 6 take 798 of the 800, so a seventh hint would need
    // narrower cells.
    SceneObject& row = AddRow(card, "Hints", BottomLeft(20, 18, 800, 184), 6);
    for (const ControlHint& hint : kControlHints) {
        SceneObject& cell = AddShape(row, "Hint", Sized(128, 184), kMist, 16).Owner();
        AddPicture(cell, "Picture", hint.picture, Top(0, 10, 84, 84));
        AddLabel(cell, "Words", hint.words, TopBand(96, 50, 5), kLabel.OfSize(19));
        // A space in the name means two keys: "← →" gets a cap 62 wide, "B" a square one of 28.
        HudParts::AddKeyCap(cell, hint.key, Bottom(0, 8, Contains(hint.key, " ") ? 62 : 28, 28));
    }
    return card;
}

Button& AddNextButton(SceneObject& page, bool isLast, Action onClick) {
    // Only the chosen branch is evaluated, so `onClick` is moved from once.
    Button& next = isLast ? AddButton(page, "Start", "Start.Start", kNextPlace, std::move(onClick), kGreen)
                          : AddButton(page, "Next", "Start.Next", kNextPlace, std::move(onClick), kBlue);
    BindKeys(next, {Key::Enter, Key::Space});
    return next;
}

SceneObject& AddStartScreen(Scene& scene) {
    SceneObject& screen = AddCanvas(scene, "StartPages", kOrderSection);
    const Place corner = TopLeft(kMargin, 18, kIconButtonSize, 66);
    BindKeys(AddIconButton(screen, "Back", "arrow_back", corner, [] { Scenes::Load("Menu"); }), {Key::Escape});
    return screen;
}

}  // namespace

void BuildStartPages(Scene& scene, const StartPagesPlan& plan) {
    SceneObject& screen = AddStartScreen(scene);
    InGameHUD& pages = screen.Add<InGameHUD>();
    for (const std::string& words : plan.pages) pages.allPages.push_back(AddWordsPage(screen, plan, words));
    if (plan.showControls) pages.allPages.push_back(AddControlsPage(screen));
    // A second pass, because the last page is known only when all are in the list: with two pages
    // of words and the controls, the third gets "Start". The handler copies the page pointer,
    // which changes with each turn of the loop, and refers to the InGameHUD, which doesn't.
    for (SceneObject* page : pages.allPages) {
        // The page leaves at once, so that the second before the next one doesn't feel like a missed tap.
        AddNextButton(*page, page == pages.allPages.back(), [&pages, page] {
            page->SetActive(false);
            // Also runs for the "Start" button, so NextPage is called once more on the last page.
            pages.NextPage();
        });
    }
}

void BuildFreeDriveStartScreen(Scene& scene, const StartPagesPlan& plan) {
    SceneObject& screen = AddStartScreen(scene);
    UIManager& startHud = screen.Add<UIManager>();
    // `at` throws if the plan has no page. Further pages and `showControls` are ignored here.
    AddNextButton(AddWordsPage(screen, plan, plan.pages.at(0)), true, [&startHud] {
        // The time is taken before StartGame, so it is already set for anything that StartGame
        // sets off.
        QelGameConstants::levelStartTime = Calendar::Now();
        startHud.StartGame();
        CharacterManager::instance->CheckForCharacterAnimation();
    });
}

}  // namespace tarnhill
