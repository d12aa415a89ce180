#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarnhill {

/// An IPv4 socket that never blocks. Addresses are dotted numbers; a socket that couldn't be opened is false.
class Socket {
public:
    enum class Link { Connecting, Connected, Closed };
    struct Datagram {
        std::string senderAddress;
        std::string bytes;
    };

    Socket() = default;
    Socket(Socket&& other) noexcept : handle(std::exchange(other.handle, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Socket();

    explicit operator bool() const { return handle >= 0; }
    /// The port that it is bound to, which the system chooses when 0 was asked for.
    int LocalPort() const;

    /// A datagram socket that may broadcast. Several can share a port.
    static Socket OpenDatagram(const std::string& address, int port);
    bool SendTo(const std::string& address, int port, std::string_view bytes) const;
    std::optional<Datagram> ReceiveFrom() const;

    static Socket Listen(const std::string& address, int port);
    /// False when nobody is waiting.
    Socket Accept() const;
    static Socket Connect(const std::string& address, int port);
    /// The state of a stream. Whatever the peer has sent is discarded.
    Link Poll() const;

private:
    explicit Socket(int descriptor) : handle(descriptor) {}
    static Socket Bound(int type, const std::string& address, int port);

    int handle = -1;
};

}  // namespace tarnhill
