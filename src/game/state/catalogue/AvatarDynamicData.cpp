/*
 * Builds the avatar list in two passes: at once from the built-in document, then again after a
 * download if one is wanted and possible. Both passes offer their document to the stored arrays
 * and rebuild the list from what those then hold.
 */
#include "game/state/catalogue/AvatarDynamicData.h"

#include "engine/device/Device.h"
#include "game/state/QelGameConstants.h"
#include "game/state/SingleInstance.h"
#include "game/state/catalogue/CatalogueFormats.h"
#include "game/state/catalogue/CatalogueVersions.h"
#include "game/state/catalogue/TableDocument.h"

namespace tarnhill {
namespace {

PerLaunch<Event<>> onlineRebuild;

}  // namespace

Event<>& AvatarDynamicData::OnOnlineRebuild() { return onlineRebuild; }

void AvatarDynamicData::OnCreate() { ClaimInstance(avatarDynamicData, *this); }

void AvatarDynamicData::LoadAvatarData() {
    LoadValuesOffline();
    // The loaded flag lives outside the component, so a later call skips the download once one has
    // been gone through.
    if (isOnline && !QelGameConstants::isAvatarDynamicDataLoaded && Device::IsReachable())
        StartRoutine(LoadValuesOnline());
}

void AvatarDynamicData::LoadValuesOffline() { PopulateValues(TableDocument::BuiltIn(kAvatarVersions.builtIn)); }

Routine AvatarDynamicData::LoadValuesOnline() {
    const std::string url = QelGameConstants::AvatarsDynamicDataURL;
    std::string document;
    co_await TableDocument::Download(url, kAvatarVersions.builtIn, document);
    PopulateValues(document);
    QelGameConstants::isAvatarDynamicDataLoaded = true;
    // Raised last, so listeners find the new list and the loaded flag in place.
    onlineRebuild->Raise();
}

void AvatarDynamicData::PopulateValues(const std::string& document) {
    StoredAvatars().Apply(document);
    GenerateDynamicAvatarList();
}

void AvatarDynamicData::GenerateDynamicAvatarList() {
    // Emptied first, since entries are appended; references into the old list end here.
    DynamicAvatars.clear();
    for (const Json& entry : StoredAvatars().Load()) DynamicAvatars.push_back(AvatarFromEntry(entry));
}

}  // namespace tarnhill
