// Ramps and raised roadways.

#include "content/city/scenery/Colours.h"
#include "content/levels/Features.h"
#include "content/levels/obstacles/ObstacleCourse.h"

namespace tarnhill::Features {
namespace {

using namespace City::Colours;

// The longest a section may be, in metres. LayDeck rounds the number of sections up and divides
// the line evenly, so 10 m gives seven pieces of about 1.43 m.
constexpr float kSection = 1.5f;
constexpr float kRailHeight = 0.55f, kRailWidth = 0.25f, kSlab = 0.45f;

/// A short piece of a deck, between two lines across it.
struct Section {
    Pose near, far;

    // `up` is vertical even on a slope, because LayDeck gives its poses a flattened heading.
    Vec3 Near(float right, float up = 0) const { return City::Within(near, {right, up, 0}).position; }
    Vec3 Far(float right, float up = 0) const { return City::Within(far, {right, up, 0}).position; }
    /// The faces of a profile of (right, up) points that runs from left to right over the top.
    void Sweep(MeshBuilder& mesh, const std::vector<Vec2>& profile) const {
        // The order of the points decides which way the strips face: left to right looks up, right
        // to left looks down. A profile of four points gives three strips.
        for (std::size_t i = 1; i < profile.size(); ++i) {
            const Vec2 a = profile[i - 1], b = profile[i];
            mesh.Quad(Near(a.x, a.y), Far(a.x, a.y), Far(b.x, b.y), Near(b.x, b.y));
        }
    }
};

// `x` is the middle of the rail. The drawing captures copies, so it doesn't depend on the caller's
// section, which lasts for one turn of the loop.
void AddRail(City::Scenery& scenery, const Section& section, float x, Color colour) {
    scenery.AddWallSolid(section.Near(x), section.Far(x), kRailWidth, 1);
    scenery.AddStructure(Bounds::FromCenter(section.Near(x), Vec3{4 * kSection}), [=](MeshBuilder& mesh, City::Detail) {
        const float left = x - kRailWidth / 2, right = x + kRailWidth / 2;
        section.Sweep(mesh.Paint(colour, 0.2f, 0.5f),
                      {{left, 0}, {left, kRailHeight}, {right, kRailHeight}, {right, 0}});
    });
}

void AddSlab(City::Scenery& scenery, const Section& section, float half, Color edge) {
    MeshBuilder floor;
    section.Sweep(floor, {{-half, 0}, {half, 0}});
    // The floor is the top face alone; the edges and the underside are only drawn.
    scenery.AddFloor(floor.Data());
    scenery.AddStructure(Bounds::FromCenter(section.Near(0), Vec3{2 * half + 4 * kSection}),
                         [=](MeshBuilder& mesh, City::Detail) {
                             section.Sweep(mesh.Paint(kRoad.Shaded(0.9f), 0, 0.3f), {{-half, 0}, {half, 0}});
                             // Runs from right to left below the deck, so that its faces look
                             // outwards and down.
                             section.Sweep(mesh.Paint(edge), {{half, 0}, {half, -kSlab}, {-half, -kSlab}, {-half, 0}});
                         });
}

/// Legs under a deck, unless the route runs beneath.
void AddTrestle(ObstacleCourse& obstacles, const Pose& top, float half) {
    constexpr float kLowest = 0.7f, kClearance = 2.6f;
    const Vec3 size{2 * half, top.position.y - kSlab, 0.4f};
    const Pose base{Flat(top.position), top.rotation};
    // With these numbers, a deck lower than 1.15 m gets no legs: 1.15 less the slab's 0.45 leaves
    // 0.7.
    if (size.y < kLowest || !obstacles.HasRoom(base, size - kUp * kLowest, kClearance)) return;
    obstacles.scenery.AddSolid(base, size - kUp * 0.3f);
    obstacles.scenery.Place(base, size, [size, x = half - 0.2f](MeshBuilder& mesh, City::Detail) {
        mesh.Paint(kSteel, 0, 0.2f).BothSides([&] {
            // The brace runs from one leg's foot to the other's head, and its mirror image
            // completes the cross.
            mesh.Block({x, 0, 0}, {0.35f, size.y, 0.35f}).Beam({x, 0.1f, 0}, {-x, size.y - 0.1f, 0}, Vec2{0.12f});
        });
    });
}

/// Closes a deck that ends in the air.
void AddBuffer(City::Scenery& scenery, const Pose& end, float half) {
    scenery.AddSolid(end, {2 * half, 1, kRailWidth});
    scenery.Place(end, {2 * half + 1, 1.5f, 1}, [half](MeshBuilder& mesh, City::Detail) {
        for (float y : {0.2f, 0.85f}) DrawHazardBar(mesh, {-half, y, 0}, {half, y, 0}, {kRailWidth, 0.35f});
        mesh.Paint(kIron).BothSides([&] { mesh.Block({half, 0, 0}, {0.35f, 1.2f, 0.35f}); });
    });
}

/// `drawnHalf` is the half width drawn for the school's car; the course's margin widens it for a larger one.
void LayDeck(ObstacleCourse& obstacles, const Polyline& line, float drawnHalf, Color colour) {
    constexpr int kSectionsPerTrestle = 4;
    constexpr float kLift = 0.02f, kTolerance = 0.2f;
    // With a width of 4 and no margin this is 2: the rails fill 2 to 2.25 on either side, and the
    // slab reaches 2.25 to carry them.
    const float half = drawnHalf + obstacles.margin;
    const int count = static_cast<int>(std::ceil(line.Length() / kSection));
    const auto across = [&](int index) {
        const float along = line.Length() * index / count;
        // The heading comes from points half a metre either side, which evens out bends.
        // Neighbouring sections share the pose between them, so the deck has no gaps.
        const Vec3 direction = Normalized(Flat(line.PointAt(along + 0.5f) - line.PointAt(along - 0.5f)));
        return Pose{line.PointAt(along) + kUp * kLift, LookRotation(direction)};
    };
    for (int index = 0; index < count; ++index) {
        const Section section{across(index), across(index + 1)};
        AddSlab(obstacles.scenery, section, half + kRailWidth, colour.Shaded(0.8f));
        if (index % kSectionsPerTrestle == 0) AddTrestle(obstacles, section.near, half);
        for (float x : {-half - kRailWidth / 2, half + kRailWidth / 2}) {
            const Pose middle{(section.Near(x) + section.Far(x)) / 2.f, section.near.rotation};
            // Measured against the drawn width less a tolerance, so that the rail's own stretch of
            // route doesn't rule it out, while another stretch that crosses here does. Such a
            // section keeps its slab and loses only that rail.
            if (!obstacles.HasRoom(middle, {kRailWidth, kRailHeight, 0.2f}, drawnHalf - kTolerance)) continue;
            AddRail(obstacles.scenery, section, x, index % 2 ? kTrim : colour);
            obstacles.Reserve(middle, {kRailWidth, kRailHeight, kSection});
        }
    }
    // A deck that comes back down to a metre or less stays open at its end, so that the car can
    // drive off.
    if (line.Points().back().y > 1) AddBuffer(obstacles.scenery, across(count), half);
}

/// A railed roadway under a part of the route that leaves the ground. Where the route doubles back, the rails leave
/// the way open.
void Deck(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "width", "colour", "from", "to"});
    // Each line gets a deck of its own, with its own trestles and, if it ends high, its own
    // buffer.
    for (const Polyline& line : RouteSpan::Read(course, feature).Lines(course)) {
        LayDeck(ObstacleCourse::Of(course), line, feature["width"].Float() / 2, feature.Colour("colour", kRed));
    }
}

}  // namespace

void RegisterDecks() { Register({{"deck", Deck}}); }

}  // namespace tarnhill::Features
