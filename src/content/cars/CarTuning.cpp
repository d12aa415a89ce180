/*
 * Reads a car's tuning.json and rejects what the driving model could not work with. Each number
 * passes through `Positive`, and the finished tuning is then checked as a whole, because whether
 * the springs can carry the car depends on mass, stiffness of the springs and travel together.
 */
#include "content/cars/CarTuning.h"

#include "engine/physics/Physics.h"

namespace tarnhill {
namespace {

/// The upper bound keeps a downloaded tuning from overflowing the physics.
float Positive(const AssetField& field) {
    constexpr float kLargest = 1e6f;
    const float value = field.Float();
    // Written as a negation so that a NaN, for which both comparisons are false, fails too. A
    // million itself passes and 0 does not.
    if (!(value > 0 && value <= kLargest)) field.Fail("must be above 0 and at most a million");
    return value;
}

std::vector<float> ReadGears(const AssetField& document) {
    // The document gives reverse as a positive ratio, and it is stored negated at index 0: a
    // reverse of 10 with gears 9 and 6 becomes -10, 9, 6. Hence a size below 2 means no forward
    // gear.
    std::vector<float> gears{-Positive(document["reverseGear"])};
    for (const AssetField& ratio : document["gears"].Items()) gears.push_back(Positive(ratio));
    if (gears.size() < 2) document["gears"].Fail("needs at least one ratio");
    return gears;
}

CarSetting ReadSetting(const AssetField& document) {
    CarSetting setting;
    setting.springs = Positive(document["springs"]);
    setting.dampers = Positive(document["dampers"]);
    setting.carPower = Positive(document["carPower"]);
    setting.shiftPower = Positive(document["shiftPower"]);
    setting.brakePower = Positive(document["brakePower"]);
    setting.maxSteerAngle = Positive(document["maxSteerAngle"]);
    setting.stiffness = Positive(document["stiffness"]);
    setting.gears = ReadGears(document);
    setting.LimitForwardSpeed = Positive(document["forwardLimit"]);
    setting.LimitBackwardSpeed = Positive(document["reverseLimit"]);
    return setting;
}

}  // namespace

CarTuning CarTuning::Read(const AssetField& document) {
    document.AllowOnly({"mass",        "drive",         "centreOfMassHeight", "suspensionTravel",
                        "springs",     "dampers",       "carPower",           "shiftPower",
                        "brakePower",  "maxSteerAngle", "stiffness",          "gears",
                        "reverseGear", "forwardLimit",  "reverseLimit",       "engineVoice",
                        "enginePitch", "heavy",         "authorised",         "fixedPaint"});
    enum Drive { kFront, kRear, kAll };
    // The names must stand in the order of `Drive`, as the index is compared with it. "all"
    // differs from both `kRear` and `kFront`, so it drives both axles.
    const int drive = document["drive"].OneOf({"front", "rear", "all"});
    CarTuning tuning{
        .mass = Positive(document["mass"]),
        .frontWheelDrive = drive != kRear,
        .backWheelDrive = drive != kFront,
        .suspensionTravel = Positive(document["suspensionTravel"]),
        .centreOfMassHeight = Positive(document["centreOfMassHeight"]),
        .setting = ReadSetting(document),
        .engineVoice = Sounds::EngineVoice(document["engineVoice"].OneOf({"small", "sport", "muscle", "diesel"})),
        .enginePitch = Positive(document["enginePitch"]),
        .heavy = document.Bool("heavy", false),
        .authorised = document.Bool("authorised", false),
        .fixedPaint = document.Bool("fixedPaint", false)};
    if (tuning.Sag() >= tuning.suspensionTravel) document["springs"].Fail("are too soft to carry the car");
    return tuning;
}

// Each of four springs carries a quarter of the weight; the minus turns downward gravity into a
// positive length. With gravity taken as 10, 1200 kg on springs of 30000 gives 12000 / 120000 =
// 0.1.
float CarTuning::Sag() const { return mass * -Physics::kGravity.y / (4 * setting.springs); }

}  // namespace tarnhill
