/*
 * Declares placeholder components and a family of messages that can describe themselves as text.
 * Messages with an outcome derive from `SocialResultMessage` and share its `Result`, except for
 * `SocialUserPictureMessage`, which has a result type of its own.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "framework/core/messages/BaseMessage.h"
#include "framework/ui/buttons/OnButtonClick.h"
#include "framework/ui/state/RunOnState.h"

/// Where a social network would plug into the framework. None is connected, so its conditions are never met, its
/// buttons only log a line, and nothing sends its messages.

namespace tarnhill::Vantrel {

// The aliases below are this very type, so code can't tell the three conditions apart by type.
class EnableIfSocialSDK : public EnableDisableObject {
public:
    bool IsConditionMet() override { return false; }
};
using EnableIfPermissionsGranted = EnableIfSocialSDK;
using EnableIfUserDataLoaded = EnableIfSocialSDK;

class OnButtonClickSocial : public OnButtonClick {
public:
    void OnClick() override;
};
using OnButtonClickAppRequest = OnButtonClickSocial;
using OnButtonClickShareLink = OnButtonClickSocial;

struct SocialFriend {
    std::string Id;
    std::string Name;
};

struct HighScore {
    std::string UserId;
    std::string UserName;
    int Score = 0;

    std::string ToString() const;
};

struct SocialResultMessage : BaseMessage {
    // The numeric values index the name table in `ToString`, so reordering them changes the texts.
    enum class ResultType { ERROR, CANCELLED, OK };

    // Starts as an error, so a message that nobody fills in doesn't read as a success.
    ResultType Result = ResultType::ERROR;

    std::string ToString() const override;
};

// Adds no data: only its type sets it apart from the other results, and its text is the inherited
// one.
struct SocialLoginMessage : SocialResultMessage {};
struct SocialFriendsUsingAppMessage : SocialResultMessage {};
struct SocialConnectingMessage : BaseMessage {};

struct SocialShareLinkMessage : SocialResultMessage {
    std::string ResultText;

    std::string ToString() const override;
};

struct SocialAppRequestMessage : SocialResultMessage {
    std::vector<std::string> InvitedFriends;
    std::string ResultText;

    std::string ToString() const override;
};

struct SocialHideAppMessage : BaseMessage {
    bool IsAppShown = false;

    std::string ToString() const override;
};

struct SocialProfilePictureMessage : BaseMessage {
    std::string UserId;
    // May be null; the text then says `false`.
    TexturePtr Texture;

    std::string ToString() const override;
};

struct SocialUserPictureMessage : BaseMessage {
    // Not interchangeable with the enum in `SocialResultMessage`: `OK` is 1 here and 2 there.
    enum class ResultType { ERROR, OK };

    ResultType Result = ResultType::ERROR;
    TexturePtr Texture;

    std::string ToString() const override;
};

}  // namespace tarnhill::Vantrel
