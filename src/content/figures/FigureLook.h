#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace tarnhill {

/// What a person looks like. The named looks are in assets/figures/looks.json.
struct FigureLook {
    enum class Hair { Bald, Short, Spiky, Bob, Long, Ponytail, Bun };
    enum class Hat { None, Cap, FlatCap, HardHat, Helmet, Headband };
    enum class Legs { Trousers, Shorts, Skirt };

    Color skin = Color::Hex(0xF0C29C);
    Color hairColor = Color::Hex(0x4A3020);
    Color top = Color::Hex(0x3C8CE6);
    Color trim = kWhite;  ///< Collar, cuffs and stripes.
    Color bottom = Color::Hex(0x33415C);
    Color shoes = Color::Hex(0x2B2B33);
    Color hatColor = kWhite;
    std::optional<Color> backpack;
    Hair hair = Hair::Short;
    Hat hat = Hat::None;
    Legs legs = Legs::Trousers;
    bool longSleeves = true;
    bool jacket = false;  ///< Open over a shirt in the trim colour.
    bool stripes = false;
    bool glasses = false;
    bool moustache = false;
    bool slim = false;
    float height = 1.75f;

    /// An avatar by its catalogue name, or "Flagger", "Cyclist", "Officer" or "Pupil". Throws for any other.
    static FigureLook Named(const std::string& name);
    static std::vector<std::string> AvatarNames();
    /// A passer-by; the same number always gives the same person.
    static FigureLook Townsperson(int variant);
};

}  // namespace tarnhill
