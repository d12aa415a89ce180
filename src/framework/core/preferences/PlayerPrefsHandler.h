/*
 * Implements IPreferences by passing calls for floats, ints and strings, and those that delete,
 * look up or save, straight to Prefs. The SecureMode argument is ignored throughout, so a key
 * means the same entry whichever mode is given. Bools, vectors and colours are not overridden, so
 * they keep the interface's defaults and are not stored.
 */
#pragma once

#include "engine/storage/Prefs.h"
#include "framework/core/preferences/IPreferences.h"

namespace tarnhill::Vantrel {

/// Preferences in the engine's store. It has no secure mode: the switches are remembered and change nothing.
class PlayerPrefsHandler : public IPreferences {
public:
    // Callers should ask this rather than UseSecurePrefs, which can return true here after
    // SetUseSecurePrefs(true).
    bool SupportsSecurePrefs() const override { return false; }
    bool UseSecurePrefs() const override { return useSecurePrefs; }
    void SetUseSecurePrefs(bool value) override { useSecurePrefs = value; }
    bool AutoConvertUnsecurePrefs() const override { return autoConvertUnsecurePrefs; }
    void SetAutoConvertUnsecurePrefs(bool value) override { autoConvertUnsecurePrefs = value; }
    // The phrase is discarded, as nothing here would use it.
    void SetPassPhrase(const std::string& /*passPhrase*/) override {}

    void DeleteAll() override { Prefs::DeleteAll(); }
    void DeleteKey(const std::string& key, SecureMode) override { Prefs::DeleteKey(key); }
    bool HasKey(const std::string& key, SecureMode) const override { return Prefs::HasKey(key); }
    void Save() override { Prefs::Save(); }

    float GetFloat(const std::string& key, float defaultValue, SecureMode) const override {
        return Prefs::GetFloat(key, defaultValue);
    }
    int GetInt(const std::string& key, int defaultValue, SecureMode) const override {
        return Prefs::GetInt(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue, SecureMode) const override {
        return Prefs::GetString(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value, SecureMode) override { Prefs::SetFloat(key, value); }
    void SetInt(const std::string& key, int value, SecureMode) override { Prefs::SetInt(key, value); }
    void SetString(const std::string& key, const std::string& value, SecureMode) override {
        Prefs::SetString(key, value);
    }

private:
    // The only state in the object; the values themselves live in Prefs.
    bool useSecurePrefs = false;
    bool autoConvertUnsecurePrefs = false;
};

}  // namespace tarnhill::Vantrel
