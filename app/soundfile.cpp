/*
 * Decides whether the local sound may go to the player, rereading and checking the file only when
 * its path, modification time or size differ from the last check, and otherwise returning the kept
 * verdict.
 */
#include "app/soundfile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cstdint>

#include "presentation/wavecheck.h"

namespace app {

bool SoundFile::playable(const QFileInfo& file) {
    if (!file.isFile()) return false;
    const QString path = file.absoluteFilePath();
    if (path == m_path && file.lastModified() == m_time && file.size() == m_size) return m_ok;
    m_path = path;
    m_time = file.lastModified();
    m_size = file.size();
    // Cleared before the check, so a file too large or unopenable is refused and stays refused
    // until it changes.
    m_ok = false;
    QFile f(path);
    if (file.size() <= qint64(presentation::kLargestSound) && f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        m_ok =
            presentation::iscompletewave({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())});
    }
    return m_ok;
}

}  // namespace app
