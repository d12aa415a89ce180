/*
 * Runs the opening screen: it prepares music, chapter flags, balances and sign-in, then waits for
 * a tap or a timer to go on. Both lead to JustContinue(), which holds back while the exit question
 * is open or the privacy popup hasn't been shown. After that the next scene depends on whether an
 * instructor group was ever stored. A second, simpler screen just moves on after two seconds.
 */
#include "game/menus/startup/Intro.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/online/AdvertServices.h"
#include "engine/online/Online.h"
#include "framework/core/GameManager.h"
#include "framework/ui/dialogs/DialogInstance.h"
#include "game/level/LevelSupport.h"
#include "game/menus/startup/StartupPopups.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/services/games/GameServicesHelper.h"
#include "game/state/AudioManager.h"
#include "game/state/DateMaster.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

constexpr std::size_t kCarPopupFlags = 129;
constexpr float kMusicDelay = 1;
constexpr Setting<float> kRecordedVersion{"currentAppVersion", 0};

void RefreshChapterFlags() {
    int index = 0;
    // The position in the list is taken as the chapter's number, so the worlds must stand in the
    // order of `GameMode`.
    for (Vantrel::World* world : Vantrel::GameManager::Instance()->Worlds()) {
        const auto mode = static_cast<GameMode>(index++);
        world->SetIsUnlocked(Qel::ChapterUnlocked(mode));
        QelFirebaseHelper::UserProperty("unlock_" + NameOf(mode), world->IsUnlocked() ? "1" : "0");
    }
}

void RefreshBalances() {
    // Only an offline player with nothing left gets the gift; a balance of 1 is enough to miss it.
    if (!Device::IsReachable() && ScoreManager::GetCoinBalance() <= 0) {
        ScoreManager::UpdateCoinBalance(Qel::AdditionalGiveAwayCoins);
    }
    // Each balance is set to the value it already has, so the amounts stay the same and only the
    // setters' other effects count.
    ScoreManager::SetCoinBalance(ScoreManager::GetCoinBalance());
    ScoreManager::SetBluePrintsBalance(ScoreManager::GetBluePrintsBalance());
    ScoreManager::SetKeysBalance(ScoreManager::GetKeysBalance());
}

void SignInOnce() {
    // A player who is already signed in leaves the flag untouched, because the test stops there.
    // Otherwise the exchange sets it and returns its old value, so the request gets past this line
    // once. This happens before the network test, so an offline visit counts too.
    if (GameServicesHelper::isAuthenticated() || std::exchange(*Qel::HasBeenAskedToLogin, true)) return;
    if (Device::IsReachable()) GameServicesHelper::authenticate();
}

void RecordAppVersion() {
    Qel::oldAppVersion = *kRecordedVersion;
    if (kRecordedVersion.Exists() && Qel::oldAppVersion < Qel::ApplicationVersion()) {
        Qel::oldAppVersion = Qel::ApplicationVersion();
    }
}

void LogVisit() {
    QelFirebaseHelper::LogFireBaseEvent("install_day", "day_count", std::to_string(DateMaster::DaysSinceInstall()),
                                        false);
    if (ClaimOneTimeFlag("FTUE_Intro")) QelFirebaseHelper::LogFireBaseEvent("ftue_intro_screen", "tap", "tap", false);
}

}  // namespace

void Intro::OnCreate() {
    std::vector<bool> shown = Qel::isCarUnlockPopUpShown;
    if (shown.size() > kCarPopupFlags) return;
    // Lengthens a shorter list and keeps what it holds: 100 stored flags become 129, the last 29
    // of them false. Code that indexes the list by car can then rely on that length.
    shown.resize(kCarPopupFlags);
    Qel::isCarUnlockPopUpShown = shown;
}

void Intro::OnStart() {
    PlayMusic();
    RefreshChapterFlags();
    RefreshBalances();
    SignInOnce();
    RecordAppVersion();
    ScheduleContinue();
}

void Intro::PlayMusic() {
    Vantrel::GameManager& game = *Vantrel::GameManager::Instance();
    const Ref<AudioSource> music = game.BackGroundAudioSource;
    // A choice needs at least two tracks; with one or none, the source is left as it is.
    if (!music || !AudioManager::instance || AudioManager::instance->BGAudio.size() <= 1) return;
    music->clip = Random().Pick(AudioManager::instance->BGAudio);
    // Timed by the source, because a quick tap ends this screen first.
    music->After(kMusicDelay, [music] { music->Play(); });
}

void Intro::ScheduleContinue() {
    // Called again when the exit question closes, because a timer that runs out while the question
    // is open has no effect and isn't repeated.
    if (isDelay) After(DelayDuration, [this] { JustContinue(); });
}

void Intro::OnFrame() {
    if (!Input::BackPressed()) return;
    // The back key serves the topmost thing first: it confirms the privacy popup if that is shown,
    // else opens the exit question, else closes it again.
    if (ShowQelGDPRPopup::instance && ShowQelGDPRPopup::instance->Dialog().IsShown()) {
        ShowQelGDPRPopup::instance->Dialog().DoneOk();
    } else if (!exitGamePanel->ActiveSelf()) {
        exitGamePanel->SetActive(true);
    } else {
        ExitGameNo();
    }
}

void Intro::TapToContinue() {
    LogVisit();
    JustContinue();
}

void Intro::JustContinue() {
    if (exitGamePanel->ActiveSelf()) return;
    LogVisit();
    // Stops here while the flag is unset; the next scene loads only on a later call that finds it
    // set.
    if (!Qel::QelGDPRPopupShown) return ShowQelGDPRPopup::instance->ShowPopUp();
    // The result isn't needed here: the game goes on whether or not the dialog was opened.
    AskForAdvertConsent();
    ContinueGame();
}

bool Intro::AskForAdvertConsent() {
    if (!QelAdHelper::IsGDPRApplicable() || Online::Adverts().CurrentConsent() != ConsentStatus::Unknown) return false;
    Online::Adverts().ShowConsentDialog();
    return true;
}

void Intro::ContinueGame() {
    if (QelAdHelper::instance) QelAdHelper::instance->CheckPermission();
    // Tests whether a group was stored and not its value, because 0 is a valid group and would
    // look like no choice.
    Scenes::Load(Stored::Exists("SelectedInstructorGroup") ? "Menu" : "InstructorScene");
}

void Intro::ExitGameYes() { Device::Quit(); }

void Intro::ExitGameNo() {
    exitGamePanel->SetActive(false);
    ScheduleContinue();
}

void Intro::StaticExitAd() const {
    if (GameConstants::isNetConnected()) Device::OpenLink(exitAdvertPage);
}

void Introduction::OnStart() {
    Time::SetTargetFrameRate(30);
    After(2, [] { Scenes::Load("Chapters"); });
}

}  // namespace tarnhill
