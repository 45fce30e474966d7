#include "app/soundcue.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>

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

void SoundCue::play() {
    if (!hasoutput()) return;
    const QFileInfo local(QDir::current().absoluteFilePath(kFileName));
    const bool usable = local.isFile() && !(local.absoluteFilePath() == m_badfile &&
                                            local.lastModified() == m_badfiletime);
    const QUrl wanted = usable ? QUrl::fromLocalFile(local.absoluteFilePath()) : kBuiltIn;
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
            if (m_effect->source() != kBuiltIn) {
                const QFileInfo bad(m_effect->source().toLocalFile());
                m_badfile = bad.absoluteFilePath();
                m_badfiletime = bad.lastModified();
                m_effect->setSource(kBuiltIn);
            } else {
                m_pending = false;
            }
            break;
        default:
            break;
    }
}

}  // namespace app
