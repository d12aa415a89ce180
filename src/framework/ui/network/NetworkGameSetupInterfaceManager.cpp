#include "framework/ui/network/NetworkGameSetupInterfaceManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/ObjectHelper.h"

namespace tarnhill::Vantrel {

namespace {

NetworkPlayManager& Play() { return *NetworkPlayManager::Instance(); }

}  // namespace

void NetworkGameSetupInterfaceManager::Show(std::function<void(bool setUp)> onDone) {
    if (DialogInstance->IsShown()) return;
    doneCallback = std::move(onDone);
    Play().OnServerListChanged.Subscribe(this, [this] { UpdateServerList(); });
    Play().OnServerConnect.Subscribe(this, [this] { StartHostedGame(); });
    Play().OnClientConnect.Subscribe(this, [this] { StartHostedGame(); });
    DialogInstance->Show();
    JoinGame();
}

void NetworkGameSetupInterfaceManager::JoinGame() {
    Play().StopNetworking();
    if (Play().JoinGame()) {
        ShowView(false);
    } else {
        Message->text = "Error starting client. Try again later.";
    }
    UpdateServerList();
}

void NetworkGameSetupInterfaceManager::JoinGame(const std::string& address) {
    Log::Debug("JOIN GAME {}", address);
    Play().StopNetworking();
    Play().StartClient(address);
}

void NetworkGameSetupInterfaceManager::HostGame() {
    Play().StopNetworking();
    if (Play().HostGame()) {
        ShowView(true);
    } else {
        Message->text = "Error starting server. Try again later.";
    }
}

void NetworkGameSetupInterfaceManager::ShowView(bool hosting) {
    Message->text.clear();
    NewGameButton->interactable = !hosting;
    ObjectHelper::ShowEither(hosting, HostGameDisplay, JoinGameDisplay);
}

void NetworkGameSetupInterfaceManager::Cancel() {
    Play().StopNetworking();
    Done(false);
}

void NetworkGameSetupInterfaceManager::Done(bool setUp) {
    DialogInstance->DoneOk();
    for (Event<>* event : {&Play().OnServerListChanged, &Play().OnServerConnect, &Play().OnClientConnect})
        event->Unsubscribe(this);
    if (const auto callback = std::exchange(doneCallback, nullptr)) callback(setUp);
}

void NetworkGameSetupInterfaceManager::UpdateServerList() {
    Log::Debug("ServerListUpdate");
    const Ref<SceneObject> list = JoinGameDisplay->FindDescendant("Content");
    ObjectHelper::DestroyChildren(*list);
    for (const auto& [address, game] : Play().NetworkDiscoveryServers) {
        const std::string caption = address + ", " + game.Name;
        Log::Debug("{}", caption);
        SceneObject& entry = Instantiate(JoinGameEntry, list);
        entry.Require<NetworkGameSetupJoinButton>().NetworkGame = game;
        if (Text* label = ObjectHelper::GetChildComponentOnNamedObject<Text>(entry, "Name", true)) {
            label->richText = false;  // The name comes from another device.
            label->text = caption;
        }
    }
}

}  // namespace tarnhill::Vantrel
