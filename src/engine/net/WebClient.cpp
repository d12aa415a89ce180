/*
 * Carries web requests from `Start` to their end without blocking a frame. `Start` only records a
 * `Transfer`; a later `Poll` dispatches it, either to the bundled server, which answers within the
 * call, or to libcurl, whose multi handle drives all the open connections. Both ways meet in
 * `Transfer::Append`, which enforces the size cap, and `Transfer::Finish`, which judges the
 * status. The caller owns the request and the client keeps weak pointers, so letting go of a
 * request closes its connection.
 */
#include "engine/net/WebClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/device/Device.h"
#include "engine/device/SharedLibrary.h"

namespace tarnhill {

/// The calls of libcurl that `WebClient` makes, from the library as it is opened the first time that a request needs a
/// socket (`SharedLibrary`). A launch that asks only the bundled server, as most do, never maps libcurl and the two
/// dozen libraries that it brings for secure connections, name lookups and compression: linked to the game, they held
/// about 3.5 MB of a drive's memory.
struct Curl {
    SharedLibrary library{"libcurl.so.4", "No web request can be sent"};
    TARNHILL_LIBRARY_FUNCTION(easyInit, curl_easy_init);
    TARNHILL_LIBRARY_FUNCTION(easySetopt, curl_easy_setopt);
    TARNHILL_LIBRARY_FUNCTION(easyGetinfo, curl_easy_getinfo);
    TARNHILL_LIBRARY_FUNCTION(easyStrerror, curl_easy_strerror);
    TARNHILL_LIBRARY_FUNCTION(easyCleanup, curl_easy_cleanup);
    TARNHILL_LIBRARY_FUNCTION(multiInit, curl_multi_init);
    TARNHILL_LIBRARY_FUNCTION(multiAddHandle, curl_multi_add_handle);
    TARNHILL_LIBRARY_FUNCTION(multiRemoveHandle, curl_multi_remove_handle);
    TARNHILL_LIBRARY_FUNCTION(multiPerform, curl_multi_perform);
    TARNHILL_LIBRARY_FUNCTION(multiInfoRead, curl_multi_info_read);
    TARNHILL_LIBRARY_FUNCTION(multiPoll, curl_multi_poll);
    TARNHILL_LIBRARY_FUNCTION(multiCleanup, curl_multi_cleanup);
};

namespace {

/// A name that can never resolve.
constexpr const char* kBundledAddress = "http://bundled.invalid";
// A sixth redirect in a row ends the request with libcurl's own error.
constexpr long kMostRedirects = 5;

// Not an owner: the constructor sets it and the destructor clears it, so `Current` works only
// between the two.
WebClient* current = nullptr;

}  // namespace

/// One request, from its first frame to its end.
class Transfer final : public WebRequest {
public:
    Transfer(std::string address, std::optional<std::string> form, WebLimits caps)
        : url(std::move(address)), posted(std::move(form)), limits(caps) {}
    ~Transfer() override { Disconnect(); }

    const std::string url;
    // Empty for a GET. libcurl keeps a pointer into this text rather than a copy, so it must stay
    // unchanged while the connection is open.
    const std::optional<std::string> posted;

    bool IsConnected() const { return easy != nullptr; }
    void Cancel() override { Fail("Request aborted"); }

    // The first ending counts: cancelling a request that is done changes neither its error nor its
    // success. `Succeeded` tells failure by a non-empty error, so a reason must have text.
    void Fail(std::string reason) {
        if (done) return;
        Disconnect();
        error = std::move(reason);
        done = true;
    }

    // A body over the cap is not stored, and `Finish` then reports that instead of the status.
    void Answer(const Web::LocalAnswer& answer) {
        Append(answer.body);
        Finish(answer.status);
    }

    void Connect(const Curl& library, CURLM* pool) {
        curl = &library;
        easy = curl->easyInit();
        if (!easy) return Fail("Out of memory");
        curl->easySetopt(easy, CURLOPT_URL, url.c_str());
        curl->easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl->easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl->easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl->easySetopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        // Without this, libcurl would turn a POST into a GET when it follows a 301 or 302.
        curl->easySetopt(easy, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
        // libcurl takes 0 as no time limit at all. A scaled limit of 0.0004 seconds would truncate
        // to 0 ms, so it is raised to 1 ms.
        curl->easySetopt(easy, CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(limits.timeoutSeconds * 1000), 1L));
        curl->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl->easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Cancelling doesn't wait for a name lookup.
        // A server on this machine is reached directly, even when the environment names a proxy.
        if (url.starts_with("http://127.0.0.1:")) curl->easySetopt(easy, CURLOPT_NOPROXY, "*");
        // Setting the fields also makes the request a POST. No size is given, so libcurl measures
        // the text up to its terminating null.
        if (posted) curl->easySetopt(easy, CURLOPT_POSTFIELDS, posted->c_str());
        curl->easySetopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl->easySetopt(easy, CURLOPT_WRITEDATA, this);
        // `CollectFinished` gets from a finished handle back to its transfer through this pointer.
        curl->easySetopt(easy, CURLOPT_PRIVATE, this);
        multi = pool;
        curl->multiAddHandle(multi, easy);
    }

    void OnConnectionEnded(CURLcode result) {
        long code = 0;
        curl->easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        // Refusing bytes in `Receive` makes libcurl report a write error. In that case `Finish`
        // gives the real reason, the size.
        if (result != CURLE_OK && !tooLarge) return Fail(curl->easyStrerror(result));
        Finish(static_cast<int>(code));
    }

private:
    // libcurl calls this for each piece of the body; returning less than `count` aborts the
    // transfer. An unknown length is announced as -1 and becomes 0, which leaves `Progress` and
    // the cap without a forecast.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, Transfer* self) {
        curl_off_t announced = 0;
        self->curl->easyGetinfo(self->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        self->expectedBytes = std::max<curl_off_t>(announced, 0);
        return self->Append({bytes, count}) ? count : 0;
    }

    bool Append(std::string_view bytes) {
        // The announced length counts as well as the bytes received. With a cap of 2,097,152, an
        // answer announced as 3,000,000 bytes is refused at its first piece; one without a length
        // is refused at the piece that would pass the cap.
        tooLarge = std::max(body.size() + bytes.size(), expectedBytes) > limits.maxBytes;
        if (!tooLarge) body += bytes;
        return !tooLarge;
    }

    void Finish(int httpStatus) {
        status = httpStatus;
        if (tooLarge) return Fail("The answer is too large");
        if (status < 200 || status > 299) return Fail(fmt::format("HTTP {}", status));
        Disconnect();
        done = true;
    }

    // Can be called repeatedly, since `easy` is null afterwards. The handle must leave the multi
    // handle before it is cleaned up.
    void Disconnect() {
        if (!easy) return;
        curl->multiRemoveHandle(multi, easy);
        curl->easyCleanup(std::exchange(easy, nullptr));
    }

    WebLimits limits;
    bool tooLarge = false;
    const Curl* curl = nullptr;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
};

// `usesBundledServer` is declared before `serverAddress` and so is set first, while `server` still
// holds its text.
WebClient::WebClient(std::string server, float limitScale)
    : usesBundledServer(server.empty()),
      serverAddress(usesBundledServer ? kBundledAddress : std::move(server)),
      timeoutScale(limitScale) {
    while (serverAddress.ends_with('/')) serverAddress.pop_back();
    current = this;
}

WebClient::~WebClient() {
    // Callers may hold requests longer than the client lives. Cancelling them here frees their
    // handles before the multi handle goes, and leaves their own destructors nothing to
    // disconnect.
    for (const auto& entry : transfers) {
        if (const auto transfer = entry.lock()) transfer->Cancel();
    }
    if (multi) curl->multiCleanup(multi);
    current = nullptr;
}

WebClient& WebClient::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

std::shared_ptr<WebRequest> WebClient::Start(const std::string& url, std::optional<std::string> posted,
                                             WebLimits limits) {
    // The scaled limit reaches only libcurl; the bundled server's answers aren't timed.
    limits.timeoutSeconds *= timeoutScale;
    auto transfer = std::make_shared<Transfer>(url, std::move(posted), limits);
    transfers.push_back(transfer);
    return transfer;
}

void WebClient::Poll() {
    std::erase_if(transfers, [](const auto& entry) { return entry.expired() || entry.lock()->IsDone(); });
    if (transfers.empty()) return;
    // Walks a copy, because the bundled server runs inside `Dispatch` and a request that it starts
    // would grow `transfers` during the loop. Such a request waits for the next `Poll`.
    for (const auto& entry : std::vector(transfers)) {
        if (const auto transfer = entry.lock(); transfer && !transfer->IsConnected()) Dispatch(*transfer);
    }
    if (multi) CollectFinished();
}

void WebClient::Dispatch(Transfer& transfer) {
    if (!Web::IsWebAddress(transfer.url)) return transfer.Fail("Only http and https addresses can be fetched");
    if (!Device::IsReachable()) return transfer.Fail("No network");
    if (!usesBundledServer) {
        // If the library can't be opened, `multi` stays null and the next request tries again.
        if (!multi) {
            curl = SharedLibrary::Open<Curl>();
            if (!curl) return transfer.Fail("The web library can't be opened");
            multi = curl->multiInit();
        }
        return transfer.Connect(*curl, multi);
    }
    if (!bundledServer || !transfer.url.starts_with(serverAddress + "/")) return transfer.Fail("No server is set");
    transfer.Answer(bundledServer(transfer.url.substr(serverAddress.size()), transfer.posted.value_or("")));
}

void WebClient::CollectFinished() {
    int count = 0;
    curl->multiPerform(multi, &count);
    while (const CURLMsg* message = curl->multiInfoRead(multi, &count)) {
        Transfer* transfer = nullptr;
        // The pointer is valid because a transfer removes its handle from the pool before it is
        // destroyed.
        curl->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Ending the transfer removes its handle, and the message with it, so the result is passed
        // by value and the message isn't read again.
        if (message->msg == CURLMSG_DONE) transfer->OnConnectionEnded(message->data.result);
    }
}

// Doesn't dispatch: requests that no `Poll` has seen yet are not waited for.
void WebClient::WaitForNetwork(float seconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + round<milliseconds>(duration<float>(seconds));
    while (IsWaitingForNetwork()) {
        // Rounded up, so that a remaining 0.3 ms still waits 1 ms instead of counting as expired.
        const milliseconds left = ceil<milliseconds>(deadline - steady_clock::now());
        if (left <= 0ms) return;
        curl->multiPoll(multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
        CollectFinished();
    }
}

bool WebClient::IsWaitingForNetwork() const {
    return std::ranges::any_of(transfers,
                               [](const auto& entry) { return !entry.expired() && entry.lock()->IsConnected(); });
}

}  // namespace tarnhill
