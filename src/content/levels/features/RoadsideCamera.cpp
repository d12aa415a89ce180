/*
 * Builds roadside cameras that take a picture of the road, and the dialog that shows it. Each lens
 * draws into a texture of its own and starts switched off. Opening the shutter switches it on and
 * records it as the latest, and the dialog takes its picture from that record when it is built.
 * The shutter must therefore be opened before the dialog is made, and a later picture by another
 * camera replaces the one on record.
 */
#include "content/levels/features/RoadsideCamera.h"

#include "content/dialogs/Dialogs.h"
#include "content/levels/features/Staging.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PerLaunch.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"

namespace tarnhill::Features {
namespace {

// The size of the texture and of the opening in the popup's frame, so the picture is shown without
// stretching.
constexpr Vec2 kPhotoSize{512, 288};

/// The camera that took the last picture, for the popup to show.
PerLaunch<Ref<Camera>> lastCamera;

}  // namespace

Camera& AddRoadsideCamera(Course& course, const Pose& foot, Vec3 target) {
    constexpr float kHeight = 3.9f;
    MeshBuilder mesh;
    mesh.Paint(Color::Hex(0x8D96A0), 0.3f).Cylinder({}, kUp * kHeight, 0.09f, 6);
    SceneObject& pole = AddSolidModel(course, "Roadside Camera", foot, mesh, {0.2f, kHeight, 0.2f});
    mesh.Paint(Color::Hex(0xF7C21A), 0.3f, 0.3f).BevelledBox({}, {0.9f, 0.85f, 1.1f}, 0.08f);
    mesh.Paint(Color::Hex(0x24262B), 1).Box({0, 0.47f, 0.1f}, {1, 0.08f, 1.4f});
    mesh.Cylinder({0.15f, 0, -0.62f}, {0.15f, 0, 0.7f}, 0.22f, 10);
    mesh.Paint(Color::Hex(0xFF3020), 0, 1).Cylinder({-0.26f, 0.2f, -0.58f}, {-0.26f, 0.2f, 0.58f}, 0.09f, 6);
    SceneObject& housing = AddModel(pole, "Housing", {kUp * (kHeight + 0.3f), {}}, mesh);
    // The whole housing is turned, and the lens is its child, so both point at the target.
    housing.LookAt(target);

    // Set ahead of the barrel, which ends at 0.7, so that the housing does not block the view.
    auto& camera = housing.AddChild("Lens", kForward * 0.8f).Add<Camera>();
    camera.fieldOfView = 42;
    camera.cullingMask = ~(MaskOf(Layers::kInterface) | MaskOf(Layers::kEffects));
    camera.targetTexture = Texture::RenderTarget(int(kPhotoSize.x), int(kPhotoSize.y));
    camera.SetEnabled(false);
    return camera;
}

void OpenShutter(Camera& lens) {
    lens.SetEnabled(true);
    *lastCamera = lens;
    AudioSource::PlayDetached(Sounds::CameraShutter());
}

void RegisterPhotoPopup(const std::string& name, const char* title, const char* button) {
    Dialogs::Register(name, [title, button](SceneObject& root) {
        using namespace Theme;
        const Dialogs::Parts parts = Dialogs::MakeFrame(root, title, {640, 570}, kRed);
        Image& frame = AddShape(parts.content, "Frame", Top(0, 0, kPhotoSize.x + 12, kPhotoSize.y + 12), kNavy, 14);
        auto& photo = AddGroup(frame.Owner(), "Photo", Fill(6)).Add<RawImage>();
        photo.cornerRadius = 9;
        // Before any picture has been taken the record is empty, and the frame stays without a
        // texture.
        if (*lastCamera) photo.texture = (*lastCamera)->targetTexture;
        AddLabel(parts.content, "ph_Text", Literal(), BottomBand(0, 44, 0), kHeading.In(kRed));
        Theme::BindKeys(Dialogs::AddAnswer(parts, "Continue", button, Vantrel::DialogResultType::Ok), {Key::Enter});
    });
}

}  // namespace tarnhill::Features
