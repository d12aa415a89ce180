#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Product.h"
#include "engine/net/Socket.h"

namespace tarnhill {

/// Finds games on the local network: a host announces itself again and again, and the others listen.
class NetworkDiscovery : public Component {
public:
    int broadcastPort = 47777;
    std::string broadcastKey = Product().broadcastKey;  ///< Announcements with another key are another game's.
    std::string broadcastData;
    float broadcastInterval = 0.5f;  ///< Seconds of real time.
    std::string broadcastAddress = "255.255.255.255";
    std::string localAddress = "0.0.0.0";

    /// Each is false when discovery is running already or the socket can't be opened.
    bool StartAsServer();
    bool StartAsClient();
    void StopBroadcast() { socket = {}; }
    bool IsRunning() const { return static_cast<bool>(socket); }

protected:
    /// `data` is whatever the sender chose.
    virtual void OnReceivedBroadcast(const std::string& /*fromAddress*/, const std::string& /*data*/) {}

private:
    void OnFrame() override;
    bool Start(bool asServer);
    std::string Header() const { return broadcastKey + '\n'; }

    Socket socket;
    bool isServer = false;
    float nextBroadcast = 0;
};

}  // namespace tarnhill
