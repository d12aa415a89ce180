#pragma once

#include <string>
#include <vector>

#include "engine/core/Scenes.h"

namespace tarnhill {

/// What a level says before it starts. Every text is a localisation key or a plain text.
struct StartPagesPlan {
    std::string title;
    std::vector<std::string> pages;  ///< The instructor's words, a few lines to a page; at least one.
    std::string picture;             ///< Optional: a picture beside the words, as `Sprite::Load` takes it.
    bool showControls = false;       ///< Adds a last page that explains the controls.
};

/// The pages of a lesson or an Extreme level. Every page's button is named "Next", and the last one's "Start".
void BuildStartPages(Scene& scene, const StartPagesPlan& plan);
/// The start screen of free drive: the first page only, whose button "Start" hands over to "HUD free".
void BuildFreeDriveStartScreen(Scene& scene, const StartPagesPlan& plan);

}  // namespace tarnhill
