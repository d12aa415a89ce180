/*
 * Builds three sections of the menu, each on its own canvas. Lessons get a scrolling card for each
 * difficulty, with the challenges below. The other two modes go through AddLockableSection, which
 * makes a locked face with an offer and returns the hidden open face for the caller to fill.
 * Difficulty cards pass their parts to a game component, while the star count of free drive is
 * written once, when its section is built.
 */
#include "content/menus/ChallengeWidgets.h"
#include "content/menus/LevelMap.h"
#include "content/menus/MenuParts.h"
#include "content/menus/MenuScenes.h"
#include "content/offers/ModeUnlock.h"
#include "content/theme/Controls.h"
#include "content/theme/Motion.h"
#include "engine/core/Strings.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/menus/lessons/TarnhillDifficultyButton.h"
#include "game/state/Chapters.h"
#include "game/state/GameConstants.h"

namespace tarnhill {
namespace {

using namespace Theme;

/// A coloured field with a picture, across the top of a card.
void AddCardPicture(SceneObject& card, const std::string& picture, const Place& place, Color color) {
    Image& field = AddShape(card, "Field", place, kWhite, kPanelRadius - 8);
    // One end is lightened by 30 percent towards white, so a caller gives just one colour.
    field.gradient = Gradient{Lerp(color, kWhite, 0.3f), color};
    AddPicture(field.Owner(), "Picture", "menus/" + picture, Fill(12));
}

void AddLockedLook(SceneObject& card, TarnhillDifficultyButton& button) {
    // Takes the same place as the card's picture, so it dims exactly that.
    Image& veil = AddShape(card, "Lock", TopBand(10, 180, 10), kNavy.WithAlpha(0.5f), kPanelRadius - 8);
    AddPicture(veil.Owner(), "Padlock", Art::kLock, Sized(88, 88));
    // Hangs from the veil, so hiding the veil hides both. It begins 294 below the top of the card
    // and ends at 376, which covers the stars and the progress bar of a locked difficulty.
    SceneObject& reason = AddShape(veil.Owner(), "Reason", TopBand(284, 82, 4), kMist, 16).Owner();
    button.Lock = veil;
    button.LockText = AddLabel(reason, "Text", Literal(), Fill(10, 4, 10, 4), kCaption);
    button.LocalLocktext = Vantrel::LocalisableText::CreateLocalised("Lessons.Locked");
}

void AddDifficultyCard(SceneObject& list, TARNHILLDIFFICULTY difficulty) {
    // The name also leads to the picture, in lower case, and to the text key, so a renamed
    // difficulty needs both renamed.
    const std::string name = NameOf(difficulty);
    SceneObject& slot = AddGroup(list, name, Sized(268, 390));
    auto& button = slot.Add<TarnhillDifficultyButton>();
    MakeButton(slot).pressedScale = 0.97f;
    button.Adifficulty = difficulty;
    button.SceneToLoad = kLevelSelectScene;
    // Added before the card and 8 larger on every side, so only a rim of it shows around the card.
    button.Glow = AddShape(slot, "Glow", Fill(-8), kAmber, kPanelRadius + 7).Owner();

    SceneObject& card = AddPanel(slot, "Card", Fill());
    AddCardPicture(card, ToLower(name), TopBand(10, 180, 10), MenuParts::ColorOf(difficulty));
    button.DifficultyLabel = AddLabel(card, "Difficulty", Literal(name), TopBand(198, 42, 14), kHeading);
    AddLabel(card, "Topics", "Lessons." + name, TopBand(238, 50, 16), kCaption.OfSize(19));
    AddPicture(card, "Star", Art::kStar, Bottom(-58, 50, 40, 40));
    button.starsCollected = AddLabel(card, "Stars", Literal(), Bottom(34, 50, 124, 40), kHeading.AlignLeft());
    button.ProgressFill = AddProgressBar(card, "Progress", BottomBand(20, 22, 24), kAmber, Color::Hex(0xCBD8EE));
    // Comes last so that the veil and the reason lie over the parts added before.
    AddLockedLook(card, button);
}

/// The card that presents a mode. Returns the column of it that is free, below the description.
SceneObject& AddModeCard(SceneObject& parent, const std::string& key, const std::string& picture, Color color,
                         float height = 400) {
    SceneObject& card = AddPanel(parent, "ModeCard", Center(0, 4, 940, height));
    card.Add<Entrance>();
    // Its height follows the card's.
    AddCardPicture(card, picture, Fill(12, 12, 940 - 12 - 420, 12), color);
    // The picture's right inset leaves it 420 wide, ending at 432 from the left. The details start
    // at 462, a gap of 30.
    SceneObject& column = AddGroup(card, "Details", Fill(462, 30, 30, 24));
    AddLabel(column, "Title", "Menu." + key, TopBand(0, 60), kTitle.OfSize(46).AlignLeft());
    AddLabel(column, "Description", "Mode." + key, TopBand(64, 130), kBody.AlignLeft().In(kSoftInk)).verticalAlign =
        VerticalAlign::Top;
    return column;
}

/// Builds the two faces of a mode's section, the locked one with its offer, and returns the open one, to be filled.
SceneObject& AddLockableSection(Scene& scene, GameMode mode, const std::string& key, const std::string& picture,
                                Color color) {
    SceneObject& canvas = AddCanvas(scene, "Canvas", kOrderSection);
    SceneObject& unlocked = AddGroup(canvas, "Unlocked");
    // Starts hidden and is handed to AddModeUnlock below. Callers fill it whether or not it is
    // showing.
    unlocked.SetActive(false);
    SceneObject& column = AddModeCard(AddGroup(canvas, "Locked"), key, picture, color, 480);
    // Ends the description at 162 instead of 194, which leaves more of the column to the offer. It
    // is found by the name that AddModeCard gave it, and the result is used unchecked, so the two
    // names must agree.
    SetPlace(*column.Find("Description"), TopBand(62, 100));
    AddModeUnlock(*column.Parent(), column, mode, "Menu." + key, unlocked);
    return unlocked;
}

}  // namespace

void BuildLessonsSection(Scene& scene) {
    SceneObject& area = AddGroup(AddCanvas(scene, "Canvas", kOrderSection), "Lessons", MenuParts::kSectionArea);
    ScrollRect& list = AddScrollList(area, "Difficulties", MiddleBand(-30, 440), Direction::Horizontal, 24, 32);
    list.Owner().Add<Entrance>(1.f, Vec2{120, 0});
    // Goes through the values of the enum, so a new difficulty gets a card without a change here.
    for (const auto& entry : NamesOf(TARNHILLDIFFICULTY{})) AddDifficultyCard(list.content->Owner(), entry.value);
    list.Owner().Add<ScrollRectEnsureVisible>();
    AddChallengeWidgets(area, MiddleBand(222, 76));
}

void BuildExtremeSection(Scene& scene) {
    SceneObject& open = AddLockableSection(scene, GameMode::Extreme, "Extreme", "extreme", kRed);
    AddLevelMap(open, GameMode::Extreme);
    SceneObject& motto =
        AddShape(open, "Motto", Bottom(0, MenuParts::kBottomBarHeight + 16, 620, 50), kGlass, Image::kRound).Owner();
    AddLabel(motto, "Text", "Mode.ExtremeMotto", Fill(24, 2, 24, 2), kLabel.In(kWhite));
}

void BuildFreeDriveSection(Scene& scene) {
    SceneObject& open = AddLockableSection(scene, GameMode::Open_World, "FreeDrive", "free_drive", kBlue);
    SceneObject& column = AddModeCard(open, "FreeDrive", "free_drive", kBlue);
    AddPicture(column, "Star", Art::kStar, BottomLeft(0, 104, 44, 44));
    // The number is read now and becomes plain text, so later stars show only when the section is
    // built again.
    const std::string stars =
        Vantrel::GlobalLocalisation::FormatTextOrKey("Mode.StarsCollected", {*GameConstants::collectedStars});
    // The text is already translated and formatted, so it goes in as a literal and not as a key.
    AddLabel(column, "StarsCollected", Literal(stars), BottomLeft(56, 104, 380, 44), kLabel.AlignLeft());
    Button& drive = AddButton(column, "Drive", "Mode.Drive", BottomBand(4, 84), {}, kGreen, "play_arrow");
    // The button starts the mode's lowest level number.
    MakeLevelButton(drive.Owner(), LevelNumbersOf(GameMode::Open_World).Min);
    BindKeys(drive, {Key::Enter});
}

}  // namespace tarnhill
