#pragma once

#include "content/levels/Course.h"

namespace tarnhill {

class Camera;

namespace Features {

/// A yellow camera on a pole at `foot`, which looks at `target`. The result is its lens, switched off.
Camera& AddRoadsideCamera(Course& course, const Pose& foot, Vec3 target);

/// Switches the lens on with a click. What it sees last before it is switched off is the photograph.
void OpenShutter(Camera& lens);

/// Registers a dialog that shows the latest photograph above its text. `title` and `button` are keys.
void RegisterPhotoPopup(const std::string& name, const char* title, const char* button);

}  // namespace Features
}  // namespace tarnhill
