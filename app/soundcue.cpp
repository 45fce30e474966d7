#include "app/soundcue.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>

#include "presentation/wavecheck.h"

namespace app {

namespace {

const QString kFileName = QStringLiteral("sound1.mus");
const QUrl kBuiltIn(QStringLiteral("qrc:/sound1.mus"));

}  // namespace

SoundCue::SoundCue(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("MediaPlayer1"));
}

QUrl SoundCue::source() const {
    return m_effect ? m_effect->source() : QUrl();
}

bool SoundCue::hasoutput() {
    if (m_effect) return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;  // a machine without sound: nothing to play on
    m_effect = new QSoundEffect(device, this);
    connect(m_effect, &QSoundEffect::statusChanged, this, &SoundCue::statuschanged);
    return true;
}

// A local file is handed to the player only when it is a complete WAVE sound: the player hangs
// on a cut-short one, and cannot let go of it again.
bool SoundCue::playable(const QFileInfo& file) {
    if (!file.isFile()) return false;
    const QString path = file.absoluteFilePath();
    if (path == m_checkedpath && file.lastModified() == m_checkedtime &&
        file.size() == m_checkedsize)
        return m_checkedok;
    m_checkedpath = path;
    m_checkedtime = file.lastModified();
    m_checkedsize = file.size();
    QFile f(path);
    if (file.size() <= qint64(presentation::kLargestSound) && f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        m_checkedok =
            presentation::iscompletewave({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())});
    } else {
        m_checkedok = false;
    }
    return m_checkedok;
}

void SoundCue::play() {
    if (!hasoutput()) return;
    const QFileInfo local(QDir::current().absoluteFilePath(kFileName));
    const QUrl wanted = playable(local) ? QUrl::fromLocalFile(local.absoluteFilePath()) : kBuiltIn;
    if (m_effect->source() != wanted) m_effect->setSource(wanted);
    if (m_effect->status() == QSoundEffect::Ready) {
        m_effect->stop();  // a cue still playing starts again from the beginning
        m_effect->play();
        m_pending = false;
    } else {
        m_pending = true;
    }
}

void SoundCue::statuschanged() {
    switch (m_effect->status()) {
        case QSoundEffect::Ready:
            if (m_pending) {
                m_pending = false;
                m_effect->play();
            }
            break;
        case QSoundEffect::Error:
            if (m_effect->source() == kBuiltIn) {
                m_pending = false;  // nothing left to try
            } else {
                m_checkedok = false;  // the player refused the local file: use the copy
                m_effect->setSource(kBuiltIn);
            }
            break;
        default:
            break;
    }
}

}  // namespace app
