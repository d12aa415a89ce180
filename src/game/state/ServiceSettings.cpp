/*
 * Looks up addresses, keys and promotion lists by name in one JSON document, read on first use and
 * then kept.
 */
#include "game/state/ServiceSettings.h"

#include "engine/core/Assets.h"
#include "engine/net/Web.h"

namespace tarnhill::ServiceSettings {
namespace {

const AssetField& Document() {
    static const AssetField document = Assets::ReadJson("services.json");
    return document;
}

}  // namespace

std::string Address(std::string_view name) { return Resolve(Document()["addresses"][name].String()); }

std::string Key(std::string_view name) { return Document()["keys"][name].String(); }

const Json& Promotions(std::string_view name) { return Document()["promotions"][name].Raw(); }

std::string Resolve(const std::string& address) {
    // "/clock" gets the server's address put in front; an address without a leading slash comes
    // back unchanged.
    return address.starts_with('/') ? Web::ServerAddress() + address : address;
}

}  // namespace tarnhill::ServiceSettings
