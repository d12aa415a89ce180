#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/core/items/GameItem.h"
#include "framework/ui/dialogs/DialogManager.h"

namespace tarnhill::Vantrel {

enum class DialogSpriteType { None, FromGameItem, Custom };

/// The look of one of the dialogs that lead through buying an item with coins. The texts are formats of the item's
/// name {0}, description {1} and price {2}.
struct UnlockWindow {
    LocalisableText TitleText;
    LocalisableText Text1;
    LocalisableText Text2;
    DialogSpriteType SpriteType = DialogSpriteType::FromGameItem;
    LocalisableSprite DialogSprite;  ///< For `Custom`.
    Template ContentTemplate;
    std::shared_ptr<const AnimatorController> ContentAnimatorController;
    /// The content brings its own buttons.
    bool ContentShowsButtons = false;

    /// The title is the key `base` + ".Unlock.Title"; the texts are `base` + ".Unlock." + their suffix, if any.
    static UnlockWindow WithKeys(const std::string& base, const std::string& text1Suffix,
                                 const std::string& text2Suffix = {});

    Sprite DialogSpriteToUse(GameItem* item) const;
    /// `onClose` is told whether the answer was Ok, unless `owner` is gone by then.
    void Show(GameItem* item, DialogButtonsType buttons, const Object* owner = nullptr,
              std::function<void(bool ok)> onClose = {}) const;
};

/// Unlocks and stores `item`, and takes its price from the selected player. False when the player can't pay.
bool BuyWithCoins(GameItem& item);

}  // namespace tarnhill::Vantrel
