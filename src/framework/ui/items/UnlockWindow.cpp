/*
 * Builds and shows the dialogs around an unlock, and carries out the purchase. `Show` fills the
 * texts from the item, picks the sprite and passes the answer to the caller's callback.
 * `BuyWithCoins` stands apart from the dialogs, so a purchase can also be made without one.
 */
#include "framework/ui/items/UnlockWindow.h"

#include "framework/core/GameManager.h"
#include "framework/core/preferences/PreferencesFactory.h"

namespace tarnhill::Vantrel {

namespace {

/// Custom content goes after the first element of the dialog's content.
constexpr int kContentSiblingIndex = 1;

// Lets the dialog tell a text that is absent from one that is there.
std::optional<std::string> ValueOrNull(std::string text) {
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

}  // namespace

// Base "Level" with suffix "New.Text1" gives the key "Level.Unlock.New.Text1". An empty suffix
// gives an empty text instead of a key.
UnlockWindow UnlockWindow::WithKeys(const std::string& base, const std::string& text1Suffix,
                                    const std::string& text2Suffix) {
    const auto keyed = [&](const std::string& suffix) {
        return suffix.empty() ? LocalisableText{} : LocalisableText::CreateLocalised(base + ".Unlock." + suffix);
    };
    return {keyed("Title"), keyed(text1Suffix), keyed(text2Suffix)};
}

Sprite UnlockWindow::DialogSpriteToUse(GameItem* item) const {
    // A custom sprite does not depend on the item, so it is shown even when `item` is null.
    if (SpriteType == DialogSpriteType::Custom) return DialogSprite.GetObject();
    if (SpriteType == DialogSpriteType::None || !item) return {};
    return item->GetSpriteOrDefault(GameItem::LocalisableSpriteType::UnlockWindow);
}

void UnlockWindow::Show(GameItem* item, DialogButtonsType buttons, const Object* owner,
                        std::function<void(bool ok)> onClose) const {
    // Here {0} is the name, {1} the description and {2} the price; the number is not passed,
    // unlike in `ShowGameItemInfo`.
    const FormatArgs args = item ? FormatArgs{item->Name(), item->Description(), item->ValueToUnlock} : FormatArgs{};
    DialogInstance& dialog =
        DialogManager::Instance()->CreateWithContent({.contentTemplate = ContentTemplate,
                                                      .contentSiblingIndex = kContentSiblingIndex,
                                                      .animationController = ContentAnimatorController});
    const auto report = [listener = Ref<const Object>(owner), onClose = std::move(onClose)](DialogInstance& closed) {
        // Without an owner `onClose` is not called, even if one was given.
        if (listener && onClose) onClose(closed.DialogResult() == DialogResultType::Ok);
    };
    dialog.Show({.title = TitleText.FormatValue(args),
                 .text = ValueOrNull(Text1.FormatValue(args)),
                 .text2 = ValueOrNull(Text2.FormatValue(args)),
                 .sprite = DialogSpriteToUse(item),
                 .doneCallback = report,
                 .destroyOnClose = true,
                 .dialogButtons = ContentShowsButtons ? DialogButtonsType::Custom : buttons});
}

// Does not ask whether the item is unlocked already, so buying it again costs again. With 100
// coins and a price of 60, 40 remain.
bool BuyWithCoins(GameItem& item) {
    Player* player = GameManager::SelectedPlayer();
    // Comes before any change, so false means that neither item nor player was touched.
    if (!player || player->Coins() < item.ValueToUnlock) return false;
    item.SetIsUnlocked(true);
    item.UpdatePlayerPrefs();
    player->RemoveCoins(item.ValueToUnlock);
    player->UpdatePlayerPrefs();
    // Saved once, after both the item and the player have written their state.
    PreferencesFactory::Save();
    return true;
}

}  // namespace tarnhill::Vantrel
