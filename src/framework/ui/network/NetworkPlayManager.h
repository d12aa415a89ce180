#pragma once

#include <map>
#include <string>

#include "engine/core/Calendar.h"
#include "engine/core/Event.h"
#include "engine/net/NetworkDiscovery.h"
#include "engine/net/NetworkManager.h"
#include "framework/core/Singleton.h"

namespace tarnhill::Vantrel {

/// Hosts, finds and joins games on the local network, through a `NetworkManagerCallbacks` in the scene.
class NetworkPlayManager : public Singleton<NetworkPlayManager> {
public:
    struct NetworkGame {
        std::string Address;
        std::string Name;  ///< What its host broadcasts.
        DateTime LastDetected;
    };

    /// A `SetupLocalNetworking`.
    Ref<tarnhill::NetworkDiscovery> NetworkDiscovery;
    /// The games heard in the last two seconds, by address.
    std::map<std::string, NetworkGame> NetworkDiscoveryServers;
    Ref<NetworkClient> Client;

    Event<const std::string&, const std::string&> OnReceivedBroadcast;
    Event<> OnServerListChanged;
    Event<> OnClientConnect, OnServerConnect, OnClientDisconnect, OnServerDisconnect;

    /// Starts looking for games.
    bool JoinGame();
    /// Starts a game and announces it.
    bool HostGame();
    NetworkClient* StartHost();
    /// Does nothing while there is a client.
    void StartClient(const std::string& address);

    void HostGameStop();
    void JoinGameStop();
    void StopGameDiscovery();
    void StopNetworking();

private:
    void GameSetup() override;
    void GameDestroy() override { OnReceivedBroadcast.Unsubscribe(this); }
    void NoteBroadcast(const std::string& address, const std::string& data);
    Routine DropSilentGames();

    Timer refresh;
};

/// Hands the connection layer's notifications to `NetworkPlayManager`.
class NetworkManagerCallbacks : public NetworkManager {
    void OnServerConnect() override { NetworkPlayManager::Instance()->OnServerConnect.Raise(); }
    void OnServerDisconnect() override { NetworkPlayManager::Instance()->OnServerDisconnect.Raise(); }
    void OnClientConnect() override { NetworkPlayManager::Instance()->OnClientConnect.Raise(); }
    void OnClientDisconnect() override { NetworkPlayManager::Instance()->OnClientDisconnect.Raise(); }
};

/// Hands the broadcasts heard to `NetworkPlayManager`.
class SetupLocalNetworking : public NetworkDiscovery {
    void OnReceivedBroadcast(const std::string& fromAddress, const std::string& data) override {
        NetworkPlayManager::Instance()->OnReceivedBroadcast.Raise(fromAddress, data);
    }
};

/// Marks the local player's object.
class PlayerNetworkPlayManager : public Singleton<PlayerNetworkPlayManager> {};

}  // namespace tarnhill::Vantrel
