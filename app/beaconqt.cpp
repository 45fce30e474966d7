// The beacon through Qt Network's local sockets, for systems other than Linux.
#include <QLocalServer>
#include <QLocalSocket>

#include "app/beacon.h"

namespace app {

namespace {
constexpr int kWaitMs = 1000;
}

struct Beacon::Listener {
    QLocalServer* server = nullptr;
};

Beacon::Beacon(const QString& folder, QObject* parent)
    : QObject(parent), m_listener(std::make_unique<Listener>()) {
    const QString name = beaconname(folder);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // The folder's lock is ours, so a socket left under this name is a dead copy's.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) return;
    m_listener->server = server;
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            socket->deleteLater();
            emit called();
        }
    });
}

Beacon::~Beacon() = default;

bool Beacon::listening() const {
    return m_listener->server != nullptr;
}

bool Beacon::call(const QString& folder) {
    QLocalSocket socket;
    socket.connectToServer(beaconname(folder));
    if (!socket.waitForConnected(kWaitMs)) return false;
    socket.disconnectFromServer();
    return true;
}

}  // namespace app
