/*
 * Builds a map that scrolls sideways along a winding road with a button for each level, and the
 * lesson scene around it. `AddLevelMap` reads the levels of a mode's world, places them with
 * `PlaceOnRoad` and returns the `GridScroller`, which holds the buttons in level order. The lesson
 * scene then gives that scroller a row of difficulty toggles and, at the start, may move it to the
 * chosen difficulty. The map has to exist before both of these.
 */
#include "content/menus/LevelMap.h"

#include <fmt/core.h>

#include "content/dialogs/Dialogs.h"
#include "content/menus/MenuParts.h"
#include "content/menus/MenuScenes.h"
#include "content/offers/VehicleOffer.h"
#include "content/theme/Feedback.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "framework/core/GameManager.h"
#include "game/level/sequence/OxaLevelButton.h"
#include "game/menus/lessons/TarnhillDifficultyButton.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using namespace Theme;

/// Each landscape picture holds one full bend of the road, with room for four levels.
constexpr Vec2 kPictureSize{464, 960};
// Ties the buttons to the painted road: 464 / 4 gives a step of 116, and the wave in `PlaceOnRoad`
// repeats with each picture. New pictures need the same bend, or these values must change with
// them.
constexpr int kLevelsPerPicture = 4;
constexpr float kLevelSpacing = kPictureSize.x / kLevelsPerPicture;
constexpr float kRoadSwing = 104;
constexpr float kButtonSize = 92;

// Follows a sine whose period is one picture. Levels 0 to 3 land at x 116, 232, 348 and 464 with
// heights 104, 0, -104 and 0, and level 4 starts the same bend again.
Vec2 PlaceOnRoad(int index) {
    const float x = static_cast<float>(index + 1) * kLevelSpacing;
    return {x, kRoadSwing * std::sin(2 * kPi * x / kPictureSize.x)};
}

void AddLandscape(SceneObject& content, GameMode mode, float width) {
    const bool isYard = mode == GameMode::Extreme;
    // Lays pictures until the width is covered: a width of 1000 takes three, starting at 0, 464
    // and 928. The yard has two variants in turn and the meadow three.
    for (int index = 0; static_cast<float>(index) * kPictureSize.x < width; ++index) {
        const std::string path =
            isYard ? fmt::format("menus/yard_{}", index % 2 + 1) : fmt::format("menus/meadow_{}", index % 3 + 1);
        // A unit of overlap closes the seams.
        const Place place = Left(static_cast<float>(index) * kPictureSize.x, 0, kPictureSize.x + 1, kPictureSize.y);
        Image& picture = AddShape(content, "Landscape", place, kWhite, 0);
        picture.sprite = Sprite::Load(path, {}, 1.5f);
        picture.sprite.texture->mipmaps = false;
    }
}

/// The level that is next to play beats like a heart, inside a ring.
AnimatorControllerPtr MakeNextLevelBeat() {
    auto controller = std::make_shared<AnimatorController>();
    // Swings the scale between 1.04 and 1.16. The wave ends where it began, so the loop has no
    // jump. The pose works on the root it is given, which lets one controller serve all the
    // buttons.
    const auto beat = [](SceneObject& root, float phase) {
        root.Find("Ring")->SetActive(true);
        root.SetLocalScale(Vec3{1.1f + 0.06f * std::sin(phase * 2 * kPi)});
    };
    controller->AddState("Beat", {.length = 1.1f, .loop = true, .pose = beat});
    return controller;
}

Image& AddDisc(SceneObject& parent, std::string name, Color color) {
    Image& disc = AddShape(parent, std::move(name), Fill(), kWhite, Image::kRound);
    disc.gradient = Gradient{Lerp(color, kWhite, 0.25f), color.Shaded(0.92f)};
    disc.borderWidth = 5;
    return disc;
}

SceneObject& AddLevelButton(SceneObject& content, int number, Vec2 position, Color color,
                            const AnimatorControllerPtr& beat) {
    // `Left` takes the left edge, so half the button is subtracted to centre it on the road: x 116
    // becomes 70.
    const Place place = Left(position.x - kButtonSize / 2, position.y, kButtonSize, kButtonSize);
    SceneObject& button = AddGroup(content, "Level_" + std::to_string(number), place);
    // Stays hidden until the beat's pose switches it on.
    AddShape(button, "Ring", Fill(-9), kAmber, Image::kRound).Owner().SetActive(false);
    Image& face = AddDisc(button, "Face", color);
    face.shadowColor = kNavy.WithAlpha(0.45f);
    face.shadowBlur = 0;
    SceneObject& lock = AddDisc(button, "Lock", kSlate).Owner();
    AddPicture(lock, "Padlock", Art::kLock, Bottom(0, -16, 38, 38));
    Text& numeral = AddLabel(button, "Number", Literal(), Fill(12, 14, 12, 8), kTitle.In(kWhite));
    numeral.shadowColor = kNavy.WithAlpha(0.4f);

    SceneObject& stars = AddGroup(button, "StarsWon", Bottom(0, -18, kButtonSize, 36));
    for (int star = 1; star <= 3; ++star) {
        // The sockets lie at -31, 0 and 31, the middle one 7 units lower, so the stars follow the
        // round edge. The won and the empty picture of a star share one socket.
        const Place socket = Center(static_cast<float>(star - 2) * 31, star == 2 ? -4 : 3, 36, 36);
        AddPicture(stars, fmt::format("Star{}NotWon", star), Art::kEmptyStar, socket);
        AddPicture(stars, fmt::format("Star{}Won", star), Art::kStar, socket);
    }
    // Starts disabled, or each level would beat as though it were next to play.
    button.Add<Animator>(beat).SetEnabled(false);
    MakeButton(button);
    MakeLevelButton(button, number);
    // Needs the component that `MakeLevelButton` has just added.
    button.Require<OxaLevelButton>().LevelNumber = numeral;
    return button;
}

void AddSignpost(SceneObject& content, TARNHILLDIFFICULTY difficulty, Vec2 position) {
    constexpr float kHeight = 200;
    // The post runs from the road up to the board, whatever the height of the road there. At 104
    // it is 96 long and centred at 152; at -104 it is 304 long and centred at 48.
    const float stem = kHeight - position.y;
    AddShape(content, "Post", Left(position.x - 4, position.y + stem / 2, 8, stem), kWhite, 4);
    Image& board =
        AddShape(content, "Signpost", Left(position.x - 90, kHeight, 180, 46), MenuParts::ColorOf(difficulty), 12);
    board.borderWidth = 4;
    AddLabel(board.Owner(), "Name", "Chapter." + NameOf(difficulty), Fill(10, 4, 10, 4),
             kHeading.In(kWhite).OfSize(23));
}

void AddBullets(SceneObject& canvas, GridScroller& map) {
    Image& strip = AddShape(canvas, "Difficulties", Bottom(0, 20, 1180, 72), kGlass, 26);
    strip.raycastTarget = true;
    auto& row = strip.Owner().Add<HorizontalLayoutGroup>();
    row.padding = {8, 8, 8, 8};
    row.expandAlong = row.stretchAcross = true;
    auto& group = strip.Owner().Add<ToggleGroup>();
    // The row is made from the names of the enum, which also form the "Chapter." keys, so a new
    // difficulty needs a text as well.
    for (const auto& [difficulty, name] : NamesOf(TARNHILLDIFFICULTY{})) {
        SceneObject& bullet = AddGroup(strip.Owner(), std::string(name));
        auto& toggle = bullet.Add<Toggle>();
        GiveFeedback(toggle);
        // The shared group makes the toggles exclude one another.
        toggle.group = group;
        toggle.onLook = AddShape(bullet, "On", Fill(), kWhite, 19).Owner();
        AddLabel(bullet, "Label", "Chapter." + std::string(name), Fill(8), kHeading.In(kWhite).OfSize(23));
        auto& page = bullet.Add<GridLayoutPagination>();
        page.Difficulty = difficulty;
        page.hss = map;
        toggle.onValueChanged.Subscribe(&page, [&page](bool isOn) { page.ChangeTextColor(isOn); });
    }
    map.Pagination = strip.Owner();
}

/// The map opens where the player last played, which is no use to one who has just asked for another difficulty.
class ShowChosenDifficulty : public Component {
    void OnStart() override {
        // When both are the same, the map's own opening position is already right and is left
        // alone.
        if (ChosenDifficulty() == *QelGameConstants::difficultyPlayed) return;
        Owner().Require<GridScroller>().ShowDifficulty(ChosenDifficulty());
    }
};

}  // namespace

void MakeLevelButton(SceneObject& element, int number) {
    auto& button = element.Add<OxaLevelButton>();
    // Looks the level up by its number, not by its place in the list.
    button.Context = Vantrel::GameItemContext::ByNumber(number);
    button.ShowUnlockWindow = false;
}

GridScroller& AddLevelMap(SceneObject& parent, GameMode mode) {
    const std::vector<Vantrel::Level*>& levels =
        Vantrel::GameManager::Instance()->Worlds().GetItem(static_cast<int>(mode) + 1)->Levels().Items();
    // Asks for the place one past the last level, which leaves a free step at the end: with 10
    // levels the last stands at 1160 and the width is 1276.
    const float width = PlaceOnRoad(static_cast<int>(levels.size())).x;
    SceneObject& view = AddGroup(parent, "LevelMap");
    SceneObject& content = AddGroup(view, "Content", Left(0, 0, width, kPictureSize.y));
    AddLandscape(content, mode, width);

    auto& scroll = view.Add<ScrollRect>();
    scroll.content = RectTransform::Of(content);
    scroll.content->Place({0, 0.5f}, {}, {width, kPictureSize.y});
    scroll.vertical = false;
    scroll.movement = ScrollRect::Movement::Clamped;
    view.Add<ScrollOcclusion>();
    auto& map = view.Add<GridScroller>();
    map.snapFactor = 2 * kLevelSpacing / kButtonSize;
    map.elementsPerPage = 10;

    const AnimatorControllerPtr beat = MakeNextLevelBeat();
    // Empty at first, so the first lesson gets a signpost whatever its difficulty.
    std::optional<TARNHILLDIFFICULTY> signposted;
    for (int index = 0; index < std::ssize(levels); ++index) {
        // Null for a level of another type, which then gets a red button and no signpost.
        const auto* lesson = dynamic_cast<const TarnhillLevel*>(levels[index]);
        // Stores the new difficulty while comparing the old one, so a post stands where the
        // difficulty changes: easy, easy, hard gives posts at indexes 0 and 2. Levels must be
        // grouped by difficulty, or a post would be repeated.
        if (lesson && std::exchange(signposted, lesson->Difficulty) != lesson->Difficulty) {
            AddSignpost(content, lesson->Difficulty, PlaceOnRoad(index));
        }
        const Color color = lesson ? MenuParts::ColorOf(lesson->Difficulty) : kRed;
        map._arrayOfElements.push_back(
            RectTransform::Of(AddLevelButton(content, levels[index]->Number(), PlaceOnRoad(index), color, beat)));
    }
    return map;
}

void BuildLevelSelect(Scene& scene) {
    Dialogs::AddDialogManager(scene);
    MenuParts::AddBackFunction<TarnhillLevelSelectBackButtonFunction>(scene, "Menu");
    SceneObject& canvas = AddCanvas(scene);
    GridScroller& map = AddLevelMap(canvas, GameMode::Tarnhill);
    // Sits on the map's own object, from which it requires the `GridScroller`.
    map.Owner().Add<ShowChosenDifficulty>();
    AddBullets(canvas, map);
    AddVehicleOffer(canvas, Bottom(440, 108, 300, 66));
    MenuParts::AddBalances(MenuParts::AddTitleBarWithBack(canvas, "Menu.Lessons").trailing);
}

}  // namespace tarnhill
