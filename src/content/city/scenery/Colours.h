/*
 * Names the constant colours that the scenery code shares, so that a material looks the same
 * wherever it is drawn. They are inline constexpr, so several source files can include them
 * without clashing at link time.
 */
#pragma once

#include "engine/core/Color.h"

/// The colours that recur all over the city.
namespace tarnhill::City::Colours {

inline constexpr Color kRoad = Color::Hex(0x555A64);
inline constexpr Color kYard = Color::Hex(0x6C7079);
inline constexpr Color kPavement = Color::Hex(0xCFC8BC);
inline constexpr Color kKerb = Color::Hex(0xE9E6DF);
// The town square lays tiles of this, shaded to 0.9, in a chequered pattern.
inline constexpr Color kPlaza = Color::Hex(0xD6C3A9);
inline constexpr Color kGravel = Color::Hex(0xB5AA98);
inline constexpr Color kPath = Color::Hex(0xE2CFA2);
inline constexpr Color kWhitePaint = Color::Hex(0xF4F4F0);
inline constexpr Color kYellowPaint = Color::Hex(0xFBC531);

// Lawns take it as it is, while a pitch shades it to 0.86 and 0.96 by turns for its stripes.
inline constexpr Color kGrass = Color::Hex(0x7DB857);
inline constexpr Color kDryGrass = Color::Hex(0x93B45E);
inline constexpr Color kHedge = Color::Hex(0x3F8A46);
inline constexpr Color kRock = Color::Hex(0x9A948C);
inline constexpr Color kRiver = Color::Hex(0x2F8FC0);

inline constexpr Color kConcrete = Color::Hex(0xC9C9C6);
inline constexpr Color kStone = Color::Hex(0xCDBBA0);
inline constexpr Color kBrick = Color::Hex(0xB85C43);
inline constexpr Color kSteel = Color::Hex(0xAEB7C0);
inline constexpr Color kIron = Color::Hex(0x39434F);
inline constexpr Color kWood = Color::Hex(0x9A6A42);
inline constexpr Color kTrim = Color::Hex(0xF7F3EA);
inline constexpr Color kFlatRoof = Color::Hex(0x8D9097);
// DrawPane lightens the upper half and darkens the lower, so panes show two tones derived from
// this one.
inline constexpr Color kGlass = Color::Hex(0x4F7FA8);
inline constexpr Color kLampLight = Color::Hex(0xFFDFA0);
inline constexpr Color kRed = Color::Hex(0xD8403A);
inline constexpr Color kBlue = Color::Hex(0x2C73C9);
inline constexpr Color kGreen = Color::Hex(0x1F8A58);

}  // namespace tarnhill::City::Colours
