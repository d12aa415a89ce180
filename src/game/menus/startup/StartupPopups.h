#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tarnhill {

namespace Vantrel {
class DialogInstance;
}

/// Asks for the player's consent on the first run, in the dialog on its object. Accepting leads on from the title.
class ShowQelGDPRPopup : public Component {
public:
    static inline Ref<ShowQelGDPRPopup> instance;

    std::string siteAddress;  ///< Of the maker's web pages, without a path.

    Vantrel::DialogInstance& Dialog() const;
    void ShowPopUp();
    void TermsOfService() const { OpenPage("gdpr_popup_tos", "/corporate/terms-of-service.asp"); }
    void PrivacyPolicy() const { OpenPage("gdpr_popup_pp", "/corporate/privacy-policy.asp"); }

private:
    void OnCreate() override { instance = this; }
    static void DoneCallback(const Vantrel::DialogInstance& dialog);
    void OpenPage(const std::string& action, const std::string& path) const;
};

/// Offers a newer version of the app, three times at most, in the dialog on its object.
class ShowUpdatePopUp : public Component {
public:
    static inline Ref<ShowUpdatePopUp> instance;

    void ShowPopUp();
    /// Whether a prompt is due; if so, it counts as shown.
    static bool ClaimPrompt();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    static void DoneCallback(const Vantrel::DialogInstance& dialog);
};

}  // namespace tarnhill
