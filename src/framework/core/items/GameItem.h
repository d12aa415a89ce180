#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "framework/core/items/GameConfiguration.h"
#include "framework/core/items/Variables.h"
#include "framework/ui/localisation/LocalisableObject.h"

namespace tarnhill::Vantrel {

class Messenger;
class Player;

/// The base of data that a game attaches to an item, registered as the resource "Level\Level_5_Extension".
struct GameItemExtension {
    virtual ~GameItemExtension() = default;
};

/// Makes a fresh item with its designer's values, of the kind `T` or a class derived from it.
template <class T>
using GameItemDefinition = std::function<std::unique_ptr<T>()>;

/// A numbered thing that the framework keeps track of: a player, world, level, character or generic item.
/// Its stored state lives under its player's prefix followed by its own, such as "P0.L5.".
class GameItem : public Object, public ICounterChangedCallback {
public:
    enum class UnlockModeType { Custom, Completion, Coins };
    enum class LocalisableTemplateType { Custom, SelectionMenu, InGame, UnlockWindow, SelectionPreview };
    enum class LocalisableSpriteType { Custom, SelectionMenu, InGame, UnlockWindow };

    /// `Name` identifies an entry of the type `Custom`.
    struct LocalisableTemplateEntry {
        LocalisableTemplateType Type = LocalisableTemplateType::Custom;
        std::string Name;
        LocalisableTemplate Value;
    };
    struct LocalisableSpriteEntry {
        LocalisableSpriteType Type = LocalisableSpriteType::Custom;
        std::string Name;
        LocalisableSprite Value;
    };

    // The designer's values -------------------------------------------------------------------------------------

    /// Localised with no key, these use the keys "L5.Name" and "L5.Desc".
    LocalisableText LocalisableName;
    LocalisableText LocalisableDescription;
    bool StartUnlocked = false;
    bool UnlockWithCoins = true;
    bool UnlockWithCompletion = false;
    int ValueToUnlock = 0;  ///< Coins.
    std::vector<LocalisableTemplateEntry> LocalisableTemplates;
    std::vector<LocalisableSpriteEntry> LocalisableSprites;
    Vantrel::Variables Variables;

    // Set-up ----------------------------------------------------------------------------------------------------

    /// A new item from the definition registered for this number, or null.
    template <class T>
    static std::unique_ptr<T> LoadFromResources(const std::string& typeName, int number) {
        for (const std::string& path : LookupPaths(ResourcePath(typeName, number))) {
            if (auto definition = Resources::Load<GameItemDefinition<T>>(path)) {
                std::unique_ptr<T> item = (*definition)();
                item->SetNumber(number);
                return item;
            }
        }
        return nullptr;
    }
    /// "Level\Level_5".
    static std::string ResourcePath(const std::string& typeName, int number);

    /// Sets up an item that has no definition.
    void Initialise(std::shared_ptr<GameConfiguration> gameConfiguration, Vantrel::Player* owningPlayer,
                    Vantrel::Messenger* bus, int itemNumber, LocalisableText name = {},
                    LocalisableText description = {}, tarnhill::Sprite picture = {}, int valueToUnlock = -1);
    /// Makes the counters and loads the stored state. Only a player may be given no player.
    void InitialiseNonDataObjectValues(std::shared_ptr<GameConfiguration> gameConfiguration,
                                       Vantrel::Player* owningPlayer, Vantrel::Messenger* bus);
    /// Changes send no messages before this is true.
    bool IsInitialised() const { return initialised; }

    // Identity --------------------------------------------------------------------------------------------------

    /// The kind's name, such as "Level", and the letters that start its keys, such as "L".
    virtual std::string IdentifierBase() const = 0;
    virtual std::string IdentifierBasePrefs() const = 0;
    int Number() const { return number; }
    void SetNumber(int value) { number = value; }
    std::string Name() const;
    std::string Description() const;
    /// "Level 5".
    std::string ToString() const;
    /// The item's own prefix followed by `key`.
    std::string FullKey(const std::string& key) const;
    /// The player who owns this item's stored state; a player has none.
    Vantrel::Player* Player() const { return player; }

    // Stored state ----------------------------------------------------------------------------------------------

    /// These change memory only, until `UpdatePlayerPrefs`.
    bool IsUnlocked() const { return unlocked; }
    void SetIsUnlocked(bool value) { unlocked = value; }
    bool IsUnlockedAnimationShown() const { return unlockedAnimationShown; }
    void SetIsUnlockedAnimationShown(bool value) { unlockedAnimationShown = value; }

    /// The best score among the players of this device, and who holds it (-1 for nobody).
    int HighScoreLocalPlayers = 0;
    int HighScoreLocalPlayersPlayerNumber = -1;
    int OldHighScoreLocalPlayers = 0;

    /// Writes flags, variables and counters to the store; the caller saves it.
    virtual void UpdatePlayerPrefs();

    /// Values under the item's own keys. Writing the default removes the key.
    int GetSettingInt(const std::string& key, int defaultValue = 0) const;
    float GetSettingFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetSettingString(const std::string& key, const std::string& defaultValue = {}) const;
    bool GetSettingBool(const std::string& key, bool defaultValue = false) const;
    void SetSetting(const std::string& key, int value, int defaultValue = 0);
    void SetSetting(const std::string& key, const std::string& value, const std::string& defaultValue = {});
    void SetSettingFloat(const std::string& key, float value, float defaultValue = 0);

    // Counters --------------------------------------------------------------------------------------------------

    /// -1, or null, for a counter that this kind doesn't have.
    int GetCounterIndex(std::string_view name) const;
    Counter* GetCounter(int index) const;
    Counter* GetCounter(std::string_view name) const { return GetCounter(GetCounterIndex(name)); }

    int Coins() const { return coinsCounter->IntAmount(); }
    void SetCoins(int coins) { coinsCounter->Set(coins); }
    void AddCoins(int coins) { coinsCounter->Increase(coins); }
    void RemoveCoins(int coins) { coinsCounter->Decrease(coins); }
    void AddCoin() { AddCoins(1); }
    void RemoveCoin() { RemoveCoins(1); }

    int Score() const { return scoreCounter->IntAmount(); }
    void SetScore(int score) { scoreCounter->Set(score); }
    void AddPoints(int points) { scoreCounter->Increase(points); }
    void RemovePoints(int points) { scoreCounter->Decrease(points); }
    void AddPoint() { AddPoints(1); }
    void RemovePoint() { RemovePoints(1); }
    int HighScore() const { return scoreCounter->IntAmountBest(); }
    /// The high score as last loaded or written to the store.
    int OldHighScore() const { return oldHighScore; }

    void CounterIntAmountChanged(Counter& counter, int oldAmount) override;
    void CounterIntAmountBestChanged(Counter& counter, int oldAmount) override;
    void CounterFloatAmountChanged(Counter& counter, float oldAmount) override;
    void CounterFloatAmountBestChanged(Counter& counter, float oldAmount) override;

    // Pictures and templates. An empty language is the current one; what isn't found comes back empty. ------------

    /// The item's one general picture: the one set, else its resource, which is looked up once.
    tarnhill::Sprite Sprite();
    void SetSprite(tarnhill::Sprite picture) { sprite = std::move(picture); }

    const LocalisableSprite* GetLocalisableSprite(LocalisableSpriteType type) const;
    const LocalisableSprite* GetLocalisableSprite(std::string_view name) const;
    tarnhill::Sprite GetSpriteByType(LocalisableSpriteType type, std::string_view language = {},
                                     bool fallbackToDefault = true) const;
    tarnhill::Sprite GetSpriteByName(std::string_view name, std::string_view language = {},
                                     bool fallbackToDefault = true) const;
    /// By `customName` when the type is `Custom`.
    tarnhill::Sprite GetSprite(LocalisableSpriteType type, std::string_view customName = {},
                               std::string_view language = {}, bool fallbackToDefault = true) const;
    /// Like `GetSprite`, falling back to the general picture.
    tarnhill::Sprite GetSpriteOrDefault(LocalisableSpriteType type, std::string_view customName = {});
    tarnhill::Sprite GetSpriteSelectionMenu() const { return GetSpriteByType(LocalisableSpriteType::SelectionMenu); }
    tarnhill::Sprite GetSpriteInGame() const { return GetSpriteByType(LocalisableSpriteType::InGame); }
    tarnhill::Sprite GetSpriteUnlockWindow() const { return GetSpriteByType(LocalisableSpriteType::UnlockWindow); }

    const LocalisableTemplate* GetLocalisableTemplate(LocalisableTemplateType type) const;
    const LocalisableTemplate* GetLocalisableTemplate(std::string_view name) const;
    Template GetTemplate(LocalisableTemplateType type, std::string_view language = {},
                         bool fallbackToDefault = true) const;
    Template GetTemplate(std::string_view name, std::string_view language = {}, bool fallbackToDefault = true) const;
    Template GetTemplateSelectionMenu() const { return GetTemplate(LocalisableTemplateType::SelectionMenu); }
    Template GetTemplateInGame() const { return GetTemplate(LocalisableTemplateType::InGame); }

    /// By `customName` when the type is `Custom`.
    SceneObject* InstantiateTemplate(LocalisableTemplateType type, std::string_view customName = {},
                                     SceneObject* parent = nullptr, bool worldPositionStays = true) const;
    SceneObject* InstantiateTemplateSelectionMenu(SceneObject* parent = nullptr, bool worldPositionStays = true) const;
    SceneObject* InstantiateTemplateInGame(SceneObject* parent = nullptr, bool worldPositionStays = true) const;

    // Data loaded on demand, from text resources (`std::string`) ------------------------------------------------

    std::optional<Json> JsonData;
    std::optional<Json> JsonGameData;
    std::shared_ptr<GameItemExtension> GameItemExtensionData;

    void LoadData();
    void LoadJsonData();
    const std::optional<Json>& LoadJsonGameData();
    void LoadGameItemExtension();
    void ClearJsonData() { JsonData.reset(); }
    void ClearJsonGameData() { JsonGameData.reset(); }
    void ClearGameItemExtension() { GameItemExtensionData.reset(); }
    template <class T>
    T* GetExtension() const {
        return dynamic_cast<T*>(GameItemExtensionData.get());
    }

protected:
    /// The last step of initialisation.
    virtual void CustomInitialisation() {}
    virtual void ParseJsonData(const Json& /*data*/) {}
    virtual void ParseJsonGameData(const Json& /*data*/) {}
    virtual const GameConfiguration::CounterList& GetCounterConfiguration() const;
    virtual void SendScoreChangedMessage(int newScore, int oldScore);
    virtual void SendHighScoreChangedMessage(int newHighScore, int oldHighScore);
    virtual void SendCoinsChangedMessage(int newCoins, int oldCoins);

    /// Throws for a counter that the configuration lacks.
    Counter& RequireCounter(std::string_view name) const;
    const GameConfiguration& Configuration() const { return *configuration; }
    Vantrel::Messenger& Messenger() const { return *messenger; }

private:
    static std::vector<std::string> LookupPaths(const std::string& name);

    std::shared_ptr<GameConfiguration> configuration;
    Ref<Vantrel::Messenger> messenger;
    Ref<Vantrel::Player> player;
    int number = 0;
    int oldHighScore = 0;
    bool initialised = false;
    bool unlocked = false;
    bool unlockedAnimationShown = false;
    std::string prefsPrefixPlayer;
    std::vector<std::unique_ptr<Counter>> counters;
    Counter* coinsCounter = nullptr;
    Counter* scoreCounter = nullptr;
    tarnhill::Sprite sprite;
    bool spriteTriedLoading = false;
};

/// Registers the definition from which `GameItemManager::Load` makes the item of the kind `T` with this number:
///
///     RegisterGameItem<Level>(5, [] { return std::make_unique<MyLevel>(); });
template <class T>
void RegisterGameItem(int number, GameItemDefinition<T> definition) {
    Resources::Register<GameItemDefinition<T>>(GameItem::ResourcePath(T::kTypeName, number), [definition] {
        return std::make_shared<GameItemDefinition<T>>(definition);
    });
}

}  // namespace tarnhill::Vantrel
