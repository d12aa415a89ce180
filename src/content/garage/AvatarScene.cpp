/*
 * Builds the screen where the player picks one of two avatars. Two cards act as the segments of
 * one control, and AvatarScreen receives their animators, their portrait stages and the Next
 * button. A change of segment makes the screen refresh that button, and pressing it, or Enter,
 * calls LoadNextScene.
 */
#include "content/garage/GarageParts.h"
#include "content/garage/GarageScenes.h"
#include "content/garage/Portrait.h"
#include "content/menus/MenuParts.h"
#include "content/theme/Controls.h"
#include "content/theme/Motion.h"
#include "engine/animation/Animator.h"
#include "game/garage/avatars/AvatarScreen.h"

namespace tarnhill {
namespace {

using namespace Theme;

constexpr Vec2 kCardSize{340, 410};

/// The chosen card's figure comes forward.
AnimatorControllerPtr MakeStepForward() {
    // Pressed grows the figure from 1 to 1.06 in 0.2 seconds. Normal runs from 1 to 1, so a figure
    // that was enlarged goes back at once instead of shrinking gradually.
    auto controller = std::make_shared<AnimatorController>();
    const auto growTo = [](float size) {
        return [size](SceneObject& root, float phase) { root.SetLocalScale(Vec3{SmoothStep(1, size, phase)}); };
    };
    controller->AddState("Normal", {.length = 0.1f, .pose = growTo(1)});
    controller->AddState("Pressed", {.length = 0.2f, .pose = growTo(1.06f)});
    controller->OnTrigger("Normal", "Normal");
    controller->OnTrigger("Pressed", "Pressed");
    return controller;
}

/// Returns the card's animator, and its stage in `stage`.
Animator& AddChoice(SceneObject& row, std::string name, Color color, Ref<SceneObject>& stage) {
    SceneObject& card = AddGroup(row, std::move(name), Sized(kCardSize.x, kCardSize.y));
    // The frame reaches 9 beyond the card on every side and is added before the panel, so just its
    // amber rim shows.
    MakeSegment(card).selectedLook = AddShape(card, "Chosen", Fill(-9), kAmber, kPanelRadius + 8).Owner();
    SceneObject& panel = GarageParts::AddSkyCard(card, "Card", Fill(), color, 10);
    // The animator scales this group, so the portrait grows while the card around it keeps its
    // size.
    SceneObject& figure = AddGroup(panel, "Figure");
    stage = AddPortrait(figure, Sized(kCardSize.x - 40, kCardSize.y - 30), kFigureFraming);
    AddPlinth(*stage, 0.55f, color.Shaded(0.8f));
    return figure.Add<Animator>(MakeStepForward());
}

}  // namespace

void BuildAvatarScene(Scene& scene) {
    MenuParts::AddBackFunction(scene, "Menu");
    AddPortraitLighting(scene);
    SceneObject& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::DimmedTown);
    AddLabel(canvas, "Heading", "Avatar.Choose", Center(0, 262, 1000, 70), kDisplay.OfSize(50).Outlined());

    SceneObject& row = AddRow(canvas, "AvatarChoice", Center(0, 0, 800, kCardSize.y), 44);
    // Has to exist before the cards, because AddChoice writes each stage straight into its
    // selectButtons.
    auto& screen = row.Add<AvatarScreen>();
    screen.avatarRotation = kFacingViewer;
    screen.LeftAvatarButton = AddChoice(row, "AvatarLeft", Color::Hex(0xFFB45E), screen.selectButtons[0]);
    screen.RightAvatarButton = AddChoice(row, "AvatarRight", Color::Hex(0x5CB8FF), screen.selectButtons[1]);
    // Added once both segments are in the row.
    screen.AvatarControl = row.Add<SegmentedControl>();

    Button& next =
        AddButton(canvas, "Next", "Menu.Next", Center(0, -280, 340, 84), Call(screen, &AvatarScreen::LoadNextScene));
    next.Owner().Add<Entrance>();
    BindKeys(next, {Key::Enter});
    screen.nextButton = next.Owner();
    // The screen clears the control's listeners when it is created.
    screen.After(0, [&screen] {
        // The index is ignored, since either choice calls for the same refresh.
        screen.AvatarControl->onValueChanged.Subscribe(&screen, [&screen](int) { screen.SetNextButton(); });
    });
}

}  // namespace tarnhill
