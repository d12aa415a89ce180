/*
 * Builds the choice between two pairs of instructors, both as a panel for other screens and as a
 * scene with a heading and a Next button. `RegisterInstructors` must run before a panel is built,
 * because the panel loads its groups from `Resources`. The two cards are segments under one
 * `SegmentedControl`, and `InstructorScreen` receives the control and the animators of both cards.
 */
#include "content/menus/InstructorChoice.h"

#include "content/menus/MenuParts.h"
#include "content/menus/MenuScenes.h"
#include "content/theme/Controls.h"
#include "content/theme/Motion.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "game/level/hud/LoadInstructorImage.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using namespace Theme;

// The name is lowered to make the path: "Maya" loads "instructors/maya_happy" and
// "instructors/maya_stern".
Instructor InstructorNamed(const std::string& name) {
    const std::string pictures = "instructors/" + ToLower(name);
    return {name, Sprite::Load(pictures + "_happy"), Sprite::Load(pictures + "_stern")};
}

// The order matters: the first group becomes the left card and the second the right one.
// `AddInstructorChoice` reads both without checking the count, so there must be at least two.
std::shared_ptr<InstructorData> MakeInstructors() {
    return std::make_shared<InstructorData>(InstructorData{{
        {"Maya & Rosa", {InstructorNamed("Maya"), InstructorNamed("Rosa")}},
        {"Walter & Dev", {InstructorNamed("Walter"), InstructorNamed("Dev")}},
    }});
}

/// The chosen pair gives a little hop.
AnimatorControllerPtr MakeGreeting() {
    auto controller = std::make_shared<AnimatorController>();
    // Stretches the height along half a sine wave. With 0.08 it goes from 1 to 1.08 at mid-phase
    // and back to 1, so the hop begins and ends at rest.
    const auto hop = [](float height) {
        return [height](SceneObject& root, float phase) {
            root.SetLocalScale({1, 1 + height * std::sin(phase * kPi), 1});
        };
    };
    // A hop of height 0 sets the scale to 1, which also restores a pair whose hop was cut short.
    controller->AddState("Normal", {.length = 0.1f, .pose = hop(0)});
    controller->AddState("Pressed", {.length = 0.3f, .pose = hop(0.08f)});
    controller->OnTrigger("Normal", "Normal");
    controller->OnTrigger("Pressed", "Pressed");
    return controller;
}

// Returns the animator of the pair, not of the card, so the hop moves the pictures while the panel
// and the names stay still.
Animator& AddGroupCard(SceneObject& parent, std::string name, const InstructorGroup& group, const Place& place,
                       Color color) {
    constexpr float kNamePlate = 76;
    SceneObject& card = AddGroup(parent, std::move(name), place);
    Segment& segment = MakeSegment(card);
    // Reaches 9 units past the card and is added before the panel, so it shows as a rim around it.
    segment.selectedLook = AddShape(card, "Chosen", Fill(-9), kAmber, kPanelRadius + 8).Owner();
    SceneObject& panel = AddPanel(card, "Card", Fill());
    AddShape(panel, "Sky", Fill(10, kNamePlate, 10, 10), kWhite, 18).gradient =
        Gradient{color, Lerp(color, kWhite, 0.7f)};

    // Keeps the pictures square and inside the card. A card of 480 by 380 gives the smaller of
    // 268.8 and 280, so 268.8.
    const float side = std::min(place.size.x * 0.56f, place.size.y - kNamePlate - 24);
    // The group has no height, so stretching it leaves the line on which the pictures stand where
    // it is.
    SceneObject& pair = AddGroup(panel, "Pair", Bottom(0, kNamePlate, place.size.x, 0));
    // The sign flips after each picture, which puts the first left of the middle and the second
    // right of it.
    float x = -side * 0.36f;
    for (const Instructor& instructor : group._Instructors) {
        AddPicture(pair, instructor.Name, "", Bottom(x, 0, side, side)).sprite = instructor.Happy;
        x = -x;
    }
    AddLabel(panel, "Names", Literal(group.GroupName), BottomBand(8, kNamePlate - 14, 20), kHeading);
    auto& animator = pair.Add<Animator>(MakeGreeting());
    animator.useRealTime = true;
    return animator;
}

/// A player who has chosen before may keep that choice, which changes no segment.
class OfferNextButton : public Component {
    // A negative group means that nothing is chosen yet, so this looks again on the next frame.
    // Once there is a choice it calls `SetNextButton` a single time and switches itself off.
    void OnFrame() override {
        if (QelGameConstants::SelectedInstructorGroup < 0) return;
        Owner().Require<InstructorScreen>().SetNextButton();
        SetEnabled(false);
    }
};

}  // namespace

void RegisterInstructors() { Resources::Register<InstructorData>(InstructorData::kResource, MakeInstructors); }

InstructorScreen& AddInstructorChoice(SceneObject& parent, const Place& place) {
    constexpr float kGap = 44;
    const std::vector<InstructorGroup>& groups =
        Resources::Load<InstructorData>(InstructorData::kResource)->_InstructorGroups;
    // A place 1004 wide gives two cards of 480 with the gap of 44 between them.
    const Vec2 card{(place.size.x - kGap) / 2, place.size.y};
    SceneObject& choice = AddGroup(parent, "InstructorChoice", place);
    auto& screen = choice.Add<InstructorScreen>();
    screen.InstructorSetZero =
        AddGroupCard(choice, "InstructorLeft", groups[0], Left(0, 0, card.x, card.y), Color::Hex(0xFFB45E));
    screen.InstructorSetOne =
        AddGroupCard(choice, "InstructorRight", groups[1], Right(0, 0, card.x, card.y), Color::Hex(0x5CB8FF));
    screen.InstructorControl = choice.Add<SegmentedControl>();
    return screen;
}

void BuildInstructorScene(Scene& scene) {
    MenuParts::AddBackFunction(scene);
    SceneObject& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::DimmedTown);
    MenuParts::AddTitleBarWithBack(canvas, Literal());
    AddLabel(canvas, "Heading", "Instructor.Title", Center(0, 252, 1000, 70), kDisplay.OfSize(50).Outlined());
    InstructorScreen& screen = AddInstructorChoice(canvas, Center(0, -4, 1004, 380));
    Button& next = AddButton(canvas, "Next", "Menu.Next", Center(0, -274, 340, 84),
                             Call(screen, &InstructorScreen::LoadNextScene));
    next.Owner().Add<Entrance>();
    BindKeys(next, {Key::Enter});
    screen.nextButton = next.Owner();
    // Has to sit on the same object as the `InstructorScreen`, which it requires from its owner.
    screen.Owner().Add<OfferNextButton>();
}

}  // namespace tarnhill
