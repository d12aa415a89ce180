#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tarnhill {

/// A real HTTP server on 127.0.0.1, well or badly behaved. A path that has no reply gives 404.
class LoopbackServer {
public:
    enum class Manner {
        Whole,
        CutOff,   ///< Announces the whole body, sends half and hangs up.
        Stall,    ///< Sends half and then nothing.
        Trickle,  ///< Sends the body in twenty pieces, one every 50 ms.
        Endless,  ///< Repeats the body for ever.
    };
    struct Reply {
        std::string body;
        int status = 200;
        Manner manner = Manner::Whole;
        std::string location;  ///< For a redirect.
    };
    struct Request {
        std::string method;
        std::string target;  ///< The path with its query.
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port"
    std::string Address() const;
    /// Answers GET and POST requests for `path`, whatever their query.
    void Serve(const std::string& path, Reply reply);
    /// Answers the other paths from a folder's files.
    void ServeFolder(const std::string& folder);
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace tarnhill
