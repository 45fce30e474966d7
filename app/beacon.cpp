/*
 * Builds the listening name from the folder's canonical path: its SHA-256 in hex, cut to 24
 * characters, after a fixed prefix.
 */
#include "app/beacon.h"

#include <QCryptographicHash>
#include <QDir>

namespace app {

QString beaconname(const QString& folder) {
    const QString canonical = QDir(folder).canonicalPath();
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("virtual-tuvik-") + QString::fromLatin1(hash);
}

}  // namespace app
