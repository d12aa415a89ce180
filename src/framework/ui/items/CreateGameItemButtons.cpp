/*
 * Builds one button for each item of a manager and binds it while the loop still stands on that
 * item. The template is instantiated under this object, and its build step names the root, copies
 * the settings and binds the components below it.
 */
#include "framework/ui/items/CreateGameItemButtons.h"

#include "framework/core/items/GenericGameItem.h"

namespace tarnhill::Vantrel {

template <class T>
CreateGameItemButtons<T>::CreateGameItemButtons() {
    // The other kinds keep an empty scene name, with which a click loads no scene.
    if (std::is_same_v<T, Level>) ClickUnlockedSceneToLoad = "Game";
    if (std::is_same_v<T, World>) ClickUnlockedSceneToLoad = "Menu";
}

template <class T>
void CreateGameItemButtons<T>::OnCreate() {
    GameItemManager<T>* manager = GetGameItemManager();
    if (!manager) return;
    manager->ForEach([this](T& item) {
        Instantiate({Template.name, [&](SceneObject& root) { BuildButton(root, item); }}, &Owner());
    });
}

template <class T>
void CreateGameItemButtons<T>::BuildButton(SceneObject& root, T& item) const {
    Template.build(root);
    // The item's number keeps the names apart: a root called "Button" becomes "Button3" for item
    // 3.
    root.name += std::to_string(item.Number());
    auto& button = root.Require<GameItemButton<T>>();
    button.Context.ContextMode = GameItemContext::ContextModeType::FromLoop;
    button.SelectionMode = SelectionMode;
    button.ClickUnlockedSceneToLoad = ClickUnlockedSceneToLoad;
    button.ClickToUnlock = ClickToUnlock;
    // Components on inactive objects are created after the loop has moved on, so they are all bound here.
    for (auto* bound : root.GetAllInChildren<GameItemContextBase>(Search::All)) {
        if (bound->Context.ContextMode == GameItemContext::ContextModeType::FromLoop) bound->GameItem();
    }
}

// The template's members are defined in this source file, so a new kind of item needs a line here
// to link.
template class CreateGameItemButtons<Character>;
template class CreateGameItemButtons<GenericGameItem>;
template class CreateGameItemButtons<Level>;
template class CreateGameItemButtons<World>;

}  // namespace tarnhill::Vantrel
