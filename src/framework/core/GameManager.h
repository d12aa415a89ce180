#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include "framework/core/MinMax.h"
#include "framework/core/MyDebug.h"
#include "framework/core/Singleton.h"
#include "framework/core/items/Character.h"
#include "framework/core/items/Player.h"
#include "framework/core/items/World.h"
#include "framework/core/messages/Messenger.h"

namespace tarnhill {
class AudioClip;
class AudioSource;
enum class DeviceOrientation;
}  // namespace tarnhill

namespace tarnhill::Vantrel {

/// The framework's root service. It owns the game items, the message bus, the play counters and the volumes.
/// The first audio source on its object plays the music, and any others play effects.
class GameManager : public SingletonPersistant<GameManager> {
public:
    enum class GameItemSetupMode { None, Automatic, FromResources, Specified, MasterWithOverrides };

    // Settings --------------------------------------------------------------------------------------------------

    std::string GameName;
    std::string PlayMarketUrl;
    std::string iOSWebUrl;
    /// An optional variant prefix of resource paths and scene names.
    std::string IdentifierBase;
    MyDebug::DebugLevelType DebugLevel = MyDebug::DebugLevelType::Warning;
    bool SecurePreferences = false;
    std::string PreferencesPassPhrase;
    bool AutoConvertUnsecurePrefs = false;
    float ReferencePhysicalScreenHeightInInches = 4;
    float DisplayChangeCheckDelay = 0.5f;  ///< Seconds; 0 switches the check off.

    GameItemSetupMode PlayerSetupMode = GameItemSetupMode::Automatic;
    int PlayerCount = 1;

    /// The `AutoCreate` switches are the older way to ask for `FromResources`. The unlock modes and prices apply to
    /// `Automatic` items.
    GameItemSetupMode WorldSetupMode = GameItemSetupMode::None;
    bool AutoCreateWorlds = false;
    int NumberOfAutoCreatedWorlds = 0;
    GameItem::UnlockModeType WorldUnlockMode = GameItem::UnlockModeType::Custom;
    int CoinsToUnlockWorlds = 10;
    /// The first and last level number of each world, world 1 first.
    std::vector<MinMax> WorldLevelNumbers;

    GameItemSetupMode LevelSetupMode = GameItemSetupMode::None;
    bool AutoCreateLevels = false;
    int NumberOfAutoCreatedLevels = 10;  ///< In a game without worlds.
    GameItem::UnlockModeType LevelUnlockMode = GameItem::UnlockModeType::Custom;
    int CoinsToUnlockLevels = 10;
    GameItemDefinition<Level> LevelMaster;
    std::vector<NumberedLevelReference> NumberedLevelReferences;

    GameItemSetupMode CharacterSetupMode = GameItemSetupMode::None;
    bool AutoCreateCharacters = false;
    int NumberOfAutoCreatedCharacters = 10;
    GameItem::UnlockModeType CharacterUnlockMode = GameItem::UnlockModeType::Custom;
    int CoinsToUnlockCharacters = 10;

    /// The service's own variables. The framework neither loads nor stores them.
    Vantrel::Variables Variables;

    // Play counters ---------------------------------------------------------------------------------------------

    int TimesGamePlayed = 0;  ///< Launches, this one included.
    int TimesLevelsPlayed = 0;
    int TimesPlayedForRatingPrompt = 0;

    bool IsInitialised() const { return initialised; }
    /// Stores the play counters and volumes.
    void SaveState() override;

    // Game items ------------------------------------------------------------------------------------------------

    PlayerGameItemManager& Players() { return players; }
    WorldGameItemManager& Worlds() { return worlds; }
    CharacterGameItemManager& Characters() { return characters; }
    /// The current levels. Whoever selects a world makes that world's levels the current ones.
    LevelGameItemManager& Levels() { return *currentLevels; }
    void SetLevels(LevelGameItemManager& levels) { currentLevels = &levels; }
    IBaseGameItemManager* GetIBaseGameItemManager(GameConfiguration::GameItemType gameItemType);

    /// The selected player.
    Vantrel::Player* Player() const { return players.Selected(); }
    Vantrel::Player* GetPlayer() const { return Player(); }
    Vantrel::Player* GetPlayer(int playerNumber) const { return players.GetItem(playerNumber); }
    void SetPlayer(Vantrel::Player* player) { players.SetSelected(player); }
    void SetPlayerByNumber(int playerNumber) { players.SetSelected(playerNumber); }
    int DefaultLives() const;

    /// Null when there is no such item, or no `GameManager` at all.
    static Vantrel::Player* SelectedPlayer();
    static Level* SelectedLevel();

    // Audio -----------------------------------------------------------------------------------------------------

    Ref<AudioSource> BackGroundAudioSource;
    std::vector<Ref<AudioSource>> EffectAudioSources;

    /// Volumes run from 0 to 1. A change is announced by a message.
    float BackGroundAudioVolume() const { return backGroundAudioVolume; }
    void SetBackGroundAudioVolume(float volume);
    float EffectAudioVolume() const { return effectAudioVolume; }
    void SetEffectAudioVolume(float volume);
    /// Plays on a free effect source, adding one when all are busy.
    void PlayEffect(std::shared_ptr<const AudioClip> clip, float pitchLow = 1, float pitchHigh = 1);

    // Display ---------------------------------------------------------------------------------------------------

    /// The screen's corners through the main camera: at depth 0, and on the plane z = 0.
    Vec3 WorldBottomLeftPosition;
    Vec3 WorldTopRightPosition;
    Vec3 WorldBottomLeftPositionXYPlane;
    Vec3 WorldTopRightPositionXYPlane;
    Vec3 WorldSize;
    float AspectRatioMultiplier = 1;  ///< 1 on a 4:3 screen.
    float PhysicalScreenHeightMultiplier = 1;
    Event<Vec2> OnResolutionChange;
    Event<DeviceOrientation> OnOrientationChange;

    void SetDisplayProperties();

    // Messages. Each of these answers false, and does nothing, while there is no `GameManager`. -------------------

    static Vantrel::Messenger* Messenger();
    template <class T>
    static bool SafeAddListener(const Object* owner, std::function<bool(const T&)> handler) {
        if (IsActive()) Messenger()->AddListener<T>(owner, std::move(handler));
        return IsActive();
    }
    template <class T>
    static bool SafeRemoveListener(const Object* owner) {
        if (IsActive()) Messenger()->RemoveListener<T>(owner);
        return IsActive();
    }
    template <class T>
    static bool SafeQueueMessage(T message) {
        return IsActive() && Messenger()->QueueMessage(std::move(message));
    }
    static bool SafeTriggerMessage(const BaseMessage& message);

    // Scenes and resources --------------------------------------------------------------------------------------

    /// Empty when there is none.
    static std::string GetIdentifierBase();
    static std::string GetIdentifierScene(const std::string& sceneName);
    static void LoadSceneWithTransitions(const std::string& sceneName);
    static void ReloadActiveScene();

    /// Where a resource is looked for: under the identifier base, then, with `fallback`, at the top and under
    /// "Default/".
    static std::vector<std::string> ResourcePaths(const std::string& name, bool fallback = true);
    template <class T>
    static std::shared_ptr<T> LoadResource(const std::string& name, bool fallback = true) {
        for (const std::string& path : ResourcePaths(name, fallback)) {
            if (auto resource = Resources::Load<T>(path)) return resource;
        }
        return nullptr;
    }
    static Template LoadTemplateResource(const std::string& name, bool fallback = true);

private:
    void GameSetup() override;
    void OnFrame() override;

    void SetupPreferences() const;
    void SetupAudio();
    void SetupGameItems();
    void ApplyOlderSwitches();
    void SetupLevelsWithoutWorlds();
    void SetupLevelsOfWorlds();
    Routine CheckForDisplayChanges();

    bool initialised = false;
    float backGroundAudioVolume = 1;
    float effectAudioVolume = 1;
    Vantrel::Messenger messenger;
    PlayerGameItemManager players;
    WorldGameItemManager worlds;
    CharacterGameItemManager characters;
    LevelGameItemManager levelsWithoutWorld;
    LevelGameItemManager* currentLevels = &levelsWithoutWorld;
};

}  // namespace tarnhill::Vantrel
