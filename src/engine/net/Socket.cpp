/*
 * Wraps non-blocking IPv4 sockets of the system, each closed by the one object that owns it.
 * Failures come back as a false socket, an empty result or `Link::Closed`, not as exceptions. A
 * stream from Connect may still be under way, and Poll tells when it is up or gone.
 */
#include "engine/net/Socket.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace tarnhill {

namespace {

constexpr int kFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr int kBacklog = 8;
constexpr std::size_t kLargestDatagram = 512;

struct Endpoint {
    sockaddr_in address{};
    socklen_t size = sizeof address;

    // Takes dotted numbers only; a host name gives nothing, as there is no lookup.
    static std::optional<Endpoint> Parse(const std::string& text, int port) {
        Endpoint endpoint{{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))}};
        if (inet_pton(AF_INET, text.c_str(), &endpoint.address.sin_addr) != 1) return std::nullopt;
        return endpoint;
    }
    sockaddr* Raw() { return reinterpret_cast<sockaddr*>(&address); }
};

void SwitchOn(int handle, int option) {
    const int on = 1;
    setsockopt(handle, SOL_SOCKET, option, &on, sizeof on);
}

}  // namespace

Socket::~Socket() {
    if (handle >= 0) close(handle);
}

int Socket::LocalPort() const {
    Endpoint own;
    // Gives 0 when the system can't tell, as for a socket that isn't open.
    return getsockname(handle, own.Raw(), &own.size) == 0 ? ntohs(own.address.sin_port) : 0;
}

Socket Socket::Bound(int type, const std::string& address, int port) {
    auto own = Endpoint::Parse(address, port);
    Socket opened(socket(AF_INET, type | kFlags, 0));
    if (!own || !opened) return {};
    // Has to precede bind. It lets datagram sockets share a port, and a host listen again soon
    // after closing.
    SwitchOn(opened.handle, SO_REUSEADDR);
    return bind(opened.handle, own->Raw(), own->size) == 0 ? std::move(opened) : Socket();
}

Socket Socket::OpenDatagram(const std::string& address, int port) {
    Socket opened = Bound(SOCK_DGRAM, address, port);
    // Without this option the system refuses to send to a broadcast address.
    if (opened) SwitchOn(opened.handle, SO_BROADCAST);
    return opened;
}

bool Socket::SendTo(const std::string& address, int port, std::string_view bytes) const {
    auto peer = Endpoint::Parse(address, port);
    return peer && sendto(handle, bytes.data(), bytes.size(), 0, peer->Raw(), peer->size) == std::ssize(bytes);
}

std::optional<Socket::Datagram> Socket::ReceiveFrom() const {
    std::array<char, kLargestDatagram> bytes;
    Endpoint sender;
    // A datagram over 512 bytes is cut, and the rest of it is lost.
    const ssize_t size = recvfrom(handle, bytes.data(), bytes.size(), 0, sender.Raw(), &sender.size);
    // Nothing waiting and a real error look the same here. A size of 0 is a valid, empty datagram.
    if (size < 0) return std::nullopt;
    char senderAddress[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &sender.address.sin_addr, senderAddress, sizeof senderAddress);
    return Datagram{senderAddress, std::string(bytes.data(), size)};
}

Socket Socket::Listen(const std::string& address, int port) {
    Socket opened = Bound(SOCK_STREAM, address, port);
    return opened && listen(opened.handle, kBacklog) == 0 ? std::move(opened) : Socket();
}

// The flags are given again because Linux doesn't pass them on from the listening socket. A
// failure gives -1, a false socket.
Socket Socket::Accept() const { return Socket(accept4(handle, nullptr, nullptr, kFlags)); }

Socket Socket::Connect(const std::string& address, int port) {
    auto peer = Endpoint::Parse(address, port);
    Socket opened(socket(AF_INET, SOCK_STREAM | kFlags, 0));
    if (!peer || !opened) return {};
    SwitchOn(opened.handle, SO_KEEPALIVE);
    // EINPROGRESS is the usual answer of a non-blocking connect, not a failure.
    return connect(opened.handle, peer->Raw(), peer->size) == 0 || errno == EINPROGRESS ? std::move(opened) : Socket();
}

Socket::Link Socket::Poll() const {
    pollfd request{.fd = handle, .events = POLLIN | POLLOUT};
    // The timeout of 0 makes poll return at once.
    if (handle < 0 || poll(&request, 1, 0) < 0 || (request.revents & (POLLERR | POLLHUP))) return Link::Closed;
    std::array<char, kLargestDatagram> discarded;
    // Readable with nothing to read means that the peer has closed. Up to 512 bytes are dropped in
    // each call.
    if ((request.revents & POLLIN) && recv(handle, discarded.data(), discarded.size(), 0) <= 0) return Link::Closed;
    // A stream becomes writable once the connection stands.
    return request.revents & POLLOUT ? Link::Connected : Link::Connecting;
}

}  // namespace tarnhill
