#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/catalogue/AvatarDynamicData.h"

namespace tarnhill {

/// The catalogue's avatars; none while there is no catalogue.
const std::vector<AvatarInfo>& CatalogueAvatars();
/// The first one of this name, or -1.
int AvatarIndex(const std::string& avatarName);

/// Puts the avatar's model, named after it, under `parent`. Null for an avatar that has no model.
SceneObject* PlaceAvatar(const std::string& avatarName, SceneObject& parent, Vec3 position, Vec3 degrees, Vec3 scale);
/// Makes the model within `holder` wave, or stand idle.
void AnimateAvatar(const SceneObject& holder, bool waving);

/// A component that places avatars of the catalogue, each in the same local pose.
class AvatarPlacer : public Component {
public:
    Vec3 avatarPosition;
    Vec3 avatarRotation;  ///< Degrees.
    Vec3 avatarScale{1};

    /// Null for an index that names no avatar with a model.
    SceneObject* InstantiateAvatar(int avatarIndex, SceneObject& avatarParent) const;
};

/// Places the current avatar under its object.
class SpawnAvatar : public AvatarPlacer {
public:
    void LoadFTUEAvatars();

private:
    void OnCreate() override { LoadFTUEAvatars(); }
};

}  // namespace tarnhill
