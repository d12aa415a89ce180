#pragma once

/// The coarse location, by which adverts may be chosen.
namespace tarnhill::LocationPermission {

/// Whether to ask the player now: once in an installation, and then once a launch while the platform advises it.
/// A yes is recorded, in `askedInThisLaunch` too.
bool ClaimOffer(bool& askedInThisLaunch);
void Request();

}  // namespace tarnhill::LocationPermission
