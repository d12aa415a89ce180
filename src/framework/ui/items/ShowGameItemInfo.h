#pragma once

#include <string>

#include "framework/ui/items/GameItemContext.h"
#include "framework/ui/localisation/LocalisableText.h"

namespace tarnhill::Vantrel {

/// Writes its item's number {0}, name {1}, description {2} and price {3} into the text element of its object.
template <class T>
class ShowGameItemInfo : public GameItemContextBaseRunnable<T> {
public:
    /// The format. A backslash followed by "n" is a line break.
    LocalisableText Text;
    std::string Key;  ///< Deprecated; replaces the data of `Text`.

    void RunMethod(bool isStart) override;

protected:
    void OnCreate() override;
};

using ShowCharacterInfo = ShowGameItemInfo<Character>;
using ShowLevelInfo = ShowGameItemInfo<Level>;
using ShowPlayerInfo = ShowGameItemInfo<Player>;
using ShowWorldInfo = ShowGameItemInfo<World>;
using ShowGenericGameItemInfo = ShowGameItemInfo<GenericGameItem>;

}  // namespace tarnhill::Vantrel
