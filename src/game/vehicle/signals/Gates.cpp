/*
 * Plays barrier and gate animations: a car's arrival and departure work the barrier, while a gate
 * leaf is posed at its start and moved on request.
 */
#include "game/vehicle/signals/Gates.h"

#include "engine/animation/Animator.h"

namespace tarnhill {

void GatePassScript::Rest() { exitpass->Require<Animator>().Play(isEntryStopper ? "idel2" : "idel"); }

void GatePassScript::OnCarEnter(Collider&) {
    // The entry animation needs both flags; an entry barrier that opens just once plays the exit
    // one.
    exitpass->Require<Animator>().Play(autoOpen && isEntryStopper ? "Entry_Stoper_Animation" : "Exit_Stoper_Animation");
    if (!autoOpen) Owner().Destroy();
}

void GatePassScript::OnCarExit(Collider&) {
    if (autoOpen) Rest();
}

void Gateentry::OnStart() {
    gateanim = Owner().Require<Animator>();
    Play(atStartOpen);
}

void Gateentry::Play(bool open) {
    if (open) {
        gateanim->Play(isRight ? "openright" : "openleft");
    } else {
        gateanim->Play(isRight ? "close" : "closeleft");
    }
}

}  // namespace tarnhill
