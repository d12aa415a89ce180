/*
 * Compares the version of a built-in or downloaded document with the one in use; a document that
 * can't be read counts as version 0.
 */
#include "game/state/catalogue/CatalogueVersions.h"

#include "engine/core/Log.h"
#include "game/state/catalogue/TableDocument.h"

namespace tarnhill {
namespace {

float VersionOf(const std::string& text, const char* title) {
    const std::optional<Json> document = TableDocument::Parse(text, title);
    return document ? TableDocument::Version(*document) : 0;
}

}  // namespace

bool CatalogueVersions::BuiltInIsNewer() const { return VersionOf(TableDocument::BuiltIn(builtIn), builtIn) > inUse; }

Routine CatalogueVersions::Probe(bool& isNewer) const {
    // A local copy, since `Download` keeps a reference to it across its waits.
    const std::string url = address;
    std::string text;
    co_await TableDocument::Download(url, builtIn, text);
    const float version = VersionOf(text, builtIn);
    Log::Debug("{} has version {}", url, version);
    isNewer = version > inUse;
}

}  // namespace tarnhill
