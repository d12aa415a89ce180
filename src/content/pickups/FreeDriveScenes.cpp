/*
 * Builds two scenes in code. The star scene strews trigger points tagged as stars along the open
 * ways of the road network, and puts a volume on a carrier whose spawner gets BuildStar as the
 * recipe for a star. It also holds the label that flashes when the coin trigger fires. The offers
 * scene is one canvas with two popups, whose buttons call a shared EarnFreeStars component.
 */
#include "content/pickups/FreeDriveScenes.h"

#include "content/city/RoadNetwork.h"
#include "content/pickups/PickupModels.h"
#include "content/sounds/Sounds.h"
#include "content/theme/Theme.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/level/pickups/EarnFreeStars.h"
#include "game/level/pickups/Stars.h"

namespace tarnhill {
namespace {

using namespace Theme;

constexpr float kPointSpacing = 26;
constexpr float kHoverHeight = 1.2f;

// The model and the trigger are separate children: AddPickupModel puts the one on the effects
// layer, while "Pickup" needs the rule layer for its box.
void BuildStar(SceneObject& root) {
    auto& star = root.Add<StarObj>();
    star.starSpawnHeightFromGround = kHoverHeight;
    star.myStar = AddPickupModel(root, PickupLook::Star);
    SceneObject& pickup = root.AddChild("Pickup");
    pickup.layer = Layers::kRuleTriggers;
    AddTriggerBox(pickup, Vec3{2.2f});
    pickup.Add<StarPickup>();
}

void AddStarPoints(SceneObject& parent) {
    parent.layer = Layers::kStarPoints;
    for (const City::Road& road : City::Roads().roads) {
        for (const City::Way& way : road.ways) {
            // The first point lies half a spacing in, and none lies within the last 10 m. A way 80
            // m long gets points at 13, 39 and 65; one of 23 m or less gets none.
            for (float along = kPointSpacing / 2; way.IsOpen() && along < way.Length() - 10; along += kPointSpacing) {
                SceneObject& point =
                    parent.AddChild("Point", way.LanePose(along).position + kUp * (kHoverHeight + 0.1f));
                point.tag = Tags::kStar;
                AddTriggerBox(point, Vec3{1});
            }
        }
    }
}

/// The carrier's right axis is the car's forward one, so the volume covers the road ahead.
void AddSpawner(SceneObject& carrier) {
    carrier.layer = Layers::kStarPoints;
    SceneObject& volume = carrier.AddChild("Spawner", {62, 0, 0});
    // Centred 62 m ahead and 70 m long, the box reaches from 27 m to 97 m in front of the carrier.
    AddTriggerBox(volume, {70, 20, 12});
    AddKinematicBody(carrier);
    volume.Add<StarSpawner>().starToSpawn = {"Star", BuildStar};
}

void AddCoinFlash(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "Coin Flash");
    Text& text = AddLabel(canvas, "Amount", Literal(), Center(0, 110, 460, 80), kDisplay.Outlined(kAmber));
    // Phase runs from 0 to 1. The label is at full size after a sixth of it and swells slightly
    // from then on, stays opaque up to 0.7, is half faded at 0.85 and is switched off at 1.
    const auto rise = [](SceneObject& label, float phase) {
        Text& shown = label.Require<Text>();
        shown.SetEnabled(phase < 1);
        shown.color.a = InverseLerp(1, 0.7f, phase);
        label.SetLocalScale(Vec3{SmoothStep(0.4f, 1, phase * 6) + 0.15f * phase});
    };
    const auto states = std::make_shared<AnimatorController>();
    states->AddState("Hidden");
    states->AddState("Flash",
                     {1.3f, false, rise, {{0, [](SceneObject&) { AudioSource::PlayDetached(Sounds::Star()); }}}});
    states->OnTrigger("FreeDriveCoinTake", "Flash");
    auto& flash = canvas.Add<FreeDriveCoin>();
    flash.myText = text;
    flash.myAnimator = text.Owner().Add<Animator>(states);
}

void BuildStarSpawn(Scene& scene) {
    AddStarPoints(scene.Add("Star Points"));
    AddSpawner(scene.Add("Star Carrier"));
    AddCoinFlash(scene);
}

void BuildOffers(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "Offers", kOrderOverlay);
    auto& offers = canvas.Add<EarnFreeStars>();
    SceneObject& panel =
        AddPopup(canvas, "Choice", "Offers.Title", {620, 440}, Call(offers, &EarnFreeStars::CloseOffers)).panel;
    AddPicture(panel, "Star", Art::kStar, Top(0, kPopupHeader + 16, 120, 120));
    AddButton(panel, "Watch", "Offers.Watch", Bottom(0, 120, 440, kButtonHeight), Call(offers, &EarnFreeStars::ShowAd),
              kGreen, "ondemand_video");
    AddSecondaryButton(panel, "MoreOffers", "Offers.More", Bottom(0, 28, 440, kButtonHeight),
                       Call(offers, &EarnFreeStars::ShowOffers));

    const Popup thanks =
        AddPopup(canvas, "ThankYou", "Offers.Thanks", {560, 260}, Call(offers, &EarnFreeStars::CloseThankYouPopUp));
    offers.starsText = AddLabel(thanks.panel, "Stars", Literal(), Fill(24, 24, 24, kPopupHeader), kHeading);
    offers.congratsPopUp = thanks.root;
    // The component reaches this popup through `congratsPopUp`, so it can start hidden; the choice
    // popup is left active.
    thanks.root.SetActive(false);
}

}  // namespace

void RegisterFreeDriveScenes() {
    Scenes::Register("StarSpawn", BuildStarSpawn);
    Scenes::Register("Offers", BuildOffers);
}

}  // namespace tarnhill
