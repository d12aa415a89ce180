#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace tarnhill {

/// The older win and lose screen, which leads back to the garage.
class LevelEnd : public Component {
public:
    Ref<SceneObject> winScreen, loseScreen;
    Ref<SceneObject> garage;  ///< May be absent.
    Ref<SceneObject> rateus, share;
    std::vector<Ref<SceneObject>> hideText;  ///< Hidden in the city themes.

    void GotoChapterSelect();
    void Home();
    void Next() {}
    void UpdateStars() {}

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace tarnhill
