/*
 * Handles one car's paint, sounds, camera views and gauges. `OnStart` finds the driving model and
 * the main camera, which later methods need, and applies the saved paint. `OnCamPosSet` leads to
 * `ChangeCamera`, which moves the main camera between the chase view and mounts on the car and
 * shows or hides the outside parts and the cabin to match. Saved values use keys that contain
 * `carName`, so renaming a car loses them.
 */
#include "game/vehicle/Cars.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/AudioManager.h"
#include "game/state/QelGameConstants.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "game/vehicle/DrivingLevel.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/camera/CarCameras.h"
#include "game/vehicle/effects/Skidmarks.h"

namespace tarnhill {
namespace {

// Counted from 0, so this is the fifth material, and a car needs at least five for it to be
// painted.
constexpr std::size_t kAccentMaterial = 4;
constexpr float kChaseNearClip = 0.8f, kDashboardNearClip = 0.1f, kBonnetNearClip = 0.4f;
constexpr float kTickInterval = 0.5f;
constexpr float kDialSweep = -220;

void Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(MeshRenderer* part, bool shown) { Show(part ? &part->Owner() : nullptr, shown); }

void TurnNeedle(SceneObject& needle, float angle) {
    needle.SetLocalEulerAngles({needle.LocalEulerAngles().x, 0, angle});
}

void ReportView(const char* label) {
    QelFirebaseHelper::LogFireBaseEvent("screen_button_tap", "ingame_screen", std::string(label), false);
}

}  // namespace

void Cars::OnCreate() {
    instance = this;
    OnCamPosSet.Subscribe(this, [this] { ChangeCamera(); });
}

void Cars::OnStart() {
    myCar = Sibling<VehicleControl>();
    currentCamPos = allCamPos::normal;
    if (unlockedByDefualt) SetIsCarUnlocked(true);
    // Zeroes the mount's sideways offset from its parent; the other two coordinates stay.
    if (interiorPoint2) interiorPoint2->SetLocalPosition(interiorPoint2->LocalPosition() * Vec3{0, 1, 1});
    ApplyStoredPaint();
    Show(interior, false);
    MainCam = Camera::Main();
    if (MainCam) cam = MainCam->Sibling<CarCameras>();
    // Outside a driving level no sources are made, so the sound methods have to check for them.
    if (DrivingLevel::current) CreateSounds();
    EnableSkidmarks();
}

bool Cars::StoredFlag(const char* suffix) const { return *KeyedSetting<bool>(carName + suffix, false); }

void Cars::StoreFlag(const char* suffix, bool value) { KeyedSetting<bool>(carName + suffix, false).Set(value); }

// A car that costs nothing is unlocked whatever is stored.
bool Cars::isCarUnlocked() const { return carUnlockCost == 0 || StoredFlag("unlocked"); }

void Cars::SetIsCarUnlocked(bool unlocked) { StoreFlag("unlocked", unlocked); }

Color Cars::currentColor() const { return QelGameConstants::GetSaveColor(carName + "currentColor"); }

void Cars::SetCurrentColor(Color color) {
    QelGameConstants::SaveColor(carName + "currentColor", color);
    Prefs::Save();
}

void Cars::SwitchColor(Color color) {
    if (isConceptCar) return;
    Log::Debug("New Car Color");
    if (body) body->materials.at(myMaterialNumInOrder)->color = color;
    SetCurrentColor(color);
}

void Cars::ApplyStoredPaint() {
    if (isPinkVorra && QelGameConstants::PinkVorraAfterSlider) Log::Debug("pink vorra");
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData;
    if (!catalogue) return;
    const _DynamicCarProperties* found = catalogue->FindCar(carName);
    // A car missing from the catalogue gets default values; their `ALL_COLOR` lets a saved colour
    // still be applied.
    const _DynamicCarProperties entry = found ? *found : _DynamicCarProperties{};
    if (entry._ColorOption == VehicleColorTypes::NO_COLOR) return;

    if (QelGameConstants::Last_Current_Index < std::ssize(catalogue->SortedDynamicCars) &&
        myMaterials.size() > kAccentMaterial) {
        myMaterials[kAccentMaterial]->color = {Prefs::GetFloat("ColorCodeOf5thMat_red_" + carName),
                                               Prefs::GetFloat("ColorCodeOf5thMat_green_" + carName),
                                               Prefs::GetFloat("ColorCodeOf5thMat_blue_" + carName), 0};
    }
    // `SwitchColor` also saves, so the catalogue's first colour becomes the car's saved colour on
    // first use, and later changes to the catalogue don't repaint it.
    if (body)
        SwitchColor(QelGameConstants::CheckColor(carName + "currentColor") ? currentColor() : entry._PalleteColor_1);
}

void Cars::CreateSounds() {
    honk = Owner().Add<AudioSource>();
    blinkerAudio = Owner().Add<AudioSource>();
    if (const AudioManager* audio = AudioManager::instance) {
        honk->clip = audio->honkAudio;
        honk->output = blinkerAudio->output = audio->_audioMaster->FindGroup("Master/SFX");
    }
}

void Cars::EnableSkidmarks() {
    if (!SkidMarksTemplate) return;
    auto& drawer = Instantiate(SkidMarksTemplate).Require<Skidmarks>();
    drawer.markWidth = SkidMarkWidth;
    drawer.SetWheels(Owner().GetAllInChildren<WheelCollider>());
}

void Cars::Honk() {
    if (!honk || !AudioManager::instance) return;
    honk->clip = AudioManager::instance->honkAudio;
    honk->PlayOneShot(honk->clip);
}

void Cars::PlayBlinkerAudio() {
    if (blinkerAudio && AudioManager::instance) blinkerAudio->PlayOneShot(AudioManager::instance->blipAudio);
}

void Cars::StartBlinker() {
    if (blinkerAudio && AudioManager::instance) blinkerAudio->clip = AudioManager::instance->blipAudio;
    Every(kTickInterval, kTickInterval, [this] { PlayBlinkerAudio(); });
}

// Names no particular timer, so one added to this component for another purpose would stop with
// the blinker.
void Cars::StopBlinker() { CancelTimers(); }

void Cars::ChangeCamera() {
    const DrivingLevel* level = DrivingLevel::current;
    // Other cars may get the event too; only the driven one may take the camera.
    if (!level || !myCar || level->DrivenCar() != myCar.Get() || !MainCam) return;
    // The chase view's distance is the starting point; `MountCamera` replaces it with a shorter
    // one, so that close parts of the car aren't clipped.
    MainCam->nearClip = kChaseNearClip;
    if (currentCamPos == allCamPos::interior) {
        if (!interiorPoint) return;
        ReportView("camera_dash_view");
        MountCamera(*interiorPoint, kDashboardNearClip);
        // Logos and lamps are shown again only by the chase view, so going from dashboard to
        // bonnet leaves both hidden.
        ShowLogos(false);
    } else if (currentCamPos == allCamPos::bonet) {
        if (!interiorPoint2) return;
        ReportView("camera_bonet_view");
        MountCamera(*interiorPoint2, kBonnetNearClip);
        ShowIndicatorLamps(false);
    } else {
        ReportView("camera_third_person_view");
        // Placed beside the car instead of under a mount, so the camera no longer rides along
        // rigidly.
        MainCam->Owner().SetParent(Owner().Parent());
        if (cam) cam->overrideCam = false;
        ShowOutside(true);
        ShowLogos(true);
        ShowIndicatorLamps(true);
    }
}

void Cars::MountCamera(SceneObject& mount, float nearClip) {
    MainCam->Owner().SetParent(&mount);
    MainCam->Owner().SetPose(mount.GetPose());
    MainCam->nearClip = nearClip;
    if (cam) cam->overrideCam = true;
    ShowOutside(false);
}

void Cars::ShowOutside(bool shown) {
    // Only the renderer goes off, so the body's object itself stays active.
    if (body) body->SetEnabled(shown);
    for (MeshRenderer* part : {leftDoor, rightDoor, flag}) Show(part, shown);
    for (SceneObject* object : ToHide) Show(object, shown);
    Show(character, shown);
    Show(interior, !shown);
}

void Cars::ShowLogos(bool shown) {
    Show(qelLogo_1, shown);
    Show(qelLogo_2, shown);
}

void Cars::ShowIndicatorLamps(bool shown) {
    // Switches the parent of the first left lamp, and with it everything else below that parent.
    if (!myCar->leftBlinker.empty()) Show(myCar->leftBlinker.front()->Parent(), shown);
}

void Cars::UpdateGuages() {
    constexpr float kFullScaleSpeed = 80, kFullScaleRpm = 2000, kIdleAngle = -10;
    const DrivingLevel* level = DrivingLevel::current;
    if (!level || !level->HasHud() || !speedometer || !tacometer || !myCar) return;
    // A speed of 40 gives 40 * -220 / 80 = -110. Anything past 80 stops at -220, and negative
    // speeds rest at 0.
    TurnNeedle(*speedometer, Clamp(myCar->speed * kDialSweep / kFullScaleSpeed, kDialSweep, 0));
    // A running engine never reads nearer to zero than -10 degrees, reached at about 91 rpm; 0 is
    // kept for a stopped one.
    const float revs = Clamp(myCar->motorRPM * kDialSweep / kFullScaleRpm, kDialSweep, kIdleAngle);
    TurnNeedle(*tacometer, level->IsEngineStarted() ? revs : 0);
}

void CarsRandomColorSwitch::RandomizeCarColor() {
    // Not saved, unlike a colour set through `SwitchColor`.
    if (body && !colorList.empty()) body->materials.at(myMaterialNumber)->color = Random().Pick(colorList);
}

}  // namespace tarnhill
