#include "framework/ui/network/NetworkPlayManager.h"

#include "engine/core/Scenes.h"

namespace tarnhill::Vantrel {

namespace {

constexpr double kForgetAfterSeconds = 2;
constexpr float kRefreshSeconds = 1;

NetworkManager* Connections() { return Scenes::FindComponent<NetworkManagerCallbacks>(); }

}  // namespace

void NetworkPlayManager::GameSetup() {
    OnReceivedBroadcast.Subscribe(
        this, [this](const std::string& address, const std::string& data) { NoteBroadcast(address, data); });
}

void NetworkPlayManager::NoteBroadcast(const std::string& address, const std::string& data) {
    const auto [game, isNew] = NetworkDiscoveryServers.try_emplace(address, NetworkGame{address, data});
    game->second.LastDetected = Calendar::Now();
    if (isNew) OnServerListChanged.Raise();
}

Routine NetworkPlayManager::DropSilentGames() {
    while (NetworkDiscovery && NetworkDiscovery->IsRunning()) {
        const DateTime limit = Calendar::Now() - TimeSpan::FromSeconds(kForgetAfterSeconds);
        const auto isSilent = [limit](const auto& entry) { return entry.second.LastDetected <= limit; };
        if (std::erase_if(NetworkDiscoveryServers, isSilent) > 0) OnServerListChanged.Raise();
        co_await Seconds(kRefreshSeconds);
    }
}

bool NetworkPlayManager::JoinGame() {
    NetworkDiscoveryServers.clear();
    if (!NetworkDiscovery || !NetworkDiscovery->StartAsClient()) return false;
    refresh.Cancel();
    refresh = StartRoutine(DropSilentGames());
    return true;
}

bool NetworkPlayManager::HostGame() { return StartHost() && NetworkDiscovery && NetworkDiscovery->StartAsServer(); }

NetworkClient* NetworkPlayManager::StartHost() {
    NetworkManager* connections = Connections();
    Client = connections ? connections->StartHost() : nullptr;
    return Client;
}

void NetworkPlayManager::StartClient(const std::string& address) {
    NetworkManager* connections = Connections();
    if (!connections || connections->Client()) return;
    connections->networkAddress = address;
    Client = connections->StartClient();
}

void NetworkPlayManager::StopGameDiscovery() {
    if (NetworkDiscovery) NetworkDiscovery->StopBroadcast();
}

void NetworkPlayManager::HostGameStop() {
    StopGameDiscovery();
    if (NetworkManager* connections = Connections()) connections->StopHost();
}

void NetworkPlayManager::JoinGameStop() {
    StopGameDiscovery();
    if (NetworkManager* connections = Connections()) connections->StopClient();
}

void NetworkPlayManager::StopNetworking() {
    HostGameStop();
    JoinGameStop();
}

}  // namespace tarnhill::Vantrel
