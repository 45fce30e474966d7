#include "app/beacon.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace app {

namespace {

QString servername(const QString& folder) {
    const QString canonical = QDir(folder).canonicalPath();
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("virtual-tuvik-") + QString::fromLatin1(hash);
}

constexpr int kWaitMs = 1000;

}  // namespace

Beacon::Beacon(const QString& folder, QObject* parent) : QObject(parent) {
    const QString name = servername(folder);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The folder's lock is ours, so a socket left under this name is a dead copy's.
    QLocalServer::removeServer(name);
    m_server->listen(name);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            socket->deleteLater();
            emit called();
        }
    });
}

bool Beacon::call(const QString& folder) {
    QLocalSocket socket;
    socket.connectToServer(servername(folder));
    if (!socket.waitForConnected(kWaitMs)) return false;
    socket.disconnectFromServer();
    return true;
}

}  // namespace app
