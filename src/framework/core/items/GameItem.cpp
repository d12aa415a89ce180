/*
 * Gives a numbered item its counters, stored flags, messages, pictures, templates and on-demand
 * data. Initialisation comes first: it fixes the key prefix, creates the counters and reads the
 * preferences, and until then the coin and score accessors have no counter to use. Afterwards
 * counter changes come back through the callbacks and are queued on the messenger. Changes to
 * flags and counters stay in memory until UpdatePlayerPrefs writes them under the same prefix.
 * Sprites, templates and JSON are looked up separately, and a missing one gives an empty or null
 * result.
 */
#include "framework/core/items/GameItem.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/GameManager.h"
#include "framework/core/messages/ItemMessages.h"
#include "framework/core/preferences/PreferencesFactory.h"

namespace tarnhill::Vantrel {

namespace {

// These strings are part of the stored data: renaming one cuts items off from values already
// saved. The first two follow the player's prefix, so each player has a separate flag. The two
// high score keys follow only the item's own prefix, so the players share them.
constexpr const char* kUnlockedKey = "IsU";
constexpr const char* kAnimationShownKey = "IsUAS";
constexpr const char* kLocalHighScoreKey = "HSLP";
constexpr const char* kLocalHighScoreHolderKey = "HSLPN";

/// The value of the first sprite or template entry whose `field` equals `wanted`.
template <class Entry, class Field, class Wanted>
auto* FindEntry(const std::vector<Entry>& entries, Field Entry::*field, const Wanted& wanted) {
    // The first match wins when entries repeat. The result points into the vector, so it's valid
    // only until that list is changed.
    const auto found = std::ranges::find(entries, wanted, field);
    return found == entries.end() ? nullptr : &found->Value;
}

// Lets a failed entry lookup pass straight through: a null entry becomes an empty T, and callers
// need no check of their own.
template <class T>
T InLanguage(const LocalisableObject<T>* localisable, std::string_view language, bool fallbackToDefault) {
    return localisable ? localisable->GetObject(language, fallbackToDefault) : T{};
}

std::optional<Json> LoadJsonResource(const std::string& path) {
    const auto text = GameManager::LoadResource<std::string>(path);
    return text ? Json::Parse(*text) : std::nullopt;
}

}  // namespace

// The same path names an item's definition, sprite and JSON text; the type asked for tells them
// apart.
std::string GameItem::ResourcePath(const std::string& typeName, int number) {
    return typeName + "\\" + typeName + "_" + std::to_string(number);
}

// Lets the LoadFromResources template in the header search the paths without including GameManager
// there.
std::vector<std::string> GameItem::LookupPaths(const std::string& name) { return GameManager::ResourcePaths(name); }

void GameItem::Initialise(std::shared_ptr<GameConfiguration> gameConfiguration, Vantrel::Player* owningPlayer,
                          Vantrel::Messenger* bus, int itemNumber, LocalisableText name, LocalisableText description,
                          tarnhill::Sprite picture, int valueToUnlock) {
    // The number has to be set before the shared set-up below, which builds the storage keys from
    // it.
    number = itemNumber;
    LocalisableName = std::move(name);
    LocalisableDescription = std::move(description);
    sprite = std::move(picture);
    ValueToUnlock = valueToUnlock;
    InitialiseNonDataObjectValues(std::move(gameConfiguration), owningPlayer, bus);
}

void GameItem::InitialiseNonDataObjectValues(std::shared_ptr<GameConfiguration> gameConfiguration,
                                             Vantrel::Player* owningPlayer, Vantrel::Messenger* bus) {
    const bool isPlayer = IdentifierBase() == Vantrel::Player::kTypeName;
    // Checked before any member changes, because the prefix below is built through the owning
    // player.
    if (!isPlayer && !owningPlayer) throw std::logic_error(ToString() + " needs a player to own its stored state");
    configuration = std::move(gameConfiguration);
    player = isPlayer ? nullptr : owningPlayer;
    messenger = bus;
    // For level 5 of player 0, FullKey("") gives "L5." and the player puts "P0." in front, making
    // "P0.L5.". A player's prefix is just its own, "P0.".
    prefsPrefixPlayer = isPlayer ? FullKey("") : player->FullKey(FullKey(""));

    HighScoreLocalPlayers = PreferencesFactory::GetInt(FullKey(kLocalHighScoreKey));
    HighScoreLocalPlayersPlayerNumber = PreferencesFactory::GetInt(FullKey(kLocalHighScoreHolderKey), -1);
    // Keeps the score as loaded, so that later changes to the shared high score can be compared
    // with it.
    OldHighScoreLocalPlayers = HighScoreLocalPlayers;

    for (const CounterConfiguration& definition : GetCounterConfiguration()) {
        // The size before the push becomes the identifier, so a counter's identifier equals its
        // position in the vector. Each counter is allocated separately, so the pointers kept below
        // survive growth of the vector. Counters also hold this item as their callback, so the
        // item must stay at its address. The list is appended to, never cleared, so this set-up is
        // meant to run once per item.
        counters.push_back(std::make_unique<Counter>(definition, prefsPrefixPlayer, std::ssize(counters), this));
        counters.back()->LoadFromPrefs();
    }
    // Coins and Score are dereferenced without a check elsewhere, so a configuration that lacks
    // either one fails here with an exception.
    coinsCounter = &RequireCounter("Coins");
    scoreCounter = &RequireCounter("Score");
    oldHighScore = HighScore();

    // An unlock set before initialisation is kept, even if the store has none.
    unlocked = unlocked || StartUnlocked || GetSettingBool(kUnlockedKey);
    // An item that starts unlocked has no unlocking to show, so its animation counts as already
    // shown.
    unlockedAnimationShown = StartUnlocked || GetSettingBool(kAnimationShownKey);
    Variables.Load(prefsPrefixPlayer);
    // Derived kinds can use the counters, flags and variables here, but counter changes made in
    // this call still send no messages. The flag is set last for that reason.
    CustomInitialisation();
    initialised = true;
}

// Identity ----------------------------------------------------------------------------------------------------------

std::string GameItem::Name() const {
    if (!LocalisableName.IsLocalisedWithNoKey()) return LocalisableName.GetValue();
    // For level 5 this looks up "L5.Name" and, if there is no such text, shows "Level 5".
    return GlobalLocalisation::GetText(FullKey("Name")).value_or(ToString());
}

std::string GameItem::Description() const {
    if (!LocalisableDescription.IsLocalisedWithNoKey()) return LocalisableDescription.GetValue();
    return LocalisableText::CreateLocalised(FullKey("Desc")).GetValue();
}

std::string GameItem::ToString() const { return IdentifierBase() + " " + std::to_string(number); }

std::string GameItem::FullKey(const std::string& key) const {
    // An empty key yields the bare prefix, which is how initialisation gets the start of its
    // storage keys.
    return IdentifierBasePrefs() + std::to_string(number) + "." + key;
}

// Stored state ------------------------------------------------------------------------------------------------------

void GameItem::UpdatePlayerPrefs() {
    // The bool goes to the int overload, where false equals the default of 0. A locked item
    // therefore has no key, and an unlocked one stores 1.
    SetSetting(kUnlockedKey, unlocked);
    SetSetting(kAnimationShownKey, unlockedAnimationShown);
    // 0 and -1 are also what loading assumes for absent keys, so an item without a local high
    // score adds neither key.
    if (HighScoreLocalPlayers != 0) PreferencesFactory::SetInt(FullKey(kLocalHighScoreKey), HighScoreLocalPlayers);
    if (HighScoreLocalPlayersPlayerNumber != -1) {
        PreferencesFactory::SetInt(FullKey(kLocalHighScoreHolderKey), HighScoreLocalPlayersPlayerNumber);
    }
    Variables.UpdatePlayerPrefs(prefsPrefixPlayer);
    for (const auto& counter : counters) counter->UpdatePlayerPrefs();
    // Done last, so code that compares HighScore with OldHighScore to spot a new record has to do
    // so before this call.
    oldHighScore = HighScore();
}

int GameItem::GetSettingInt(const std::string& key, int defaultValue) const {
    return PreferencesFactory::GetInt(prefsPrefixPlayer + key, defaultValue);
}

float GameItem::GetSettingFloat(const std::string& key, float defaultValue) const {
    return PreferencesFactory::GetFloat(prefsPrefixPlayer + key, defaultValue);
}

std::string GameItem::GetSettingString(const std::string& key, const std::string& defaultValue) const {
    return PreferencesFactory::GetString(prefsPrefixPlayer + key, defaultValue);
}

bool GameItem::GetSettingBool(const std::string& key, bool defaultValue) const {
    // Only a stored 1 reads as true; a stored 2 would read as false. A default of true is passed
    // on as 1.
    return GetSettingInt(key, defaultValue) == 1;
}

void GameItem::SetSetting(const std::string& key, int value, int defaultValue) {
    // The default isn't recorded, so reader and writer must agree on it. Writing 3 with a default
    // of 3 deletes the key, and a later GetSettingInt without a default returns 0.
    if (value == defaultValue) return PreferencesFactory::DeleteKey(prefsPrefixPlayer + key);
    PreferencesFactory::SetInt(prefsPrefixPlayer + key, value);
}

void GameItem::SetSetting(const std::string& key, const std::string& value, const std::string& defaultValue) {
    if (value == defaultValue) return PreferencesFactory::DeleteKey(prefsPrefixPlayer + key);
    PreferencesFactory::SetString(prefsPrefixPlayer + key, value);
}

// Has its own name because a float passed to SetSetting would pick the int overload and lose its
// fraction. A value that is merely close to the default also removes the key.
void GameItem::SetSettingFloat(const std::string& key, float value, float defaultValue) {
    if (Approximately(value, defaultValue)) return PreferencesFactory::DeleteKey(prefsPrefixPlayer + key);
    PreferencesFactory::SetFloat(prefsPrefixPlayer + key, value);
}

// Counters ----------------------------------------------------------------------------------------------------------

const GameConfiguration::CounterList& GameItem::GetCounterConfiguration() const {
    // Read during initialisation, after the configuration is stored. An override picks a different
    // list and so decides which counters the item gets.
    return configuration->DefaultGameItemCounterConfiguration;
}

int GameItem::GetCounterIndex(std::string_view name) const {
    for (const auto& counter : counters) {
        // With duplicate names the first counter is found, and later ones can be reached only by
        // index.
        if (counter->Configuration().Name == name) return counter->Identifier();
    }
    return -1;
}

Counter* GameItem::GetCounter(int index) const {
    // Rejecting negative indexes lets the lookup by name pass on the -1 of an unknown counter and
    // get null.
    return index >= 0 && index < std::ssize(counters) ? counters[index].get() : nullptr;
}

Counter& GameItem::RequireCounter(std::string_view name) const {
    Counter* counter = GetCounter(name);
    if (!counter) throw std::logic_error(ToString() + " has no counter \"" + std::string(name) + "\"");
    return *counter;
}

void GameItem::CounterIntAmountChanged(Counter& counter, int oldAmount) {
    // Loading and set-up aren't changes that listeners should see, so they are dropped here.
    if (!initialised) return;
    // The specific message is queued before the general one. Going from 10 to 15 coins queues the
    // coins message with 15 and 10, then the counter message with the same amounts.
    if (&counter == coinsCounter) SendCoinsChangedMessage(counter.IntAmount(), oldAmount);
    if (&counter == scoreCounter) SendScoreChangedMessage(counter.IntAmount(), oldAmount);
    messenger->QueueMessage(CounterIntAmountChangedMessage(this, {&counter, counter.IntAmount(), oldAmount}));
}

void GameItem::CounterIntAmountBestChanged(Counter& counter, int oldAmount) {
    if (!initialised) return;
    // Only the score's best has a message of its own; a new best for coins is reported through the
    // general message alone.
    if (&counter == scoreCounter) SendHighScoreChangedMessage(counter.IntAmountBest(), oldAmount);
    messenger->QueueMessage(CounterIntAmountBestChangedMessage(this, {&counter, counter.IntAmountBest(), oldAmount}));
}

void GameItem::CounterFloatAmountChanged(Counter& counter, float oldAmount) {
    // Coins and Score are read as int amounts, so float changes have just the general message.
    if (!initialised) return;
    messenger->QueueMessage(CounterFloatAmountChangedMessage(this, {&counter, counter.FloatAmount(), oldAmount}));
}

void GameItem::CounterFloatAmountBestChanged(Counter& counter, float oldAmount) {
    if (!initialised) return;
    messenger->QueueMessage(
        CounterFloatAmountBestChangedMessage(this, {&counter, counter.FloatAmountBest(), oldAmount}));
}

// Virtual, like the two below, so a derived kind can queue its own message instead. The general
// counter message is queued either way.
void GameItem::SendScoreChangedMessage(int newScore, int oldScore) {
    messenger->QueueMessage(ScoreChangedMessage(this, {newScore, oldScore}));
}

void GameItem::SendHighScoreChangedMessage(int newHighScore, int previousHighScore) {
    messenger->QueueMessage(HighScoreChangedMessage(this, {newHighScore, previousHighScore}));
}

void GameItem::SendCoinsChangedMessage(int newCoins, int oldCoins) {
    messenger->QueueMessage(CoinsChangedMessage(this, {newCoins, oldCoins}));
}

// Pictures and templates --------------------------------------------------------------------------------------------

Sprite GameItem::Sprite() {
    // The exchange marks the lookup as tried even when it fails, so a missing resource isn't
    // searched for on every call. While a picture is set, the flag isn't touched.
    if (!sprite && !std::exchange(spriteTriedLoading, true)) {
        const auto loaded = GameManager::LoadResource<tarnhill::Sprite>(ResourcePath(IdentifierBase(), number));
        if (loaded) sprite = *loaded;
    }
    return sprite;
}

const LocalisableSprite* GameItem::GetLocalisableSprite(LocalisableSpriteType type) const {
    return FindEntry(LocalisableSprites, &LocalisableSpriteEntry::Type, type);
}

const LocalisableSprite* GameItem::GetLocalisableSprite(std::string_view name) const {
    return FindEntry(LocalisableSprites, &LocalisableSpriteEntry::Name, name);
}

Sprite GameItem::GetSpriteByType(LocalisableSpriteType type, std::string_view language, bool fallbackToDefault) const {
    return InLanguage(GetLocalisableSprite(type), language, fallbackToDefault);
}

Sprite GameItem::GetSpriteByName(std::string_view name, std::string_view language, bool fallbackToDefault) const {
    return InLanguage(GetLocalisableSprite(name), language, fallbackToDefault);
}

Sprite GameItem::GetSprite(LocalisableSpriteType type, std::string_view customName, std::string_view language,
                           bool fallbackToDefault) const {
    // The custom name is ignored for other types, and the type alone never selects among several
    // custom entries.
    return type == LocalisableSpriteType::Custom ? GetSpriteByName(customName, language, fallbackToDefault)
                                                 : GetSpriteByType(type, language, fallbackToDefault);
}

Sprite GameItem::GetSpriteOrDefault(LocalisableSpriteType type, std::string_view customName) {
    // Searches in the current language, then the default one, before using the general picture.
    // Not const, because that last step may load and cache the picture.
    const tarnhill::Sprite specific = GetSprite(type, customName);
    return specific ? specific : Sprite();
}

const LocalisableTemplate* GameItem::GetLocalisableTemplate(LocalisableTemplateType type) const {
    return FindEntry(LocalisableTemplates, &LocalisableTemplateEntry::Type, type);
}

const LocalisableTemplate* GameItem::GetLocalisableTemplate(std::string_view name) const {
    return FindEntry(LocalisableTemplates, &LocalisableTemplateEntry::Name, name);
}

Template GameItem::GetTemplate(LocalisableTemplateType type, std::string_view language, bool fallbackToDefault) const {
    return InLanguage(GetLocalisableTemplate(type), language, fallbackToDefault);
}

Template GameItem::GetTemplate(std::string_view name, std::string_view language, bool fallbackToDefault) const {
    return InLanguage(GetLocalisableTemplate(name), language, fallbackToDefault);
}

SceneObject* GameItem::InstantiateTemplate(LocalisableTemplateType type, std::string_view customName,
                                           SceneObject* parent, bool worldPositionStays) const {
    const Template recipe = type == LocalisableTemplateType::Custom ? GetTemplate(customName) : GetTemplate(type);
    if (!recipe) return nullptr;
    // With no parent, or no world position to keep, the object can be created in its final place
    // at once.
    if (!parent || !worldPositionStays) return &Instantiate(recipe, parent);
    // Created without a parent first, so that it has a world position of its own for SetParent to
    // preserve.
    SceneObject& instance = Instantiate(recipe);
    instance.SetParent(parent, true);
    return &instance;
}

SceneObject* GameItem::InstantiateTemplateSelectionMenu(SceneObject* parent, bool worldPositionStays) const {
    return InstantiateTemplate(LocalisableTemplateType::SelectionMenu, {}, parent, worldPositionStays);
}

SceneObject* GameItem::InstantiateTemplateInGame(SceneObject* parent, bool worldPositionStays) const {
    return InstantiateTemplate(LocalisableTemplateType::InGame, {}, parent, worldPositionStays);
}

// Data loaded on demand ---------------------------------------------------------------------------------------------

void GameItem::LoadData() {
    // Loads only what is absent, so repeated calls don't parse the same JSON again. A failed load
    // isn't remembered and is tried again next time.
    if (!JsonData) LoadJsonData();
    if (!GameItemExtensionData) LoadGameItemExtension();
}

void GameItem::LoadJsonData() {
    if (!JsonData) JsonData = LoadJsonResource(ResourcePath(IdentifierBase(), number));
    // Runs on every direct call, even when the data was already there, so ParseJsonData overrides
    // must cope with being repeated.
    if (JsonData) ParseJsonData(*JsonData);
}

const std::optional<Json>& GameItem::LoadJsonGameData() {
    // Here the number comes last: level 5 uses "Level\Level_GameData_5", while its extension uses
    // "Level\Level_5_Extension".
    if (!JsonGameData)
        JsonGameData = LoadJsonResource(FormatComposite("{0}\\{0}_GameData_{1}", {IdentifierBase(), number}));
    if (JsonGameData) ParseJsonGameData(*JsonGameData);
    // A reference to the member, so ClearJsonGameData also empties what the caller sees.
    return JsonGameData;
}

void GameItem::LoadGameItemExtension() {
    // Unlike the JSON loaders, a direct call always looks the resource up again and replaces the
    // extension held so far.
    GameItemExtensionData =
        GameManager::LoadResource<GameItemExtension>(ResourcePath(IdentifierBase(), number) + "_Extension");
}

}  // namespace tarnhill::Vantrel
