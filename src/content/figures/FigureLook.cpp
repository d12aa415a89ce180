/*
 * Supplies the looks of people, either read by name from a JSON file or drawn at random from that
 * file's palettes. Both ways go through one copy of the file, loaded on first use and kept from
 * then on. Named looks fall back on the struct's defaults for what they leave out.
 */
#include "content/figures/FigureLook.h"

#include "engine/core/Assets.h"
#include "engine/core/Random.h"

namespace tarnhill {
namespace {

const AssetField& Looks() {
    static const AssetField looks = Assets::ReadJson("figures/looks.json");
    return looks;
}

FigureLook Read(const AssetField& field) {
    // A new key has to be added here as well as read below. The four colours read with plain
    // indexing and the hair have no fallback.
    field.AllowOnly({"skin", "hairColor", "top", "trim", "bottom", "shoes", "hatColor", "backpack", "hair", "hat",
                     "legs", "longSleeves", "jacket", "stripes", "glasses", "moustache", "slim", "height"});
    FigureLook look;
    look.skin = field["skin"].Colour();
    look.hairColor = field["hairColor"].Colour();
    look.top = field["top"].Colour();
    look.bottom = field["bottom"].Colour();
    look.trim = field.Colour("trim", look.trim);
    look.shoes = field.Colour("shoes", look.shoes);
    look.hatColor = field.Colour("hatColor", look.hatColor);
    if (field.Has("backpack")) look.backpack = field["backpack"].Colour();
    // The position in the list is cast to the enum, so the names must keep the enum's order:
    // "spiky" is at 2, as is `Hair::Spiky`.
    look.hair = FigureLook::Hair(field["hair"].OneOf({"bald", "short", "spiky", "bob", "long", "ponytail", "bun"}));
    if (field.Has("hat")) {
        look.hat = FigureLook::Hat(field["hat"].OneOf({"none", "cap", "flatCap", "hardHat", "helmet", "headband"}));
    }
    if (field.Has("legs")) look.legs = FigureLook::Legs(field["legs"].OneOf({"trousers", "shorts", "skirt"}));
    look.longSleeves = field.Bool("longSleeves", look.longSleeves);
    look.jacket = field.Bool("jacket", false);
    look.stripes = field.Bool("stripes", false);
    look.glasses = field.Bool("glasses", false);
    look.moustache = field.Bool("moustache", false);
    look.slim = field.Bool("slim", false);
    look.height = field.Float("height", look.height);
    return look;
}

}  // namespace

FigureLook FigureLook::Named(const std::string& name) {
    // A name found in both groups gives the avatar; an unknown one goes on to fail in the extras.
    return Read(Looks()[Looks()["avatars"].Has(name) ? "avatars" : "extras"][name]);
}

std::vector<std::string> FigureLook::AvatarNames() { return Looks()["avatars"].Keys(); }

FigureLook FigureLook::Townsperson(int variant) {
    // The variant is the seed, so adding, removing or reordering draws changes the people that
    // existing numbers give.
    RandomStream random(variant);
    const auto pick = [&](const char* palette) {
        const std::vector<AssetField> colours = Looks()["townspeople"][palette].Items();
        return random.Pick(colours).Colour();
    };
    FigureLook look{.skin = pick("skin"), .hairColor = pick("hair"), .top = pick("tops"), .bottom = pick("bottoms")};
    look.slim = variant % 2 == 0;
    // Relies on the enum's order: slim people get Bob to Bun, 3 to 6, and the others Bald to
    // Spiky, 0 to 2.
    look.hair = Hair(look.slim ? random.Range(int(Hair::Bob), int(Hair::Bun) + 1) : random.Range(0, int(Hair::Bob)));
    if (random.Chance(0.4f)) look.legs = look.slim ? Legs::Skirt : Legs::Shorts;
    if (random.Chance(0.2f)) look.hat = Hat::Cap;
    if (random.Chance(0.25f)) look.backpack = pick("tops");
    look.hatColor = pick("tops");
    look.longSleeves = random.Chance(0.6f);
    // The second draw happens only with long sleeves, so 0.6 times 0.5, or about 30 percent, wear
    // a jacket.
    look.jacket = look.longSleeves && random.Chance(0.5f);
    look.height = random.Range(1.62f, 1.84f);
    return look;
}

}  // namespace tarnhill
