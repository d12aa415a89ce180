/*
 * Declares the interface through which preferences are read, written, deleted and saved, whatever
 * store lies behind it. A store must implement floats, ints and strings, while the other kinds
 * have default bodies. Reads take the value to return as a fallback, and calls on single keys also
 * take a SecureMode.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace tarnhill::Vantrel {

/// Whether one operation uses the secure mode; unset follows the implementation's current setting.
using SecureMode = std::optional<bool>;

/// A key-value store behind `PreferencesFactory`.
class IPreferences {
public:
    // Virtual, so that a store can be destroyed through a pointer to this interface.
    virtual ~IPreferences() = default;

    virtual bool SupportsSecurePrefs() const = 0;
    virtual bool UseSecurePrefs() const = 0;
    virtual void SetUseSecurePrefs(bool value) = 0;
    virtual bool AutoConvertUnsecurePrefs() const = 0;
    virtual void SetAutoConvertUnsecurePrefs(bool value) = 0;
    virtual void SetPassPhrase(const std::string& passPhrase) = 0;

    virtual void DeleteAll() = 0;
    // An unset mode differs from one holding false. An implementation has to test has_value before
    // reading it, since a bare test of the optional is true for a held false.
    virtual void DeleteKey(const std::string& key, SecureMode useSecurePrefs) = 0;
    virtual bool HasKey(const std::string& key, SecureMode useSecurePrefs) const = 0;
    virtual void Save() = 0;

    virtual float GetFloat(const std::string& key, float defaultValue, SecureMode) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue, SecureMode) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue, SecureMode) const = 0;
    virtual void SetFloat(const std::string& key, float value, SecureMode) = 0;
    virtual void SetInt(const std::string& key, int value, SecureMode) = 0;
    virtual void SetString(const std::string& key, const std::string& value, SecureMode) = 0;

    /// A store need not keep these kinds: by default they are dropped and read back as the caller's default.
    virtual bool GetBool(const std::string&, bool defaultValue, SecureMode) const { return defaultValue; }
    virtual Vec2 GetVector2(const std::string&, Vec2 defaultValue, SecureMode) const { return defaultValue; }
    virtual Vec3 GetVector3(const std::string&, Vec3 defaultValue, SecureMode) const { return defaultValue; }
    virtual Color GetColor(const std::string&, Color defaultValue, SecureMode) const { return defaultValue; }
    // A store that overrides a setter must override its getter too. With the default bodies,
    // SetBool(key, true) followed by GetBool(key, false) returns false.
    virtual void SetBool(const std::string&, bool, SecureMode) {}
    virtual void SetVector2(const std::string&, Vec2, SecureMode) {}
    virtual void SetVector3(const std::string&, Vec3, SecureMode) {}
    virtual void SetColor(const std::string&, Color, SecureMode) {}
};

}  // namespace tarnhill::Vantrel
