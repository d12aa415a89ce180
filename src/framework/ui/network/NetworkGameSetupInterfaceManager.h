#pragma once

#include <functional>
#include <string>

#include "framework/ui/buttons/OnButtonClick.h"
#include "framework/ui/dialogs/DialogInstance.h"
#include "framework/ui/network/NetworkPlayManager.h"

namespace tarnhill {
class Button;
class Text;
}  // namespace tarnhill

namespace tarnhill::Vantrel {

/// Drives the dialog in which a player joins one of the games found, or hosts one.
class NetworkGameSetupInterfaceManager : public Singleton<NetworkGameSetupInterfaceManager> {
public:
    Ref<Vantrel::DialogInstance> DialogInstance;
    /// The games found are listed under its descendant "Content".
    Ref<SceneObject> JoinGameDisplay;
    Ref<SceneObject> HostGameDisplay;
    Ref<Button> NewGameButton;
    Ref<Text> Message;
    /// Carries a `NetworkGameSetupJoinButton` and a text "Name".
    Template JoinGameEntry;

    /// `onDone` is told whether a game was set up.
    void Show(std::function<void(bool setUp)> onDone = {});
    /// Goes to the list of games.
    void JoinGame();
    void JoinGame(const std::string& address);
    void HostGame();
    void CancelHostedGame() { JoinGame(); }
    void StartHostedGame() { Done(true); }
    void Cancel();
    void Done(bool setUp);
    void UpdateServerList();

private:
    void ShowView(bool hosting);

    std::function<void(bool)> doneCallback;
};

class NetworkGameSetupJoinButton : public OnButtonClick {
public:
    NetworkPlayManager::NetworkGame NetworkGame;

    void OnClick() override { NetworkGameSetupInterfaceManager::Instance()->JoinGame(NetworkGame.Address); }
};

}  // namespace tarnhill::Vantrel
