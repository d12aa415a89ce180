#pragma once

#include <string>

#include "engine/core/Template.h"
#include "framework/ui/items/GameItemButton.h"

namespace tarnhill::Vantrel {

/// Fills its object, when it is created, with one button for each item of the kind `T`.
template <class T>
class CreateGameItemButtons : public Component {
public:
    /// Its root carries a `GameItemButton<T>`, which is given the three settings below.
    tarnhill::Template Template;
    SelectionModeType SelectionMode = SelectionModeType::ClickThrough;
    std::string ClickUnlockedSceneToLoad;
    bool ClickToUnlock = false;

    CreateGameItemButtons();

protected:
    void OnCreate() override;
    virtual GameItemManager<T>* GetGameItemManager() const { return ManagerOf<T>(); }

private:
    void BuildButton(SceneObject& root, T& item) const;
};

using CreateCharacterButtons = CreateGameItemButtons<Character>;
using CreateLevelButtons = CreateGameItemButtons<Level>;
using CreateWorldButtons = CreateGameItemButtons<World>;
using CreateGenericGameItemButtons = CreateGameItemButtons<GenericGameItem>;

}  // namespace tarnhill::Vantrel
