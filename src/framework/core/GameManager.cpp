/*
 * Brings the root service up in a fixed order (preferences, counters, audio, display, game items)
 * and then serves the rest of the game. After setup, OnFrame pumps the message queue and a polling
 * routine watches the screen, while the volume setters queue a message on a real change. Counters
 * and volumes live in memory and reach the preferences through SaveState. With no instance, the
 * static helpers hand back null, false or an empty base, and scene names then go without a prefix.
 */
#include "framework/core/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "framework/core/messages/SystemMessages.h"
#include "framework/core/preferences/PreferencesFactory.h"
#include "framework/ui/placement/DisplayMetrics.h"

namespace tarnhill::Vantrel {

namespace {

// GameSetup and SetupAudio read the same keys that SaveState writes, so renaming one orphans the
// values already stored on players' devices.
constexpr const char* kTimesGamePlayedKey = "TimesGamePlayed";
constexpr const char* kTimesLevelsPlayedKey = "TimesLevelsPlayed";
constexpr const char* kTimesPlayedForRatingPromptKey = "TimesPlayedForRatingPrompt";
constexpr const char* kBackGroundVolumeKey = "BackGroundAudioVolume";
constexpr const char* kEffectVolumeKey = "EffectAudioVolume";

/// Lying flat says nothing about which way up the screen is.
bool IsUpright(DeviceOrientation orientation) {
    using enum DeviceOrientation;
    return orientation != Unknown && orientation != FaceUp && orientation != FaceDown;
}

}  // namespace

// The secure setting and pass phrase have to be in place before the first GetInt, so
// SetupPreferences precedes whatever reads a stored value.
void GameManager::GameSetup() {
    SingletonPersistant::GameSetup();
    MyDebug::DebugLevel = DebugLevel;
    SetupPreferences();
    // The launch is counted in memory: a stored 4 becomes 5 here but stays 4 in the preferences
    // until SaveState. Saturation keeps a counter at its limit from wrapping.
    TimesGamePlayed = AddSaturated(PreferencesFactory::GetInt(kTimesGamePlayedKey), 1);
    TimesLevelsPlayed = PreferencesFactory::GetInt(kTimesLevelsPlayedKey);
    TimesPlayedForRatingPrompt = AddSaturated(PreferencesFactory::GetInt(kTimesPlayedForRatingPromptKey), 1);
    SetupAudio();
    SetDisplayProperties();
    SetupGameItems();
    if (!Approximately(DisplayChangeCheckDelay, 0)) StartRoutine(CheckForDisplayChanges());
    // Set last, so that the volumes restored by SetupAudio are not announced as changes.
    initialised = true;
}

void GameManager::SetupPreferences() const {
    PreferencesFactory::SetUseSecurePrefs(SecurePreferences);
    if (!SecurePreferences) return;
    if (PreferencesPassPhrase.empty()) {
        Log::Warning(
            "You have not set a custom pass phrase in GameManager | Player Preferences. Please correct for improved "
            "security.");
    } else {
        PreferencesFactory::SetPassPhrase(PreferencesPassPhrase);
    }
    PreferencesFactory::SetAutoConvertUnsecurePrefs(AutoConvertUnsecurePrefs);
}

void GameManager::SaveState() {
    PreferencesFactory::SetInt(kTimesPlayedForRatingPromptKey, TimesPlayedForRatingPrompt);
    PreferencesFactory::SetInt(kTimesGamePlayedKey, TimesGamePlayed);
    PreferencesFactory::SetInt(kTimesLevelsPlayedKey, TimesLevelsPlayed);
    PreferencesFactory::SetFloat(kBackGroundVolumeKey, backGroundAudioVolume);
    PreferencesFactory::SetFloat(kEffectVolumeKey, effectAudioVolume);
    PreferencesFactory::Save();
}

// Audio -------------------------------------------------------------------------------------------------------------

void GameManager::SetupAudio() {
    std::vector<AudioSource*> sources;
    for (Component* component : Owner().Components()) {
        if (auto* source = dynamic_cast<AudioSource*>(component)) sources.push_back(source);
    }
    if (!sources.empty()) {
        BackGroundAudioSource = sources.front();
        EffectAudioSources.assign(sources.begin() + 1, sources.end());
    }
    // With nothing stored, the music defaults to the first source's volume and the effects to the
    // second's, or to 1 where that source is missing.
    const auto volumeOf = [&](std::size_t index) { return index < sources.size() ? sources[index]->volume : 1; };
    SetBackGroundAudioVolume(PreferencesFactory::GetFloat(kBackGroundVolumeKey, volumeOf(0)));
    SetEffectAudioVolume(PreferencesFactory::GetFloat(kEffectVolumeKey, volumeOf(1)));
}

void GameManager::SetBackGroundAudioVolume(float volume) {
    // The source is updated even during setup, but a message needs initialised and a difference
    // Approximately can see, so setting 0.5 over 0.5 queues nothing.
    const float oldVolume = std::exchange(backGroundAudioVolume, volume);
    if (BackGroundAudioSource) BackGroundAudioSource->volume = volume;
    if (initialised && !Approximately(oldVolume, volume)) {
        messenger.QueueMessage(BackgroundVolumeChangedMessage(oldVolume, volume));
    }
}

void GameManager::SetEffectAudioVolume(float volume) {
    const float oldVolume = std::exchange(effectAudioVolume, volume);
    for (const auto& source : EffectAudioSources) source->volume = volume;
    if (initialised && !Approximately(oldVolume, volume)) {
        messenger.QueueMessage(EffectVolumeChangedMessage(oldVolume, volume));
    }
}

void GameManager::PlayEffect(AudioClipPtr clip, float pitchLow, float pitchHigh) {
    // An added source stays in the list for reuse, so the list grows with the number of
    // overlapping effects: if both of two sources are busy, a third is added and kept.
    const auto free = std::ranges::find_if(EffectAudioSources, [](const auto& source) { return !source->IsPlaying(); });
    AudioSource& source =
        free != EffectAudioSources.end() ? **free : *EffectAudioSources.emplace_back(Owner().Add<AudioSource>());
    source.clip = std::move(clip);
    // A source added just above has not been through SetEffectAudioVolume, so it gets the volume
    // here.
    source.volume = effectAudioVolume;
    source.pitch = Random().Range(pitchLow, pitchHigh);
    source.Play();
}

// Display -----------------------------------------------------------------------------------------------------------

void GameManager::SetDisplayProperties() {
    const Camera* camera = Camera::Main();
    AspectRatioMultiplier = (camera ? camera->Aspect() : Screen::Aspect()) * 0.75f;
    PhysicalScreenHeightMultiplier = ReferencePhysicalScreenHeightInInches / DisplayMetrics::GetPhysicalHeight();
    // Without a main camera the world positions keep their former values.
    if (!camera) return;

    // The third coordinate given to ScreenToWorldPoint is a distance from the camera, so a camera
    // at z = -10 needs 10 to reach the plane z = 0.
    const float distanceToXyPlane = -camera->Owner().Position().z;
    WorldBottomLeftPosition = camera->ScreenToWorldPoint({});
    WorldTopRightPosition = camera->ScreenToWorldPoint({Screen::Size(), 0});
    WorldBottomLeftPositionXYPlane = camera->ScreenToWorldPoint({0, 0, distanceToXyPlane});
    WorldTopRightPositionXYPlane = camera->ScreenToWorldPoint({Screen::Size(), distanceToXyPlane});
    WorldSize = WorldTopRightPosition - WorldBottomLeftPosition;
}

Routine GameManager::CheckForDisplayChanges() {
    Vec2 resolution = Screen::Size();
    DeviceOrientation orientation = CurrentDeviceOrientation();
    while (true) {
        co_await Seconds(DisplayChangeCheckDelay);
        if (const Vec2 current = Screen::Size(); current != resolution) {
            // Refreshed before the message and the event, so that their listeners read the new
            // display values. The exchange then passes on the old size and stores the new one for
            // the next comparison.
            SetDisplayProperties();
            messenger.QueueMessage(ResolutionChangedMessage(std::exchange(resolution, current), current));
            OnResolutionChange.Raise(current);
        }
        // A flat reading leaves the stored orientation alone, so going from landscape to face up
        // and back to the same landscape reports nothing.
        if (const auto current = CurrentDeviceOrientation(); IsUpright(current) && current != orientation) {
            SetDisplayProperties();
            messenger.QueueMessage(DeviceOrientationChangedMessage(std::exchange(orientation, current), current));
            OnOrientationChange.Raise(current);
        }
    }
}

// Messages ----------------------------------------------------------------------------------------------------------

void GameManager::OnFrame() {
    // Queued first, so that the update message is already waiting when this frame's pass begins.
    messenger.QueueMessage(UpdateMessage());
    messenger.ProcessQueue();
}

Messenger* GameManager::Messenger() { return IsActive() ? &Instance()->messenger : nullptr; }

bool GameManager::SafeTriggerMessage(const BaseMessage& message) {
    return IsActive() && Messenger()->TriggerMessage(message);
}

// Scenes and resources ----------------------------------------------------------------------------------------------

std::string GameManager::GetIdentifierBase() { return IsActive() ? Instance()->IdentifierBase : std::string(); }

std::string GameManager::GetIdentifierScene(const std::string& sceneName) {
    const std::string base = GetIdentifierBase();
    return base.empty() ? sceneName : base + "-" + sceneName;
}

void GameManager::LoadSceneWithTransitions(const std::string& sceneName) {
    Scenes::Load(GetIdentifierScene(sceneName));
}

void GameManager::ReloadActiveScene() {
    // An empty scene name yields the bare prefix, such as "Pro-" for the base "Pro". It is cut off
    // because loading adds it again; otherwise "Pro-Menu" would be requested as "Pro-Pro-Menu".
    const std::string prefix = GetIdentifierScene("");
    const std::string& name = Scenes::Active().Name();
    LoadSceneWithTransitions(name.starts_with(prefix) ? name.substr(prefix.size()) : name);
}

std::vector<std::string> GameManager::ResourcePaths(const std::string& name, bool fallback) {
    std::vector<std::string> paths;
    // For base "Pro" and name "Coin" the order is "Pro/Coin", "Coin", "Default/Coin". The loaders
    // take the first hit, so a variant's resource hides the shared one.
    if (const std::string base = GetIdentifierBase(); !base.empty()) paths.push_back(base + "/" + name);
    if (fallback) paths.insert(paths.end(), {name, "Default/" + name});
    return paths;
}

Template GameManager::LoadTemplateResource(const std::string& name, bool fallback) {
    for (const std::string& path : ResourcePaths(name, fallback)) {
        if (Template found = Resources::LoadTemplate(path)) return found;
    }
    return {};
}

}  // namespace tarnhill::Vantrel
