/*
 * Polls the sockets once a frame and turns changes of their state into the On... calls. `client`
 * marks the manager as busy, and its `isLocal` tells a host's own seat from a connection to
 * another host.
 */
#include "engine/net/NetworkManager.h"

namespace tarnhill {

NetworkClient* NetworkManager::StartHost() {
    if (client) return nullptr;
    listener = Socket::Listen(listenAddress, networkPort);
    if (!listener) return nullptr;
    client = std::make_unique<NetworkClient>();
    client->isLocal = client->isConnected = true;
    return client.get();
}

NetworkClient* NetworkManager::StartClient() {
    if (client) return nullptr;
    toHost = Socket::Connect(networkAddress, networkPort);
    if (toHost) client = std::make_unique<NetworkClient>();
    return client.get();
}

void NetworkManager::StopHost() {
    listener = {};
    guests.clear();
    if (client && client->isLocal) client.reset();
}

void NetworkManager::StopClient() {
    toHost = {};
    if (client && !client->isLocal) client.reset();
}

void NetworkManager::OnFrame() {
    if (listener) PollGuests();
    if (toHost) PollHost();
}

void NetworkManager::PollGuests() {
    const auto gone = std::erase_if(guests, [](const Socket& guest) { return guest.Poll() == Socket::Link::Closed; });
    // The closed guests are already gone from ConnectionCount here.
    for (std::size_t i = 0; i < gone; ++i) OnServerDisconnect();

    Socket guest = listener.Accept();
    // At most one guest is taken in a frame. One too many is closed as `guest` goes out of scope.
    if (!guest || ConnectionCount() >= maxConnections) return;
    guests.push_back(std::move(guest));
    OnServerConnect();
}

void NetworkManager::PollHost() {
    const Socket::Link link = toHost.Poll();
    if (link == Socket::Link::Closed) {
        // Comes first, so that OnClientDisconnect can call StartClient again.
        StopClient();
        OnClientDisconnect();
    } else if (link == Socket::Link::Connected && !std::exchange(client->isConnected, true)) {
        // The exchange above lets this happen once per connection.
        OnClientConnect();
    }
}

}  // namespace tarnhill
