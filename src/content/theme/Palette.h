#pragma once

#include "engine/core/Color.h"

/// The interface's colours and measures. Lengths are canvas units: a canvas is at least 1280 by 720, and grows to
/// 1280 by 960 on a 4:3 screen and to 1680 by 720 on a 21:9 one.
namespace tarnhill::Theme {

inline constexpr Color kInk = Color::Hex(0x1B2B4D);           ///< Text on light ground.
inline constexpr Color kSoftInk = Color::Hex(0x5D6F94);       ///< Secondary text on light ground.
inline constexpr Color kPaper = Color::Hex(0xFFFFFF);         ///< Panels.
inline constexpr Color kMist = Color::Hex(0xE4EEFB);          ///< Wells and rows inside a panel.
inline constexpr Color kNavy = Color::Hex(0x16294F);          ///< Bars and dark panels.
inline constexpr Color kGlass = kNavy.WithAlpha(0.72f);       ///< Plates over the 3D picture or a backdrop.
inline constexpr Color kScrim = Color::Hex(0x0A142B, 0.66f);  ///< Behind a popup.
inline constexpr Color kBlue = Color::Hex(0x2492F5);
inline constexpr Color kGreen = Color::Hex(0x35B94A);
inline constexpr Color kAmber = Color::Hex(0xFFB319);
inline constexpr Color kOrange = Color::Hex(0xFF7F27);
inline constexpr Color kRed = Color::Hex(0xF0484B);
inline constexpr Color kPurple = Color::Hex(0x8E5CF0);
inline constexpr Color kTeal = Color::Hex(0x14B8B0);
inline constexpr Color kSlate = Color::Hex(0x7C8DB0);

inline constexpr float kMargin = 24;  ///< From the screen's edge.
inline constexpr float kPanelRadius = 26;
inline constexpr float kButtonHeight = 76;
inline constexpr float kIconButtonSize = 72;
/// The title bar's height. A screen's own content starts below it.
inline constexpr float kTitleBarHeight = 96;
/// The banner advert takes a zone of this size at the top centre. No control may lie in it.
inline constexpr float kBannerWidth = 440;
inline constexpr float kBannerHeight = 60;

/// Sorting orders of canvases.
inline constexpr int kOrderScreen = 0;    ///< A screen, or the HUD.
inline constexpr int kOrderSection = 10;  ///< A part of a screen that is a scene of its own.
inline constexpr int kOrderBars = 20;     ///< Bars above those sections.
inline constexpr int kOrderOverlay = 40;  ///< A screen added over another.
inline constexpr int kOrderPopup = 60;
inline constexpr int kOrderDialog = 70;
inline constexpr int kOrderLoading = 80;
inline constexpr int kOrderBanner = 90;
inline constexpr int kOrderFullScreenAdvert = 100;
inline constexpr int kOrderAlert = 110;

}  // namespace tarnhill::Theme
