/*
 * Builds the catalogue's cars from their source descriptions and measures the finished meshes,
 * lamps and views instead of comparing them with stored results. One test draws each interior and
 * reads pixels back, and another damages a good description piece by piece. The last test covers
 * the simple traffic cars, which have a model of their own. The fixture reads the car names from
 * the catalogue table, so a new entry is tested as soon as it is listed.
 */
#include "content/cars/CarModel.h"
#include "content/cars/SimpleCar.h"
#include "content/services/CarPackages.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

class CarModelTest : public EngineTest {
protected:
    static std::vector<std::string> CatalogueNames() {
        std::vector<std::string> names;
        const AssetField catalogue = Assets::ReadJson("tables/cars.json");
        for (const Json& entry : catalogue.Raw().Items()) {
            // Entries without a CarName are passed over and don't count towards the expected 38.
            if (entry.Has("CarName")) names.push_back(entry["CarName"].AsString());
        }
        return names;
    }

    static CarModel Build(const std::string& name) {
        return BuildCarModel(SceneObject::Create(name), ReadSourceCar(name, "model.json"));
    }

    /// The box around the lit glass of a lamp.
    static Bounds GlassOf(const SceneObject& lamp) {
        return lamp.GetInChildren<MeshRenderer>(Search::All)->WorldBounds();
    }
};

TEST_F(CarModelTest, EveryCatalogueCarHasPaintDoorsAndLampsInTheRightPlaces) {
    // The exact count also keeps the loop below from passing on an empty list.
    ASSERT_EQ(CatalogueNames().size(), 38u);
    for (const std::string& name : CatalogueNames()) {
        SCOPED_TRACE(name);
        const CarModel car = Build(name);
        EXPECT_FALSE(car.body->mesh->Data().slots[CarModel::kPaintSlot].empty());
        EXPECT_EQ(car.leftDoor->materials, car.body->materials) << "repainting the body must repaint the doors";
        // A car is built at the origin facing along positive z, with its left side at negative x.
        // The whole door must lie left of the centre line, so even its largest x is negative.
        EXPECT_LT(car.leftDoor->WorldBounds().max.x, 0);
        EXPECT_NEAR(car.body->WorldBounds().Size().z, car.bounds.Size().z, 0.5f);
        EXPECT_GT(GlassOf(*car.dippedBeam).Center().z, 1);
        EXPECT_LT(GlassOf(*car.brakeLamps[0]).Center().z, -1);
        EXPECT_LT(GlassOf(*car.reverseLamps[0]).Center().z, -1);
        // One renderer holds the glass of both left corners. Its box must therefore reach from
        // behind -1 to beyond 1 along the car, while staying left of the centre.
        const Bounds left = GlassOf(*car.leftIndicators[0]);
        EXPECT_TRUE(left.max.x < 0 && left.min.z < -1 && left.max.z > 1) << "indicators at both left corners";
    }
}

TEST_F(CarModelTest, EveryCarLeavesTheRoadAndTheLightsAheadInViewFromBothMounts) {
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.clear = Camera::Clear::Color;
    // Magenta marks the pixels where nothing was drawn, so finding it again means that the view
    // there is open.
    camera.backgroundColor = {1, 0, 1};
    camera.fieldOfView = 45;
    camera.nearClip = 0.1f;
    camera.shadows = false;
    for (const std::string& name : CatalogueNames()) {
        const CarModel car = Build(name);
        car.interior->SetActive(true);
        for (SceneObject* hidden : {&car.body->Owner(), &car.leftDoor->Owner(), &car.rightDoor->Owner(), car.driver})
            hidden->SetActive(false);
        for (const SceneObject* mount : {car.dashboardMount, car.bonnetMount}) {
            camera.Owner().SetPose(mount->GetPose());
            GetEngine().Draw();
            const Bitmap screen = Graphics::ReadScreen();
            for (Vec3 ahead : {Vec3{0, 0, 25}, Vec3{2, 4.5f, 25}}) {
                // The points lie 25 m ahead, one on the road and one 4.5 m up and 2 m to the
                // right. Adding the mount's own x keeps them ahead of the mount and not of the
                // car's middle.
                const Vec3 pixel = camera.WorldToScreenPoint(ahead + kRight * mount->Position().x);
                // Screen points count their height from the bottom and the bitmap's rows count
                // from the top, hence the subtraction.
                EXPECT_EQ(screen.At(pixel.x, screen.height - pixel.y), camera.backgroundColor)
                    << mount->Path() << " at height " << ahead.y;
            }
        }
        // All cars are built in the same place, so a finished one would block the next one's view.
        car.body->Owner().Root().SetActive(false);
    }
}

TEST_F(CarModelTest, AMalformedDescriptionIsNamedAndBuildsNothing) {
    const std::string good = Assets::Read("cars/Aldous_Meridian/model.json");
    // Each entry replaces one piece of text in the good description. If that text is no longer
    // there, nothing changes, the build succeeds and the test fails, so the entries must follow
    // the model's wording.
    const struct {
        std::string from, to, field;
    } faults[] = {
        {R"("radius": 0.33)", R"("radius": 1e30)", "radius"},
        {R"("spokes": 7)", R"("spokes": 2000000000)", "spokes"},
        {R"("axles": [1.42, -1.33])", R"("axles": [1.42])", "axles"},
        {R"("top": [[-2.325)", R"("top": [[2.3)", "top"},
        {R"("base": [-1.62)", R"("base": [-9)", "base"},
        {R"("finish": "headLamp")", R"("finish": "neon")", "finish"},
        {R"("seams")", R"("seems")", "seems"},
    };
    for (const auto& fault : faults) {
        SceneObject& root = SceneObject::Create("Car");
        try {
            BuildCarModel(root, AssetField::Parse(ReplaceAll(good, fault.from, fault.to), "package.json"));
            ADD_FAILURE() << "accepted " << fault.to;
        } catch (const AssetError& error) {
            EXPECT_TRUE(Contains(error.what(), "package.json") && Contains(error.what(), fault.field)) << error.what();
        }
        // A refused description must leave the root empty, with no half-built car under it.
        EXPECT_EQ(root.ChildCount(), 0);
    }
}

TEST_F(CarModelTest, SimpleCarsStayCheapAndParkWithTheirPaintAndTheirLampsOff) {
    constexpr Color kPaint{1, 0, 1};
    for (const std::string& file : Assets::List("traffic/cars")) {
        SCOPED_TRACE(file);
        const SimpleCar& car = SimpleCar::Get(ReplaceAll(file, ".json", ""));
        EXPECT_LT(car.mesh->Data().TriangleCount(), 700);
        MeshBuilder scenery;
        car.AppendParked(scenery, Mat4{1}, kPaint);
        const MeshData& parked = scenery.Data();
        // A single slot means that the whole parked car, paint and lamps included, can be drawn
        // with one material.
        EXPECT_EQ(parked.slots.size(), 1u);
        EXPECT_TRUE(std::ranges::any_of(parked.vertices, [&](const Vertex& vertex) { return vertex.color == kPaint; }));
        EXPECT_TRUE(std::ranges::none_of(parked.vertices, [](const Vertex& vertex) { return vertex.glow > 0; }));
    }
}

}  // namespace
}  // namespace tarnhill
