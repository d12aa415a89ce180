#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/preferences/IPreferences.h"
#include "framework/ui/localisation/LocalisableText.h"

namespace tarnhill::Vantrel {

/// For example `IntVariable{.Tag = "Difficulty", .DefaultValue = 1, .PersistChanges = true}`.
template <class T>
struct Variable {
    std::string Tag;
    LocalisableText Name;
    std::string Category;
    T DefaultValue{};
    bool PersistChanges = false;
    T Value = DefaultValue;
};

using BoolVariable = Variable<bool>;
using IntVariable = Variable<int>;
using FloatVariable = Variable<float>;
using StringVariable = Variable<std::string>;
using Vector2Variable = Variable<Vec2>;
using Vector3Variable = Variable<Vec3>;
using ColorVariable = Variable<Color>;

/// Typed values found by tag. Only persisting ints, floats and texts survive a restart.
class Variables {
public:
    enum class VariableType { Bool, Float, Int, String, Vector2, Vector3, Color };

    std::vector<BoolVariable> BoolVariables;
    std::vector<IntVariable> IntVariables;
    std::vector<FloatVariable> FloatVariables;
    std::vector<StringVariable> StringVariables;
    std::vector<Vector2Variable> Vector2Variables;
    std::vector<Vector3Variable> Vector3Variables;
    std::vector<ColorVariable> ColorVariables;

    /// The first variable of that kind with the tag, or null.
    BoolVariable* GetBool(std::string_view tag);
    IntVariable* GetInt(std::string_view tag);
    FloatVariable* GetFloat(std::string_view tag);
    StringVariable* GetString(std::string_view tag);
    Vector2Variable* GetVector2(std::string_view tag);
    Vector3Variable* GetVector3(std::string_view tag);
    ColorVariable* GetColor(std::string_view tag);

    /// Sets every value: from the key `prefix` + tag when it persists, else to its default.
    void Load(const std::string& prefix, SecureMode useSecurePrefs = {});
    /// Writes the persisting values; the caller saves the store.
    void UpdatePlayerPrefs(const std::string& prefix, SecureMode useSecurePrefs = {}) const;
};

}  // namespace tarnhill::Vantrel
