/*
 * Lays out a straight test strip along z: the car starts at the origin, with a gate at 25 m,
 * crates to one side at 35 m and a wall at 60 m. DriveReport sits on the car's object and writes
 * the name of what the car left or hit to a label. The same canvas holds the driving controls and
 * a popup with sample widgets, which Build adds last.
 */
#include "content/proving/ProvingGround.h"

#include "content/lighting/LightingPresets.h"
#include "content/proving/TestCar.h"
#include "content/theme/Controls.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

using namespace Theme;

constexpr float kGateDistance = 25;
constexpr float kWallDistance = 60;
constexpr float kStripWidth = 30;

/// Shows what the car on its object has last driven through or into.
class DriveReport : public Component {
public:
    Ref<Text> label;

private:
    // Reported on exit, so the text changes once the car is out of the volume. Object names go
    // straight into the sentence, so renaming an object changes what is shown.
    void OnTriggerExit(Collider& other) override { label->text = "Drove through the " + other.Owner().name; }
    void OnCollisionEnter(const Collision& hit) override { label->text = "Hit the " + hit.Other().name; }
};

void AddGround(Scene& scene) {
    MeshBuilder mesh;
    // The grass is drawn 0.05 below the road and the dashes 0.01 above it, so that no two surfaces
    // fight for the same depth.
    mesh.Paint(Color::Hex(0x6DAF52)).Panel({0, -0.05f, 0}, {900, 900}, kUp);
    mesh.Paint(Color::Hex(0x5A5F69)).Panel({0, 0, 15}, {kStripWidth, 100}, kUp);
    // Dashes 3 m long with 3 m gaps, the first centred on -30 and the last on 54.
    for (float z = -30; z < kWallDistance; z += 6) mesh.Paint(kWhite).Panel({0, 0.01f, z}, {0.15f, 3}, kUp);
    SceneObject& ground = scene.Add("ground");
    ground.tag = Tags::kStreet;
    ground.Add<MeshRenderer>(mesh.Build()).castShadows = false;
    ground.Add<PlaneCollider>();
}

void AddGate(Scene& scene) {
    MeshBuilder mesh;
    // The posts' inner faces stand 4 m to either side, which matches the 8 m wide trigger below.
    mesh.Paint(kAmber).BothSides([&] { mesh.Block({4.2f, 0, 0}, {0.4f, 5, 0.4f}); }).Box({0, 5, 0}, {9.2f, 0.6f, 0.5f});
    SceneObject& gate = scene.Add("gate", kForward * kGateDistance);
    gate.layer = Layers::kRuleTriggers;
    gate.Add<MeshRenderer>(mesh.Build());
    AddTriggerBox(gate, {8, 5, 1}, {0, 2.5f, 0});
}

// `base` is the middle of the underside: a wall 2.5 m high gets its centre at 1.25 m. The block
// stays put unless the caller adds a Rigidbody, as AddObstacles does for the crates.
SceneObject& AddBlock(Scene& scene, std::string name, Vec3 base, Vec3 size, Color color) {
    SceneObject& block = scene.Add(std::move(name), base + kUp * size.y / 2.f);
    block.layer = Layers::kGround;
    block.Add<MeshRenderer>(MeshBuilder().Paint(color).BevelledBox({}, size, 0.04f).Build());
    block.Add<BoxCollider>(size);
    return block;
}

void AddObstacles(Scene& scene) {
    AddBlock(scene, "wall", kForward * kWallDistance, {kStripWidth, 2.5f, 1}, Color::Hex(0xB5654A));
    // Two crates stand 0.1 m apart, and the third rests across both.
    for (Vec3 base : {Vec3{7, 0, 35}, {8.1f, 0, 35}, {7.5f, 1, 35}}) {
        AddBlock(scene, "crate", base, Vec3{1}, Color::Hex(0xD9A55B)).Add<Rigidbody>().mass = 20;
    }
}

void AddReport(SceneObject& screen, VehicleControl& car) {
    car.Owner().Add<DriveReport>().label =
        AddLabel(screen, "Report", Literal("Drive through the gate"), Top(0, kMargin, 600, 60), kHeading.Outlined());
}

void AddWidgets(SceneObject& screen) {
    // Made before the popup, because the popup's close action has to hide it. The callbacks hold
    // copies of the Ref, since they run after this function has returned.
    const Ref<SceneObject> holder = AddGroup(screen, "Widget holder");
    const Popup popup =
        AddPopup(*holder, "Popup", Literal("Widgets"), {900, 560}, [holder] { holder->SetActive(false); });
    holder->SetActive(false);
    AddButton(
        screen, "Widgets", Literal("Widgets"), TopRight(kMargin, kMargin, 220, 70),
        [holder] { holder->SetActive(true); }, kBlue)
        .Owner()
        .SetSiblingIndex(0);

    SceneObject& panel = popup.panel;
    AddToggle(panel, "Toggle", TopLeft(40, 110, 96, 52), true);
    AddSlider(panel, "Slider", TopLeft(170, 112, 270, 48), 0.6f);
    AddSegments(panel, "Segments", TopLeft(40, 190, 400, 64), {{"One", Literal("One")}, {"Two", Literal("Two")}});
    AddDropdown(panel, "Dropdown", TopLeft(40, 280, 400, 60), {"Day", "Dusk", "Night"});
    AddInputField(panel, "Input", Literal("Type here"), TopLeft(40, 365, 400, 60));
    AddButton(panel, "Primary", Literal("Primary"), BottomLeft(40, 30, 190, 70));
    AddSecondaryButton(panel, "Secondary", Literal("Second"), BottomLeft(250, 30, 190, 70));
    AddCurrencyPill(panel, "Coins", Art::kCoin, TopRight(40, 112, 150, 48)).text = "250";
    AddStars(panel, "Stars", TopRight(220, 108, 190, 56), 2);
    AddProgressBar(panel, "Progress", TopRight(40, 205, 370, 32)).fillAmount = 0.4f;
    ScrollRect& list = AddScrollList(panel, "List", BottomRight(40, 30, 370, 250), Direction::Vertical);
    // The rows mix Cyrillic with accented Latin letters, so a font that lacks some of them shows
    // it here.
    for (const char* row : {"Latin", "Кириллица", "Ünlü", "Señal", "Straße", "Créneau"}) {
        AddLabel(list.content->Owner(), "Row", Literal(row), Sized(300, 44));
    }
}

void Build(Scene& scene) {
    scene.Add("Lighting").Add<SceneLighting>(LightingPresets::Day());
    AddGround(scene);
    AddGate(scene);
    AddObstacles(scene);
    SceneObject& screen = AddCanvas(scene);
    AddReport(screen, AddTestCar(scene, screen));
    AddWidgets(screen);
}

}  // namespace

void RegisterProvingGround() { Scenes::Register("ProvingGround", Build); }

}  // namespace tarnhill
