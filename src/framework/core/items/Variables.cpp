/*
 * Finds typed variables by tag and moves their values to and from the preferences. Each kind has
 * its own list, and one generic lambda per direction handles them all, given the matching
 * preference function. `Load()` should come before values are read or changed, as it overwrites
 * every one of them.
 */
#include "framework/core/items/Variables.h"

#include <algorithm>

#include "framework/core/preferences/PreferencesFactory.h"

namespace tarnhill::Vantrel {

namespace {

// The search is linear and the first match wins. The result points into the vector, so adding or
// removing variables can make it invalid.
template <class T>
Variable<T>* FindByTag(std::vector<Variable<T>>& variables, std::string_view tag) {
    const auto found = std::ranges::find(variables, tag, &Variable<T>::Tag);
    return found == variables.end() ? nullptr : &*found;
}

}  // namespace

BoolVariable* Variables::GetBool(std::string_view tag) { return FindByTag(BoolVariables, tag); }
IntVariable* Variables::GetInt(std::string_view tag) { return FindByTag(IntVariables, tag); }
FloatVariable* Variables::GetFloat(std::string_view tag) { return FindByTag(FloatVariables, tag); }
StringVariable* Variables::GetString(std::string_view tag) { return FindByTag(StringVariables, tag); }
Vector2Variable* Variables::GetVector2(std::string_view tag) { return FindByTag(Vector2Variables, tag); }
Vector3Variable* Variables::GetVector3(std::string_view tag) { return FindByTag(Vector3Variables, tag); }
ColorVariable* Variables::GetColor(std::string_view tag) { return FindByTag(ColorVariables, tag); }

void Variables::Load(const std::string& prefix, SecureMode useSecurePrefs) {
    const auto load = [&](auto& variables, auto read) {
        for (auto& variable : variables) {
            // With prefix "L2." and tag "Difficulty" the key is "L2.Difficulty". It doesn't
            // include the kind, so persisting variables of different kinds need different tags to
            // have separate keys.
            variable.Value = variable.PersistChanges
                                 ? read(prefix + variable.Tag, variable.DefaultValue, useSecurePrefs)
                                 : variable.DefaultValue;
        }
    };
    load(BoolVariables, PreferencesFactory::GetBool);
    load(FloatVariables, PreferencesFactory::GetFloat);
    load(IntVariables, PreferencesFactory::GetInt);
    load(StringVariables, PreferencesFactory::GetString);
    load(Vector2Variables, PreferencesFactory::GetVector2);
    load(Vector3Variables, PreferencesFactory::GetVector3);
    load(ColorVariables, PreferencesFactory::GetColor);
}

void Variables::UpdatePlayerPrefs(const std::string& prefix, SecureMode useSecurePrefs) const {
    const auto store = [&](const auto& variables, auto write) {
        for (const auto& variable : variables) {
            // Variables that don't persist are skipped, so a value already stored under such a key
            // is left as it is.
            if (variable.PersistChanges) write(prefix + variable.Tag, variable.Value, useSecurePrefs);
        }
    };
    store(BoolVariables, PreferencesFactory::SetBool);
    store(FloatVariables, PreferencesFactory::SetFloat);
    store(IntVariables, PreferencesFactory::SetInt);
    store(StringVariables, PreferencesFactory::SetString);
    store(Vector2Variables, PreferencesFactory::SetVector2);
    store(Vector3Variables, PreferencesFactory::SetVector3);
    store(ColorVariables, PreferencesFactory::SetColor);
}

}  // namespace tarnhill::Vantrel
