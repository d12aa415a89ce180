/*
 * Offers preferences as free functions, so callers need not hold a store. Each call goes through
 * Instance to one shared PlayerPrefsHandler, and the flag functions at the end build on the int
 * calls. What is kept therefore depends on that handler: floats, ints and strings reach the
 * engine's store, while bools, vectors and colours fall to the defaults in IPreferences.
 */
#include "framework/core/preferences/PreferencesFactory.h"

#include "engine/core/PerLaunch.h"
#include "framework/core/preferences/PlayerPrefsHandler.h"

namespace tarnhill::Vantrel::PreferencesFactory {

namespace {

PerLaunch<PlayerPrefsHandler> handler;

}  // namespace

// The one place that chooses the store. Callers see only the interface, so another implementation
// can be put in here without changing the functions below.
IPreferences& Instance() { return *handler; }

bool SupportsSecurePrefs() { return Instance().SupportsSecurePrefs(); }
bool UseSecurePrefs() { return Instance().UseSecurePrefs(); }
void SetUseSecurePrefs(bool value) { Instance().SetUseSecurePrefs(value); }
bool AutoConvertUnsecurePrefs() { return Instance().AutoConvertUnsecurePrefs(); }
void SetAutoConvertUnsecurePrefs(bool value) { Instance().SetAutoConvertUnsecurePrefs(value); }
void SetPassPhrase(const std::string& passPhrase) { Instance().SetPassPhrase(passPhrase); }

void DeleteAll() { Instance().DeleteAll(); }
// Passes an unset mode, so deletion and lookup follow the store's current setting, whereas the
// typed reads and writes let the caller choose.
void DeleteKey(const std::string& key) { Instance().DeleteKey(key, {}); }
bool HasKey(const std::string& key) { return Instance().HasKey(key, {}); }
void Save() { Instance().Save(); }

float GetFloat(const std::string& key, float defaultValue, SecureMode useSecurePrefs) {
    return Instance().GetFloat(key, defaultValue, useSecurePrefs);
}
int GetInt(const std::string& key, int defaultValue, SecureMode useSecurePrefs) {
    return Instance().GetInt(key, defaultValue, useSecurePrefs);
}
std::string GetString(const std::string& key, const std::string& defaultValue, SecureMode useSecurePrefs) {
    return Instance().GetString(key, defaultValue, useSecurePrefs);
}
bool GetBool(const std::string& key, bool defaultValue, SecureMode useSecurePrefs) {
    return Instance().GetBool(key, defaultValue, useSecurePrefs);
}
Vec2 GetVector2(const std::string& key, Vec2 defaultValue, SecureMode useSecurePrefs) {
    return Instance().GetVector2(key, defaultValue, useSecurePrefs);
}
Vec3 GetVector3(const std::string& key, Vec3 defaultValue, SecureMode useSecurePrefs) {
    return Instance().GetVector3(key, defaultValue, useSecurePrefs);
}
Color GetColor(const std::string& key, Color defaultValue, SecureMode useSecurePrefs) {
    return Instance().GetColor(key, defaultValue, useSecurePrefs);
}

void SetFloat(const std::string& key, float value, SecureMode useSecurePrefs) {
    Instance().SetFloat(key, value, useSecurePrefs);
}
void SetInt(const std::string& key, int value, SecureMode useSecurePrefs) {
    Instance().SetInt(key, value, useSecurePrefs);
}
void SetString(const std::string& key, const std::string& value, SecureMode useSecurePrefs) {
    Instance().SetString(key, value, useSecurePrefs);
}
// With the present handler this stores nothing, and GetBool returns the caller's default.
void SetBool(const std::string& key, bool value, SecureMode useSecurePrefs) {
    Instance().SetBool(key, value, useSecurePrefs);
}
void SetVector2(const std::string& key, Vec2 value, SecureMode useSecurePrefs) {
    Instance().SetVector2(key, value, useSecurePrefs);
}
void SetVector3(const std::string& key, Vec3 value, SecureMode useSecurePrefs) {
    Instance().SetVector3(key, value, useSecurePrefs);
}
void SetColor(const std::string& key, Color value, SecureMode useSecurePrefs) {
    Instance().SetColor(key, value, useSecurePrefs);
}

// Succeeds once per key, for things that should happen a single time. An empty setAfterKey means
// no condition. With setAfterKey "intro", a call for "tips" returns false until "intro" is set,
// then true once, then false again until "tips" is cleared.
bool CheckAndSetFlag(const std::string& key, const std::string& setAfterKey) {
    if (IsFlagSet(key) || (!setAfterKey.empty() && !IsFlagSet(setAfterKey))) return false;
    SetFlag(key);
    // SetFlag does not save, so it is done here before the caller acts on the result.
    Save();
    return true;
}

// Only exactly 1 counts as set; a stored 2 reads as not set.
bool IsFlagSet(const std::string& key) { return GetInt(key) == 1; }
// Written as an int because the handler does not store bools. The caller has to call Save itself.
void SetFlag(const std::string& key) { SetInt(key, 1); }
// Removes the key instead of storing 0, and like SetFlag does not save.
void ClearFlag(const std::string& key) { DeleteKey(key); }

}  // namespace tarnhill::Vantrel::PreferencesFactory
