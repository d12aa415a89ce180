#include "engine/storage/Prefs.h"

#include <cmath>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Strings.h"
#include "engine/storage/PrefStore.h"

namespace tarnhill::Prefs {
namespace {

/// The keys whose unreadable value has been reported in this launch.
PerLaunch<std::set<std::string, std::less<>>> reported;

/// Any stored value, as a number: a text only when it holds one number and nothing else.
std::optional<double> AsNumber(const PrefStore::Value& value) {
    if (const int* integer = std::get_if<int>(&value)) return *integer;
    if (const float* real = std::get_if<float>(&value)) return *real;
    return ParseDouble(std::get<std::string>(value));
}

/// A number stored as another type, by an older version or by hand, is read as that number. Read as the
/// fallback, it would be written back as the fallback: a balance of 90000 stored as text would become 0.
template <class T>
T GetNumber(std::string_view key, T fallback) {
    const PrefStore::Values& values = PrefStore::Current().All();
    const auto entry = values.find(key);
    if (entry == values.end()) return fallback;
    if (const T* value = std::get_if<T>(&entry->second)) return *value;

    using Limits = std::numeric_limits<T>;
    const std::optional<double> number = AsNumber(entry->second);
    const bool fits = number && std::isfinite(*number) && *number >= Limits::lowest() && *number <= Limits::max() &&
                      (!Limits::is_integer || std::trunc(*number) == *number);
    if (fits) return static_cast<T>(*number);
    if (reported->emplace(key).second)
        Log::Warning("The stored value of {} is no number; it reads as {}", key, fallback);
    return fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return GetNumber(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return GetNumber(key, fallback); }

std::string GetString(std::string_view key, std::string_view fallback) {
    const PrefStore::Values& values = PrefStore::Current().All();
    const auto entry = values.find(key);
    const std::string* value = entry == values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { PrefStore::Current().Set(key, value); }
void SetFloat(std::string_view key, float value) { PrefStore::Current().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { PrefStore::Current().Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return PrefStore::Current().All().contains(key); }
void DeleteKey(std::string_view key) { PrefStore::Current().Erase(key); }

void DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : PrefStore::Current().All()) keys.push_back(key);
    return keys;
}

void Save() { PrefStore::Current().RequestCommit(); }

}  // namespace tarnhill::Prefs
