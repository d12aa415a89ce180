/*
 * Runs routines on one shared object, made at the first call and kept across scene loads.
 */
#include "engine/online/local/ServiceLoop.h"

#include "engine/core/Component.h"

namespace tarnhill::ServiceLoop {
namespace {

Ref<Component> runner;

// Takes `call` by value so that the coroutine owns it while it waits; a reference could dangle by
// then.
Routine CallAfter(std::function<void()> call, float realSeconds) {
    co_await RealSeconds(realSeconds);
    call();
}

}  // namespace

void Run(Routine routine) {
    if (!runner) {
        SceneObject& object = SceneObject::Create("OnlineServices");
        object.KeepAcrossLoads();
        runner = object.Add<Component>();
    }
    runner->StartRoutine(std::move(routine));
}

void Later(std::function<void()> call, float realSeconds) { Run(CallAfter(std::move(call), realSeconds)); }

}  // namespace tarnhill::ServiceLoop
