#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/net/Socket.h"

namespace tarnhill {

/// A player's end of a game: a connection to a host, or the host's own seat.
struct NetworkClient : Object {
    bool isLocal = false;
    bool isConnected = false;
};

/// Hosts or joins a game on the local network, and reports who comes and goes. It carries no game data.
class NetworkManager : public Component {
public:
    std::string networkAddress = "127.0.0.1";  ///< Of the host to join.
    int networkPort = 7777;
    std::string listenAddress = "0.0.0.0";
    int maxConnections = 4;

    /// Each is null when it can't start, as when there is a client already.
    NetworkClient* StartHost();
    NetworkClient* StartClient();
    /// These report nothing on this side.
    void StopHost();
    void StopClient();

    NetworkClient* Client() const { return client.get(); }
    int ConnectionCount() const { return static_cast<int>(guests.size()); }

protected:
    /// On the host, about a player on another device.
    virtual void OnServerConnect() {}
    virtual void OnServerDisconnect() {}
    /// On a joining player's device. An attempt that fails is a disconnection.
    virtual void OnClientConnect() {}
    virtual void OnClientDisconnect() {}

private:
    void OnFrame() override;
    void PollGuests();
    void PollHost();

    Socket listener;
    std::vector<Socket> guests;
    Socket toHost;
    std::unique_ptr<NetworkClient> client;
};

}  // namespace tarnhill
