/*
 * Registers one model template per avatar name, all sharing a single controller. Building the
 * figure puts on the root the component that the animator's clips look up there whenever they pose
 * it.
 */
#include "content/figures/Avatars.h"

#include "content/figures/Figure.h"
#include "content/figures/FigureClips.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"

namespace tarnhill {

void RegisterAvatars() {
    const auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", FigureClips::Idle()).On("animate", "Wave");
    controller->AddState("Wave", FigureClips::Wave()).On("idle", "Idle");
    for (const std::string& name : FigureLook::AvatarNames()) {
        Resources::RegisterTemplate(name, [name, controller](SceneObject& root) {
            Figure::Build(root, FigureLook::Named(name));
            root.Add<Animator>(controller);
        });
    }
}

}  // namespace tarnhill
