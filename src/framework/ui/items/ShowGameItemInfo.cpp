/*
 * Fills a text format with the bound item's values at start and at each refresh. Creation settles
 * which format is used, so it has to come before the first run.
 */
#include "framework/ui/items/ShowGameItemInfo.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/core/items/Character.h"
#include "framework/core/items/GenericGameItem.h"
#include "framework/core/items/Player.h"
#include "framework/core/items/World.h"
#include "framework/ui/localisation/GlobalLocalisation.h"

namespace tarnhill::Vantrel {

template <class T>
void ShowGameItemInfo<T>::OnCreate() {
    GameItemContextBase::OnCreate();
    if (Key.empty()) return;
    Log::Warning(
        "The Key property on the ShowXxxInfo component on {} is deprecated and will be removed. Copy the value over to "
        "the Text property instead and set Key to empty.",
        this->Owner().name);
    // A `Key` that is set wins over whatever `Text` held.
    Text.Data = Key;
}

template <class T>
void ShowGameItemInfo<T>::RunMethod(bool /*isStart*/) {
    const GameItem* bound = this->GameItem();
    if (!bound) return;
    // With the format "{1}: {3}", an item named Fox that costs 50 gives "Fox: 50". When formatting
    // gives no result, the element keeps its present text.
    const auto filled = TryFormatComposite(Text.GetValue(),
                                           {bound->Number(), bound->Name(), bound->Description(), bound->ValueToUnlock},
                                           GlobalLocalisation::Plural());
    // Replaced after filling, so a backslash and "n" inside a name or description break the line
    // too.
    if (filled) this->Owner().template Require<tarnhill::Text>().text = ReplaceAll(*filled, "\\n", "\n");
}

template class ShowGameItemInfo<Character>;
template class ShowGameItemInfo<GenericGameItem>;
template class ShowGameItemInfo<Level>;
template class ShowGameItemInfo<Player>;
template class ShowGameItemInfo<World>;

}  // namespace tarnhill::Vantrel
