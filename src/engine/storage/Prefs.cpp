#include "engine/storage/Prefs.h"

#include "engine/storage/PrefStore.h"

namespace tarnhill::Prefs {
namespace {

template <class T>
T Get(std::string_view key, T fallback) {
    const PrefStore::Values& values = PrefStore::Current().All();
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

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
