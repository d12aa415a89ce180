/*
 * Fills the city's ground with buildings, planting and clutter, in order of how firmly each thing
 * is tied to its place. The town square, the towers and the billboards have set positions and
 * claim their ground first; then a Developer walks each way that has pavements and packs lots
 * along it, and last it sprinkles the gaps. The claims in plan.land keep these from overlapping,
 * which is why the order matters. Random streams have fixed seeds or seeds from the data, so an
 * added or removed draw changes what follows it in the same stream.
 */
#include "content/city/scenery/Buildings.h"
#include "content/city/scenery/Colours.h"
#include "content/city/scenery/Landmarks.h"
#include "content/city/scenery/Planning.h"
#include "content/city/scenery/Props.h"
#include "engine/core/Assets.h"

namespace tarnhill::City {
namespace {

/// The lots of a district, in metres.
struct LotRule {
    // The first two bound the random width that is aimed at; the width built may fall outside
    // them, as BuildAlong divides up the street evenly.
    float narrowest, widest, depth;
    float setback;  ///< From the pavement.
};

// Countryside falls to the default like industry, but BuildAlong builds nothing there, so for it
// the rule only affects the random draw.
LotRule RuleOf(District district) {
    switch (district) {
        case District::Centre:
            return {11, 17, 15, 1.9f};
        case District::Houses:
            return {20, 23, 22, 0};
        case District::Flats:
            return {24, 31, 19, 0.2f};
        default:
            return {24, 38, 21, 5};
    }
}

// Data gives places on the map as pairs; the second number becomes z, and the height is 0.
Vec3 OnGround(const AssetField& field) { return {field.Vector2().x, 0, field.Vector2().y}; }

/// A bed of grass in the paving.
void AddLawn(Scenery& scenery, const Pose& middle, Vec2 size) {
    // The kerb is a larger panel under the grass, showing 0.25 m on each side; beyond Near it
    // would be too thin to matter, so it is left out.
    scenery.Lay(middle, size, [size](MeshBuilder& mesh, Detail detail) {
        if (detail == Detail::Near) mesh.Slot(kPaving).Paint(Colours::kKerb).Panel({}, size + 0.5f, kUp);
        mesh.Slot(kCoating).Paint(Colours::kGrass).Panel({}, size, kUp);
    });
}

/// Hands out the names of a list in turn.
class Names {
public:
    explicit Names(const AssetField& list) : names(list.Items()) {}
    // Starts again at the first name after the last. The list must not be empty, since its size is
    // the divisor.
    std::string Next() { return names[next++ % names.size()].String(); }

private:
    std::vector<AssetField> names;
    std::size_t next = 0;
};

// Holds one random stream and the two name lists for the whole city, so a single Developer has to
// serve all the streets; a new one for each would repeat the same draws and names.
class Developer {
public:
    explicit Developer(Plan& target) : plan(target) {}

    /// Fills the right-hand side of `way` with whatever fits.
    void BuildAlong(const Way& way) {
        // Lots may begin before the way does and end after it, so that the corners are filled too.
        constexpr float kIntoCorner = 3.7f;
        const float end = way.Length() + kIntoCorner;
        for (float distance = -kIntoCorner; distance < end;) {
            // Asks for the district a little ahead and well behind the pavement, about where the
            // lot would lie, as the street itself may run along a border.
            const District district = DistrictAt(way.centre.PointAt(distance + 8, way.road->halfWidth + 12));
            const LotRule rule = RuleOf(district);
            // The lots share out what is left of the street, so that the last one ends at the corner.
            const float left = end - distance;
            // Divides the rest by a whole number of lots. With 50 m left and a draw of 14, 50 / 14
            // rounds to 4 and the lot is 12.5 m wide. The maximum keeps the divisor from being 0
            // when little is left.
            const float wish = left / std::max(1, RoundToInt(left / random.Range(rule.narrowest, rule.widest)));
            float built = 0;
            // The narrowest lot is a second try for when the wished width does not fit or its
            // ground is taken.
            for (float width : {wish, rule.narrowest}) {
                // A lot may be up to 1 m narrower than the rule, because the even division can
                // come out slightly below it.
                const bool fits =
                    width >= rule.narrowest - 1 && width <= left + 0.1f && district != District::Countryside;
                if (built == 0 && fits && TryLot(way, distance, width, district)) built = width;
            }
            // Where nothing fits, moves on by 1 m and tries again, so the loop always advances.
            distance += built > 0 ? built : 1;
        }
    }

    /// Greens and clutters the ground that is left over.
    void FillGaps() {
        constexpr float kGrid = 11;
        const Rect& limits = plan.network.limits;
        for (float x = limits.min.x + 5; x < limits.max.x; x += kGrid) {
            for (float z = limits.min.y + 5; z < limits.max.y; z += kGrid) {
                // The jitter hides the grid. Neighbours can come within 3 m of each other along an
                // axis, and the claim in Fill then turns the later one away.
                Fill({{x + random.Range(-4.f, 4.f), 0, z + random.Range(-4.f, 4.f)}, {}});
            }
        }
    }

private:
    void Fill(const Pose& spot) {
        Scenery& scenery = plan.scenery;
        const District district = DistrictAt(spot.position);
        // One draw decides everything up to the planting: in industry, below 0.1 means containers,
        // 0.1 to 0.2 stores, and 0.2 to 0.4 planting.
        const float choice = random.Value();
        if (district == District::Industry && choice < 0.2f) {
            if (choice < 0.1f && plan.land.TryTake(spot, {9, 17}))
                AddContainers(scenery, spot, random.Range(1, 3), random);
            if (choice >= 0.1f && plan.land.TryTake(spot, {9, 6})) AddStores(scenery, spot, random);
            return;
        }
        const bool isSparse = district == District::Industry || district == District::Countryside;
        // The draw is tested before the claim, so a spot that stays bare takes no ground.
        if (choice > (isSparse ? 0.4f : 0.7f) || !plan.land.TryTake(spot, {7, 7})) return;
        if (district == District::Centre) AddLawn(scenery, spot, {6.5f, 6.5f});
        if (random.Chance(0.3f)) return AddShrubs(scenery, spot.position, random);
        // The cast relies on the order of the values in TreeKind.
        const TreeKind rarer = district == District::Centre ? TreeKind::Blossom : TreeKind(random.Range(1, 3));
        AddTree(scenery, spot.position, random.Chance(0.65f) ? TreeKind::Round : rarer, random);
    }

    bool TryLot(const Way& way, float start, float width, District district) {
        const LotRule rule = RuleOf(district);
        // Counts outwards from the middle of the road to the middle of the lot, hence half the
        // depth at the end.
        const float offset = way.road->halfWidth + kPavementWidth + rule.setback + rule.depth / 2;
        const Pose lot = Within(way.centre.PoseAt(start + width / 2, offset), {}, 90);
        const Vec2 size{width, rule.depth};
        // Claims before drawing, so a refused lot uses up neither a name nor a random number.
        if (!plan.land.TryTake(lot, size)) return false;

        if (district == District::Centre) {
            // The town grows taller towards its middle.
            const int floors = random.Range(1, 4) + (Length(lot.position) < 130 ? 1 : 0);
            AddShop(plan.scenery, lot, size, shops.Next(), floors, random);
        } else if (district == District::Houses) {
            AddHouse(plan.scenery, lot, size, random);
        } else if (district == District::Flats) {
            AddFlats(plan.scenery, lot, size, random);
        } else if (random.Chance(0.22f)) {
            AddWorks(plan.scenery, lot, size, random);
        } else {
            // The claim is 5 m wider than the warehouse, which leaves a gap between neighbours.
            AddWarehouse(plan.scenery, lot, size - Vec2{5, 0}, firms.Next(), random);
        }
        return true;
    }

    Plan& plan;
    RandomStream random{19};
    Names shops{SceneryData()["shops"]};
    Names firms{SceneryData()["firms"]};
};

void PlanTownSquare(Plan& plan, Vec3 tower) {
    RandomStream random(23);
    const Pose middle{tower + Vec3{-8, 0, -2}, {}};
    // Taken without asking, as the square comes first. The claim is 2 m wider than the paving on
    // every side.
    plan.land.Take(middle, {52, 42});
    AddClockTower(plan.scenery, tower + Vec3{0, 0, -6});
    AddFountain(plan.scenery, tower + Vec3{-16, 0, 5});
    plan.scenery.Lay(middle, {48, 38}, [](MeshBuilder& mesh, Detail) {
        // Each column has 9 tiles, an odd number, so taking every second index gives a
        // chequerboard: column 0 has rows 0, 2, 4, 6 and 8, and index 10 is row 1 of column 1.
        for (int i = 0; i < 12 * 9; i += 2) {
            const Vec3 tile{(i / 9 - 5.5f) * 4 - 1, 0, (i % 9 - 4) * 4.f};
            mesh.Slot(kPaving).Paint(Colours::kPlaza.Shaded(0.9f)).Panel(tile, {4, 4}, kUp);
        }
    });
    for (Vec3 corner : {Vec3{-21, 0, 13}, Vec3{-21, 0, -14}, Vec3{17, 0, -15}, Vec3{-6, 0, -15}}) {
        AddTree(plan.scenery, middle.position + corner, TreeKind::Blossom, random);
        AddBench(plan.scenery, {middle.position + corner + kRight * 3.f, Euler(0, 180, 0)});
        AddLantern(plan.scenery, middle.position + corner - kRight * 3.f);
    }
    for (int table = 0; table < 6; ++table) {
        const Vec3 spot{-4 + 4.6f * table, 0, table % 2 ? 14.5f : 11};
        AddParasol(plan.scenery, middle.position + spot, table % 3 ? Colours::kRed : Colours::kYellowPaint);
    }
}

void PlanTower(Plan& plan, const AssetField& tower) {
    const Pose lot{OnGround(tower["at"]), {}};
    const Vec2 size = tower["size"].Vector2();
    // A tower has a set place, so a clash is reported against its entry in the data instead of
    // being skipped like a lot.
    if (!plan.land.TryTake(lot, size + 9.f)) tower["at"].Fail("that ground is taken");
    AddTower(plan.scenery, lot, size, tower["floors"].Int(), tower["wall"].Colour(), tower["glass"].Colour());
    // Seeded by the number of floors, so towers of equal height draw the same sequence.
    RandomStream random(tower["floors"].Int());
    for (int side = 0; side < 4; ++side) {
        // Turns the frame by a quarter for each side, then goes out along its z. After an odd
        // number of quarters that axis lies along the width of the tower, hence size.x.
        const Pose bed = Within(Within(lot, {}, 90.f * side), {0, 0, (side % 2 ? size.x : size.y) / 2 + 3.6f});
        AddLawn(plan.scenery, bed, {size.x - 2, 4.4f});
        for (int plant = -2; plant <= 2; ++plant) {
            const Vec3 base = Within(bed, {4.2f * plant, 0, 0.4f}).position;
            if (std::abs(plant) == 2) {
                AddTree(plan.scenery, base, TreeKind::Blossom, random);
            } else {
                AddShrubs(plan.scenery, base, random);
            }
        }
    }
}

void PlanBillboard(Plan& plan, const AssetField& field) {
    const Pose base{OnGround(field["at"]), Euler(0, field["heading"].Float(), 0)};
    // The ground claimed is centred 3 m from the base towards -z, so it reaches from 7.5 m on that
    // side to 1.5 m on the other.
    if (!plan.land.TryTake(Within(base, {0, 0, -3}), {12, 9})) field["at"].Fail("that ground is taken");
    AddBillboard(plan.scenery, base, field["headline"].String(), field["line"].String(), field["colour"].Colour());
}

}  // namespace

void PlanDistricts(Plan& plan) {
    PlanTownSquare(plan, OnGround(SceneryData()["clockTower"]));
    for (const AssetField& tower : SceneryData()["towers"].Items()) PlanTower(plan, tower);
    for (const AssetField& billboard : SceneryData()["billboards"].Items()) PlanBillboard(plan, billboard);
    Developer developer(plan);
    for (const Road& road : plan.network.roads) {
        for (const Way& way : road.ways) {
            // BuildAlong fills only the right of a way, so the other side of a road is built up
            // only through a way of its own.
            if (road.hasPavements) developer.BuildAlong(way);
        }
    }
    developer.FillGaps();
}

}  // namespace tarnhill::City
