#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class Camera;
class Rigidbody;

/// Lets the mouse carry the body on its object. Left Alt with the right button picks it up, and Left Alt with the
/// arrow keys turns it.
class Nl_DragObject : public Component {
public:
    static inline Ref<Camera> Cam;  ///< The main camera, unless a scene sets another.

private:
    void OnStart() override;
    void OnFrame() override;

    bool IsUnderMouse() const;
    Vec3 MousePoint() const;
    void SetTaken(bool taken);
    void Carry();

    Ref<Rigidbody> rigidboy;
    bool isTaken = false;
    float distanceZ = 0;  ///< From the camera, when it was picked up.
    Vec3 offset;          ///< From the mouse to the body.
};

}  // namespace tarnhill
