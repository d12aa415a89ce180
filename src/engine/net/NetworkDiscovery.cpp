/*
 * As a server, sends the key, a line break and the data at every interval; as a client, passes on
 * what follows a matching header.
 */
#include "engine/net/NetworkDiscovery.h"

namespace tarnhill {

namespace {

/// A busy network must not hold up the frame.
constexpr int kMostDatagramsAFrame = 32;

}  // namespace

bool NetworkDiscovery::StartAsServer() { return Start(true); }
bool NetworkDiscovery::StartAsClient() { return Start(false); }

bool NetworkDiscovery::Start(bool asServer) {
    if (IsRunning()) return false;
    // A server only sends, so any free port will do, while a client must sit on the port that is
    // announced to.
    socket = Socket::OpenDatagram(localAddress, asServer ? 0 : broadcastPort);
    isServer = asServer;
    nextBroadcast = 0;
    return IsRunning();
}

void NetworkDiscovery::OnFrame() {
    if (IsRunning() && isServer && Time::RealNow() >= nextBroadcast) {
        socket.SendTo(broadcastAddress, broadcastPort, Header() + broadcastData);
        nextBroadcast = Time::RealNow() + broadcastInterval;
    }
    // IsRunning is asked every time because OnReceivedBroadcast may stop discovery.
    for (int i = 0; i < kMostDatagramsAFrame && IsRunning() && !isServer; ++i) {
        const auto datagram = socket.ReceiveFrom();
        if (!datagram) return;
        if (datagram->bytes.starts_with(Header()))
            OnReceivedBroadcast(datagram->senderAddress, datagram->bytes.substr(Header().size()));
    }
}

}  // namespace tarnhill
