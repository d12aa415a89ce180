/*
 * Connects the settings to the preference store: typed reads and writes forward to `Prefs`, and
 * the settings that double, resolve or decode their value do so here on each access.
 */
#include "game/state/Setting.h"

#include "engine/net/Web.h"
#include "engine/storage/Prefs.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ServiceSettings.h"
#include "game/state/StoredArray.h"

namespace tarnhill {
namespace Stored {

int Read(std::string_view key, int fallback) { return Prefs::GetInt(key, fallback); }
float Read(std::string_view key, float fallback) { return Prefs::GetFloat(key, fallback); }
bool Read(std::string_view key, bool fallback) { return Prefs::GetInt(key, fallback ? 1 : 0) == 1; }
std::string Read(std::string_view key, const char* fallback) { return Prefs::GetString(key, fallback); }
void Write(std::string_view key, int value) { Prefs::SetInt(key, value); }
void Write(std::string_view key, float value) { Prefs::SetFloat(key, value); }
void Write(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }
void Write(std::string_view key, const std::string& value) { Prefs::SetString(key, value); }
bool Exists(std::string_view key) { return Prefs::HasKey(key); }
void Save() { Prefs::Save(); }

}  // namespace Stored

// Only reading doubles: with 50 stored, this gives 100 in the zone while `Undoubled` still gives
// 50.
int FineSetting::Get() const { return QelGameConstants::isDoubleFine ? 2 * Undoubled() : Undoubled(); }

std::string AddressSetting::Get() const {
    // The default is looked up even when a value is stored, so the key must always have an address
    // in the service document.
    return ServiceSettings::Resolve(Prefs::GetString(key, ServiceSettings::Address(key)));
}

void AddressSetting::Set(const std::string& address) const {
    // Only the path of an address on the game's own server is kept, so that it follows a change of server.
    const std::string& server = Web::ServerAddress();
    // The added "/" keeps a longer host name that merely begins like the server's from matching.
    // The cut leaves the path's leading slash, by which `Resolve` knows to put the server back.
    Prefs::SetString(key, address.starts_with(server + "/") ? address.substr(server.size()) : address);
    Prefs::Save();
}

template <class Element>
std::vector<Element> ArraySetting<Element>::Get() const {
    return StoredArray::Get(key, Element{}, size);
}

template <class Element>
void ArraySetting<Element>::Set(const std::vector<Element>& elements) const {
    StoredArray::Set(key, elements);
    // `StoredArray::Set` only writes the value, so the save has to follow here.
    Prefs::Save();
}

template class ArraySetting<int>;
template class ArraySetting<bool>;

}  // namespace tarnhill
