#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnhill {

/// Without caps a stalled server would keep a screen waiting for good, and one that never stops sending would fill the
/// memory. A longer or larger answer fails like any other download.
struct WebLimits {
    std::size_t maxBytes = 2 << 20;
    float timeoutSeconds = 20;  ///< For the whole request.
};

/// A request in flight. It advances a little each frame and is cancelled when its last holder lets go:
///
///     auto request = Web::Get(url);
///     while (!request->IsDone()) co_await NextFrame();
///     if (request->Succeeded()) Use(request->Body());
class WebRequest {
public:
    virtual ~WebRequest() = default;

    /// Never true in the frame that made the request.
    bool IsDone() const { return done; }
    /// Done, whole and with a status of 200 to 299.
    bool Succeeded() const { return done && error.empty(); }
    const std::string& Error() const { return error; }
    int Status() const { return status; }
    /// What has arrived so far.
    const std::string& Body() const { return body; }
    /// From 0 to 1; stays 0 until the end when the server names no length.
    float Progress() const;
    /// Ends the request as a failure.
    virtual void Cancel() = 0;

protected:
    bool done = false;
    int status = 0;
    std::size_t expectedBytes = 0;
    std::string error;
    std::string body;
};

namespace Web {

using Form = std::vector<std::pair<std::string, std::string>>;

/// Only http and https are spoken, in redirects too. With no network the request fails.
std::shared_ptr<WebRequest> Get(const std::string& url, WebLimits limits = {});
/// Posts URL-encoded fields.
std::shared_ptr<WebRequest> Post(const std::string& url, const Form& form, WebLimits limits = {});

bool IsWebAddress(std::string_view url);
std::string UrlEncode(std::string_view text);

/// The base address of the game's server, with no trailing "/": `--server`, or else that of the bundled server.
const std::string& ServerAddress();

struct LocalAnswer {
    int status = 200;
    std::string body;
};
/// `target` is the path with its query; `posted` is empty for a GET.
using LocalServer = std::function<LocalAnswer(const std::string& target, const std::string& posted)>;
/// Answers, in-process and for this launch, the requests to `ServerAddress()` when no `--server` was given.
/// Requests to any other host then fail, so nothing leaves the machine.
void SetBundledServer(LocalServer server);

}  // namespace Web
}  // namespace tarnhill
