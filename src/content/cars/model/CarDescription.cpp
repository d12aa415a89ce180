/*
 * Reads a car's description from a JSON document and checks it on the way, so that the code that
 * builds shapes can count on ordered curves and bounded numbers. `Read` hands each section to its
 * own reader, and these draw on small helpers that fetch a number, list, vector or finish and
 * check its range or length. A value that breaks a rule is reported through `Fail` on the field
 * concerned. Optional keys get a fallback, a few of which depend on values read earlier, so the
 * order of reading matters.
 */
#include "content/cars/model/CarDescription.h"

#include <fmt/core.h>

namespace tarnhill {
namespace {

using Car = CarDescription;

constexpr float kReach = 10;  ///< No coordinate of a car lies further from its origin.
// These caps bound the work that one document can ask for: 80 parts with 24 repeats each come to
// 1920 copies.
constexpr int kMaxPoints = 24;
constexpr int kMaxItems = 80;
constexpr int kMaxRepeats = 24;

float Number(const AssetField& field, float low = -kReach, float high = kReach) {
    const float value = field.Float();
    // Written as a negation so that NaN, for which both comparisons are false, fails too.
    if (!(value >= low && value <= high)) field.Fail(fmt::format("must lie between {} and {}", low, high));
    return value;
}

// The limits apply to a value in the document and not to the fallback, which is returned as it is.
float Number(const AssetField& object, std::string_view key, float fallback, float low, float high) {
    return object.Has(key) ? Number(object[key], low, high) : fallback;
}

int Count(const AssetField& object, std::string_view key, int fallback, int low, int high) {
    // The range is checked before the cast, so the value fits an int. A fraction is cut off: 2.9
    // counts as 2.
    return static_cast<int>(Number(object, key, fallback, low, high));
}

// Checks the number of items before it reads the first. The element type is whatever `read`
// returns; `decltype` only names the type and doesn't call it.
template <class Read>
auto List(const AssetField& field, int fewest, int most, Read read) {
    const std::vector<AssetField> items = field.Items();
    if (std::ssize(items) < fewest || std::ssize(items) > most)
        field.Fail(fmt::format("must have {} to {} items", fewest, most));
    std::vector<decltype(read(field))> values;
    for (const AssetField& item : items) values.push_back(read(item));
    return values;
}

// A missing key gives an empty list, and so does a list with no items, as there is no minimum
// here.
template <class Read>
auto OptionalList(const AssetField& object, std::string_view key, int most, Read read) {
    return object.Has(key) ? List(object[key], 0, most, read) : std::vector<decltype(read(object))>{};
}

float Coordinate(const AssetField& field) { return Number(field); }

// Takes a list of exactly N numbers and holds each of them to the same limits.
template <int N>
glm::vec<N, float> Vector(const AssetField& field, float low = -kReach, float high = kReach) {
    const auto numbers = List(field, N, N, [&](const AssetField& item) { return Number(item, low, high); });
    glm::vec<N, float> vector;
    for (int i = 0; i < N; ++i) vector[i] = numbers[i];
    return vector;
}

template <int N>
glm::vec<N, float> Vector(const AssetField& object, std::string_view key, glm::vec<N, float> fallback,
                          float low = -kReach, float high = kReach) {
    return object.Has(key) ? Vector<N>(object[key], low, high) : fallback;
}

Vec2 Point2(const AssetField& field) { return Vector<2>(field); }
Vec3 Point3(const AssetField& field) { return Vector<3>(field); }

Vec2 Span(const AssetField& field) {
    const Vec2 span = Point2(field);
    // The minimum length also rules out equal ends, which matters because `BodyShape` divides by
    // half the length of the roof.
    if (span.y - span.x < 0.01f) field.Fail("must run from a lower to a higher number");
    return span;
}

CarCurve Curve(const AssetField& field, float low, float high) {
    CarCurve curve = List(field, 2, kMaxPoints, Point2);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // x has to rise from point to point, since lookups along the curve search for the first
        // larger x and interpolate between neighbours. The limit lies just under 0.01 so that
        // points 0.01 apart pass in spite of float rounding.
        if (i > 0 && curve[i].x - curve[i - 1].x < 0.009f) field.Fail("must run from the rear to the front");
        // Only the height or width is held to the caller's limits; x has the general one from
        // `Point2`.
        if (curve[i].y < low || curve[i].y > high) field.Fail(fmt::format("must stay between {} and {}", low, high));
    }
    return curve;
}

/// A finish's name, "#RRGGBB" for a matt colour, or "gloss #RRGGBB" or "beacon #RRGGBB".
Finish ReadFinish(const AssetField& object, std::string_view key, Finish fallback) {
    // The fallback covers a missing key only. A name that is present but unknown goes on to
    // `OneOf` at the end.
    if (!object.Has(key)) return fallback;
    const AssetField field = object[key];
    const std::string text = field.String();
    for (auto [prefix, kind] :
         {std::pair{"#", Finish::Matt}, {"gloss #", Finish::Glossy}, {"beacon #", Finish::Beacon}}) {
        if (!text.starts_with(prefix)) continue;
        // Drops the word before the colour: "gloss #C9372F" is parsed as "#C9372F".
        const auto color = Color::Parse(text.substr(text.find('#')));
        // The next line reads the colour without another check, so it relies on `Fail` not
        // returning.
        if (!color) field.Fail("is not a colour");
        return {kind, *color};
    }
    if (text == "trim") return kTrim;
    // The position in this list is cast to the enum, so the names must stay in the order of
    // `Finish::Kind`.
    return {static_cast<Finish::Kind>(field.OneOf(
        {"paint", "accent", "glass", "chrome", "headLamp", "tailLamp", "indicator", "reverseLamp", "logo"}))};
}

Car::Hull ReadHull(const AssetField& field) {
    // A new key has to be added here as well as read below. The same goes for the other readers.
    field.AllowOnly(
        {"top", "bottom", "halfWidth", "shoulder", "crown", "tuck", "haunch", "corner", "bow", "rake", "faceted"});
    // The curves are required, while the other keys have fallbacks. In `bow` and `rake` the first
    // number is for the rear and the second for the front, and a negative rake pushes the top of
    // that end outwards.
    Car::Hull hull{.top = Curve(field["top"], 0.2f, 4),
                   .bottom = Curve(field["bottom"], 0.05f, 3),
                   .halfWidth = Curve(field["halfWidth"], 0.2f, 1.6f),
                   .shoulder = Number(field, "shoulder", 0.1f, 0.01f, 0.4f),
                   .crown = Number(field, "crown", 0.05f, 0, 0.3f),
                   .tuck = Number(field, "tuck", 0.06f, 0, 0.2f),
                   .haunch = Number(field, "haunch", 0, 0, 0.3f),
                   .corner = Number(field, "corner", 0.18f, 0.02f, 0.6f),
                   .bow = Vector<2>(field, "bow", {0.06f, 0.14f}, 0, 0.5f),
                   .rake = Vector<2>(field, "rake", {0.05f, 0.08f}, -0.2f, 0.4f),
                   .faceted = field.Bool("faceted", false)};
    // Measured on the top curve because `BodyShape` takes its rear and front from it.
    if (hull.top.back().x - hull.top.front().x < 1.3f) field["top"].Fail("must be at least 1.3 long");
    return hull;
}

Car::Cabin ReadCabin(const AssetField& field) {
    field.AllowOnly({"base", "roof", "height", "roofHalfWidth", "arch", "bow", "header", "open", "rearWindow",
                     "windowEnd", "pillars", "pillarFinish", "frameFinish", "roofFinish", "upholstery", "seatRows"});
    // Read ahead of the rest because the fallback for `windowEnd` uses the rear end of both.
    const Vec2 base = Span(field["base"]), roof = Span(field["roof"]);
    return {.base = base,
            .roof = roof,
            .height = Number(field["height"], 0.6f, 4.5f),
            .roofHalfWidth = Number(field["roofHalfWidth"], 0.2f, 1.6f),
            .arch = Number(field, "arch", 0.04f, 0, 0.3f),
            .bow = Number(field, "bow", 0.16f, 0, 0.5f),
            .header = Number(field, "header", 0.04f, 0.01f, 1),
            .open = field.Bool("open", false),
            .rearWindow = field.Bool("rearWindow", true),
            .windowEnd = Vector<2>(field, "windowEnd", {base.x, roof.x}),
            .pillars = OptionalList(field, "pillars", kMaxPoints, Point3),
            .pillarFinish = ReadFinish(field, "pillarFinish", kTrim),
            .frameFinish = ReadFinish(field, "frameFinish", {}),
            .roofFinish = ReadFinish(field, "roofFinish", {}),
            .upholstery = field.Colour("upholstery", Color::Hex(0x596070)),
            .seatRows = Count(field, "seatRows", 2, 1, 12)};
}

Car::Wheels ReadWheels(const AssetField& field) {
    field.AllowOnly({"radius", "width", "track", "axles", "rim", "spokes", "spokeWidth", "rimColor", "whitewall",
                     "knobbly", "arches", "archGap", "flare", "archFinish"});
    // `radius`, `width`, `track` and `axles` have no fallback. The track is the distance from the
    // centre line to a hub, not from wheel to wheel.
    Car::Wheels wheels{.radius = Number(field["radius"], 0.2f, 1.2f),
                       .width = Vector<2>(field["width"], 0.1f, 1),
                       .track = Number(field["track"], 0.4f, 1.8f),
                       .axles = List(field["axles"], 2, 3, Coordinate),
                       .rim = Number(field, "rim", 0.66f, 0.3f, 0.85f),
                       .spokes = Count(field, "spokes", 5, 0, 20),
                       .spokeWidth = Number(field, "spokeWidth", 0.4f, 0.1f, 0.9f),
                       .rimColor = field.Colour("rimColor", Color::Hex(0xD5D9DF)),
                       .whitewall = field.Bool("whitewall", false),
                       .knobbly = field.Bool("knobbly", false),
                       .arches = Count(field, "arches", 3, 0, 3),
                       .archGap = Number(field, "archGap", 0.055f, 0.01f, 0.4f),
                       .flare = Number(field, "flare", 0.02f, 0, 0.2f),
                       .archFinish = ReadFinish(field, "archFinish", {})};
    // Axles run from front to back, unlike the curves: 1.3 and -1.25 are 2.55 apart and pass,
    // while the same two in reverse fail.
    if (wheels.axles[0] - wheels.axles[1] < 1)
        field["axles"].Fail("must start with the front axle, well ahead of the back one");
    return wheels;
}

Car::Part ReadPart(const AssetField& field) {
    field.AllowOnly({"shape", "finish", "at", "size", "turn", "radius", "points", "mirrored", "count", "step"});
    // As with finishes, the order of the names must match the enum.
    const auto shape = static_cast<Car::Part::Shape>(field["shape"].OneOf({"box", "ball", "pipe", "slab", "wing"}));
    // Boxes and balls are placed by `at` and `size`, and `points` isn't read for them. The other
    // shapes must have it: three points or more for a slab, which needs an area, and two for a
    // pipe or wing.
    const bool hasPoints = shape != Car::Part::Box && shape != Car::Part::Ball;
    return {.shape = shape,
            .finish = ReadFinish(field, "finish", {}),
            .at = Vector<3>(field, "at", {}),
            .size = Vector<3>(field, "size", Vec3{0.1f}, 0.001f, kReach),
            .turn = Vector<3>(field, "turn", {}, -360, 360),
            .radius = Number(field, "radius", 0, 0, 1.5f),
            .points = hasPoints ? List(field["points"], shape == Car::Part::Slab ? 3 : 2, kMaxPoints, Point3)
                                : std::vector<Vec3>{},
            .mirrored = field.Bool("mirrored", false),
            .count = Count(field, "count", 1, 1, kMaxRepeats),
            .step = Vector<3>(field, "step", {})};
}

std::vector<Vec2> ReadOutline(const AssetField& decal) {
    // The first key present wins, in the order outline, circle, rect, and the others are then not
    // read.
    if (decal.Has("outline")) return List(decal["outline"], 3, kMaxPoints, Point2);
    if (decal.Has("circle")) {
        constexpr int kSides = 12;
        // The centre's x and y, then the radius.
        const Vec3 circle = Point3(decal["circle"]);
        std::vector<Vec2> outline;
        for (int i = 0; i < kSides; ++i) {
            // The half step puts the first corner at 15 degrees, so the polygon has flat sides at
            // its top, bottom, left and right instead of points.
            const float angle = 2 * kPi * (i + 0.5f) / kSides;
            outline.push_back(Vec2(circle) + Vec2{std::cos(angle), std::sin(angle)} * circle.z);
        }
        return outline;
    }
    // Two opposite corners, as x, y, x, y.
    const Vec4 r = Vector<4>(decal["rect"]);
    const float cut = Number(decal, "round", 0, 0, 1);
    // Without a cut, the eight points below would fall together in pairs, so a plain rectangle
    // gets four.
    if (cut == 0) return {{r.x, r.y}, {r.z, r.y}, {r.z, r.w}, {r.x, r.w}};
    // Corners are cut straight and not curved: the rect 0, 0, 1, 0.5 with a cut of 0.1 starts
    // (0.1, 0), (0.9, 0), (1, 0.1).
    return {{r.x + cut, r.y}, {r.z - cut, r.y}, {r.z, r.y + cut}, {r.z, r.w - cut},
            {r.z - cut, r.w}, {r.x + cut, r.w}, {r.x, r.w - cut}, {r.x, r.y + cut}};
}

Car::Decal ReadDecal(const AssetField& field) {
    field.AllowOnly({"view", "finish", "outline", "circle", "rect", "round", "depth", "count", "step"});
    // An absent depth stays empty rather than taking a default, so the user of the decal can tell
    // the two apart.
    return {.view = static_cast<Car::Decal::View>(field["view"].OneOf({"front", "rear", "side", "top"})),
            .finish = ReadFinish(field, "finish", kTrim),
            .outline = ReadOutline(field),
            .depth = field.Has("depth") ? std::optional(Span(field["depth"])) : std::nullopt,
            .count = Count(field, "count", 1, 1, kMaxRepeats),
            .step = Vector<2>(field, "step", {})};
}

}  // namespace

CarDescription CarDescription::Read(const AssetField& document) {
    document.AllowOnly({"size", "paint", "accent", "liveried", "hull", "cabin", "wheels", "door", "seams", "mirrorSize",
                        "exhaust", "bed", "flag", "parts", "decals"});
    // The size is a full extent, so it may reach twice `kReach`, from -10 to 10.
    Car car{.size = Vector<3>(document["size"], 0.8f, 2 * kReach),
            .paint = document["paint"].Colour(),
            .accent = document.Colour("accent", kTrim.color),
            .liveried = document.Bool("liveried", false),
            .hull = ReadHull(document["hull"]),
            .cabin = ReadCabin(document["cabin"]),
            .wheels = ReadWheels(document["wheels"]),
            .door = Span(document["door"]),
            .seams = OptionalList(document, "seams", 4, Coordinate),
            .mirrorSize = Number(document, "mirrorSize", 1, 0, 4),
            .parts = OptionalList(document, "parts", kMaxItems, ReadPart),
            .decals = OptionalList(document, "decals", kMaxItems, ReadDecal)};
    // Set after the rest because the fallback needs the size and the hull. A car of 1.8 by 1.45 by
    // 4.4 whose underside starts at 0.3 gets (0.45, 0.3, -2.2), halfway out on the right at the
    // tail.
    car.exhaust = Vector<3>(document, "exhaust", {car.size.x / 4, car.hull.bottom.front().y, -car.size.z / 2});
    if (document.Has("bed")) car.bed = Bed{Span(document["bed"]["span"]), Number(document["bed"]["floor"], 0, 4)};
    if (document.Has("flag")) car.flag = Point3(document["flag"]);
    // The cabin stands on the deck, so its base may not reach past either end of the top curve.
    // This compares two sections and so has to wait until both are read.
    if (car.cabin.base.x < car.hull.top.front().x || car.cabin.base.y > car.hull.top.back().x) {
        document["cabin"]["base"].Fail("must lie within the hull");
    }
    return car;
}

}  // namespace tarnhill
