/*
 * Gives the social messages their one-line texts and logs a line when a social button is clicked.
 * The texts for links and app requests extend that of `SocialResultMessage`, while the hide and
 * picture messages start from `Name()` themselves.
 */
#include "framework/ui/connectors/Social.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace tarnhill::Vantrel {

void OnButtonClickSocial::OnClick() {
    Log::Info("The button {} works only once the social network SDK is enabled and set up.", Owner().name);
}

std::string HighScore::ToString() const { return fmt::format("HighScore: {}, {}: {}", UserId, UserName, Score); }

std::string SocialResultMessage::ToString() const {
    // Indexed by `ResultType`, so the order must follow the enum's. A result added there needs a
    // name here, or the read runs past the end.
    constexpr const char* kNames[] = {"ERROR", "CANCELLED", "OK"};
    return fmt::format("{} Result: {}", Name(), kNames[static_cast<int>(Result)]);
}

std::string SocialShareLinkMessage::ToString() const {
    return fmt::format("{}, ResultText: {}", SocialResultMessage::ToString(), ResultText);
}

std::string SocialAppRequestMessage::ToString() const {
    return fmt::format("{}, InvitedFriends: {}, ResultText: {}", SocialResultMessage::ToString(),
                       Join(InvitedFriends, " "), ResultText);
}

std::string SocialHideAppMessage::ToString() const { return fmt::format("{} IsAppShown: {}", Name(), IsAppShown); }

std::string SocialProfilePictureMessage::ToString() const {
    return fmt::format("{} UserId: {}, Texture: {}", Name(), UserId, Texture != nullptr);
}

std::string SocialUserPictureMessage::ToString() const {
    // Uses this message's own enum, where `OK` is 1; the table above would call that `CANCELLED`.
    return fmt::format("{} Result: {}, Texture: {}", Name(), Result == ResultType::OK ? "OK" : "ERROR",
                       Texture != nullptr);
}

}  // namespace tarnhill::Vantrel
