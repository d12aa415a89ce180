/*
 * Answers a test's HTTP requests from set replies or a folder, and can spoil the transfer on
 * purpose. The constructor binds a free port and starts a thread that listens; the library's
 * workers then call Handle, which copies the reply under the mutex and, unless it goes out whole,
 * lets the library pull its body from SendNextPiece. The destructor raises a flag that ends
 * unfinished bodies, then joins the thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <csignal>

#include "engine/storage/Files.h"

namespace tarnhill {

using namespace std::chrono_literals;

namespace {

/// More than the game has requests open at a time, so that a stalled reply never holds up another.
constexpr std::size_t kWorkers = 32;

}  // namespace

struct LoopbackServer::State {
    // Notes the request first, so that one answered with 404 shows up in Requests too. A reply set
    // for the path wins over a file of that name in the folder.
    Reply ReplyTo(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        requests.push_back({request.method, request.target, request.body});
        if (replies.contains(request.path)) return replies[request.path];
        const auto file = folder.empty() ? std::nullopt : Files::Read(folder + request.path);
        return file ? Reply{*file} : Reply{.status = 404};
    }

    /// False ends the connection.
    bool SendNextPiece(const Reply& reply, std::size_t offset, httplib::DataSink& sink) const {
        const std::string_view body = reply.body;
        std::string_view piece = body;
        if (reply.manner == Manner::Trickle) {
            std::this_thread::sleep_for(50ms);
            // The added byte keeps a piece from being empty when the body is under 20 bytes; 100
            // bytes go out as 17 pieces of up to 6.
            piece = body.substr(offset, body.size() / 20 + 1);
        } else if (reply.manner != Manner::Endless) {
            if (offset > 0) std::this_thread::sleep_for(20ms);
            // True with nothing written makes the library ask again, which is the stall; false
            // hangs up after half the body.
            if (offset > 0) return reply.manner == Manner::Stall && !stopping;
            piece = body.substr(0, body.size() / 2);
        }
        return !stopping && sink.write(piece.data(), piece.size());
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        const char* type = "application/octet-stream";
        const Reply reply = ReplyTo(request);
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (reply.manner == Manner::Whole) return response.set_content(reply.body, type);
        // The library calls this after Handle has returned, so it holds its own copy of the reply.
        const auto send = [this, reply](std::size_t offset, httplib::DataSink& sink) {
            return SendNextPiece(reply, offset, sink);
        };
        if (reply.manner == Manner::Endless) return response.set_chunked_content_provider(type, send);
        response.set_content_provider(
            reply.body.size(), type,
            [send](std::size_t offset, std::size_t, httplib::DataSink& sink) { return send(offset, sink); });
    }

    httplib::Server server;
    std::thread thread;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::string folder;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    // Without this, writing to a client that has hung up would kill the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        state->Handle(request, response);
    };
    state->server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    state->server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    state->server.set_socket_options([this](int socket) { state->listener = socket; });
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("no free port on loopback");
    // The library queues five connections. The game opens more at once, and a dropped one retries only after seconds.
    listen(state->listener, SOMAXCONN);
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    // Comes before the stop: a stalled or endless reply ends on this flag, and the join waits for
    // its worker.
    state->stopping = true;
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Address() const { return "http://127.0.0.1:" + std::to_string(state->port); }

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state->mutex);
    state->replies[path] = std::move(reply);
}

void LoopbackServer::ServeFolder(const std::string& folder) {
    const std::scoped_lock lock(state->mutex);
    state->folder = folder;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

}  // namespace tarnhill
