#pragma once

#include "framework/core/preferences/IPreferences.h"

/// The framework's one way to the preference store. A write is visible at once and reaches the disk with `Save`.

namespace tarnhill::Vantrel::PreferencesFactory {

IPreferences& Instance();

bool SupportsSecurePrefs();
bool UseSecurePrefs();
void SetUseSecurePrefs(bool value);
bool AutoConvertUnsecurePrefs();
void SetAutoConvertUnsecurePrefs(bool value);
void SetPassPhrase(const std::string& passPhrase);

void DeleteAll();
void DeleteKey(const std::string& key);
bool HasKey(const std::string& key);
void Save();

float GetFloat(const std::string& key, float defaultValue = 0, SecureMode useSecurePrefs = {});
int GetInt(const std::string& key, int defaultValue = 0, SecureMode useSecurePrefs = {});
std::string GetString(const std::string& key, const std::string& defaultValue = {}, SecureMode useSecurePrefs = {});
bool GetBool(const std::string& key, bool defaultValue = false, SecureMode useSecurePrefs = {});
Vec2 GetVector2(const std::string& key, Vec2 defaultValue = {}, SecureMode useSecurePrefs = {});
Vec3 GetVector3(const std::string& key, Vec3 defaultValue = {}, SecureMode useSecurePrefs = {});
Color GetColor(const std::string& key, Color defaultValue = kWhite, SecureMode useSecurePrefs = {});

void SetFloat(const std::string& key, float value, SecureMode useSecurePrefs = {});
void SetInt(const std::string& key, int value, SecureMode useSecurePrefs = {});
void SetString(const std::string& key, const std::string& value, SecureMode useSecurePrefs = {});
void SetBool(const std::string& key, bool value, SecureMode useSecurePrefs = {});
void SetVector2(const std::string& key, Vec2 value, SecureMode useSecurePrefs = {});
void SetVector3(const std::string& key, Vec3 value, SecureMode useSecurePrefs = {});
void SetColor(const std::string& key, Color value, SecureMode useSecurePrefs = {});

/// True once: sets and saves the flag, unless it is set already or the flag `setAfterKey` is not set yet.
bool CheckAndSetFlag(const std::string& key, const std::string& setAfterKey = {});
bool IsFlagSet(const std::string& key);
void SetFlag(const std::string& key);
void ClearFlag(const std::string& key);

}  // namespace tarnhill::Vantrel::PreferencesFactory
