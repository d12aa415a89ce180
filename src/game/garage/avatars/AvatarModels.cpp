/*
 * Looks avatars up in the loaded catalogue, places their models and switches their animation. An
 * avatar's name serves as catalogue key, template name and name of the placed object, so the three
 * must agree. Failed lookups travel as -1 or null, which the functions here accept or return.
 */
#include "game/garage/avatars/AvatarModels.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

const std::vector<AvatarInfo>& CatalogueAvatars() {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<AvatarInfo> kNone;
    const AvatarDynamicData* catalogue = AvatarDynamicData::avatarDynamicData;
    return catalogue ? catalogue->DynamicAvatars : kNone;
}

int AvatarIndex(const std::string& avatarName) {
    const std::vector<AvatarInfo>& avatars = CatalogueAvatars();
    const auto match = std::ranges::find(avatars, avatarName, &AvatarInfo::avatarName);
    return match == avatars.end() ? -1 : static_cast<int>(match - avatars.begin());
}

SceneObject* PlaceAvatar(const std::string& avatarName, SceneObject& parent, Vec3 position, Vec3 degrees, Vec3 scale) {
    const Template recipe = Resources::LoadTemplate(avatarName);
    if (!recipe) {
        Log::Warning("The avatar {} has no model", avatarName);
        return nullptr;
    }
    SceneObject& model = Instantiate(recipe, &parent);
    // `AvatarScreen::SetDefaultAvatar` reads this name back to store the player's choice.
    model.name = avatarName;
    model.SetLocalPosition(position);
    model.SetLocalEulerAngles(degrees);
    model.SetLocalScale(scale);
    return &model;
}

void AnimateAvatar(const SceneObject& holder, bool waving) {
    auto* animator = holder.GetInChildren<Animator>(Search::All);
    if (!animator) return;
    // Clears the opposite trigger first, so that quick changes do not leave both pending.
    animator->ResetTrigger(waving ? "idle" : "animate");
    animator->SetTrigger(waving ? "animate" : "idle");
}

SceneObject* AvatarPlacer::InstantiateAvatar(int avatarIndex, SceneObject& avatarParent) const {
    // Also catches the -1 that `AvatarIndex` gives for an unknown name.
    if (avatarIndex < 0 || avatarIndex >= std::ssize(CatalogueAvatars())) return nullptr;
    return PlaceAvatar(CatalogueAvatars()[avatarIndex].avatarName, avatarParent, avatarPosition, avatarRotation,
                       avatarScale);
}

void SpawnAvatar::LoadFTUEAvatars() { InstantiateAvatar(AvatarIndex(QelGameConstants::CurrentAvatar), Owner()); }

}  // namespace tarnhill
