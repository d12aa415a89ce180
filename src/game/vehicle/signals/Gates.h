#pragma once

#include "game/vehicle/CarTrigger.h"

namespace tarnhill {

class Animator;

/// The volume before a barrier at an entry or an exit.
class GatePassScript : public CarTrigger {
public:
    /// The barrier; its animator has the states "idel", "idel2", "Entry_Stoper_Animation" and "Exit_Stoper_Animation".
    Ref<SceneObject> exitpass;
    bool autoOpen = false;  ///< It opens and closes for every pass; otherwise it opens once and the volume goes.
    bool isEntryStopper = false;

private:
    void OnStart() override { Rest(); }
    void OnCarEnter(Collider& body) override;
    void OnCarExit(Collider& body) override;
    void Rest();
};

/// One leaf of a gate, with an animator beside it.
class Gateentry : public Component {
public:
    bool atStartOpen = false;
    bool isRight = false;  ///< Its states are "openright" and "close", not "openleft" and "closeleft".

    /// Moves the gate to the opposite of how it started.
    void toggleGate() { Play(!atStartOpen); }

private:
    void OnStart() override;
    void Play(bool open);

    Ref<Animator> gateanim;
};

}  // namespace tarnhill
