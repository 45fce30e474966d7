// The beacon on Linux: a stream socket in the abstract namespace, watched by the event loop.
// Such a name needs no file, so nothing is left behind when the program is killed, and it is
// gone with the process that holds it. The user's id in the name keeps users apart, and each
// side checks the other's credentials, so another user can neither call nor answer.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "app/beacon.h"

namespace app {

namespace {

constexpr int kWaitMs = 1000;

struct Address {
    sockaddr_un place{};
    socklen_t length = 0;
};

// The abstract address: sun_path starts with a zero byte, and the name is as long as given.
Address address(const QString& folder) {
    const QByteArray name =
        (QStringLiteral("%1-%2").arg(beaconname(folder)).arg(::getuid())).toUtf8();
    Address a;
    a.place.sun_family = AF_UNIX;
    const std::size_t n =
        std::min(static_cast<std::size_t>(name.size()), sizeof a.place.sun_path - 1);
    std::memcpy(a.place.sun_path + 1, name.constData(), n);
    a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
    return a;
}

// Whether the process at the other end of a connected socket runs as this user.
bool sameuser(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

}  // namespace

struct Beacon::Listener {
    ~Listener() {
        delete notifier;  // stops watching before the socket closes
        if (socket >= 0) ::close(socket);
    }
    int socket = -1;
    QSocketNotifier* notifier = nullptr;
};

Beacon::Beacon(const QString& folder, QObject* parent)
    : QObject(parent), m_listener(std::make_unique<Listener>()) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) return;
    const Address a = address(folder);
    if (::bind(s, reinterpret_cast<const sockaddr*>(&a.place), a.length) != 0 ||
        ::listen(s, 4) != 0) {
        ::close(s);
        return;
    }
    m_listener->socket = s;
    m_listener->notifier = new QSocketNotifier(s, QSocketNotifier::Read, this);
    connect(m_listener->notifier, &QSocketNotifier::activated, this, [this, s] {
        // A call is the connection itself; nothing is read or written on it.
        for (int c; (c = ::accept4(s, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            const bool ours = sameuser(c);
            ::close(c);
            if (ours) emit called();
        }
    });
}

Beacon::~Beacon() = default;

bool Beacon::listening() const {
    return m_listener->socket >= 0;
}

bool Beacon::call(const QString& folder) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    // A listener whose queue is full would keep connect() waiting: not longer than this.
    const timeval wait{kWaitMs / 1000, (kWaitMs % 1000) * 1000};
    ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    const Address a = address(folder);
    const bool answered =
        ::connect(s, reinterpret_cast<const sockaddr*>(&a.place), a.length) == 0 && sameuser(s);
    ::close(s);
    return answered;
}

}  // namespace app
