#pragma once

namespace tarnhill {

/// The development scene "FrameworkGallery", which shows the framework's visible components at work. Its buttons act
/// on the real player and the selected level, so open it on a spare data folder.
void RegisterFrameworkGallery();

}  // namespace tarnhill
