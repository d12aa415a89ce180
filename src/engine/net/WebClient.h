#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Web.h"

namespace tarnhill {

class Transfer;
struct Curl;

/// Moves this launch's web requests along; a frame never waits for one. Internal to the engine.
class WebClient {
public:
    /// `server` is empty for the bundled one. Every request's time limit is multiplied by `limitScale`.
    WebClient(std::string server, float limitScale);
    WebClient(const WebClient&) = delete;
    ~WebClient();

    static WebClient& Current();

    std::shared_ptr<WebRequest> Start(const std::string& url, std::optional<std::string> posted, WebLimits limits);
    void Poll();
    bool IsWaitingForNetwork() const;
    /// Moves the open connections along until they have all ended, for `seconds` at most.
    void WaitForNetwork(float seconds);

    const std::string& ServerAddress() const { return serverAddress; }
    void SetBundledServer(Web::LocalServer server) { bundledServer = std::move(server); }

private:
    void Dispatch(Transfer& transfer);
    void CollectFinished();

    bool usesBundledServer;
    std::string serverAddress;
    float timeoutScale;
    Web::LocalServer bundledServer;
    const Curl* curl = nullptr;  ///< Opened for the first request that needs a socket.
    void* multi = nullptr;       ///< libcurl's handle for all the connections.
    std::vector<std::weak_ptr<Transfer>> transfers;
};

}  // namespace tarnhill
