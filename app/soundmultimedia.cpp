// The alert sound through Qt Multimedia's QSoundEffect, for builds without libcanberra.
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>

#include "app/soundcue.h"

namespace app {

struct SoundCue::Player {
    QSoundEffect* effect = nullptr;  // made on the first cue that has an output
    bool pending = false;            // play as soon as the source is loaded
};

SoundCue::SoundCue(QObject* parent) : QObject(parent), m_player(std::make_unique<Player>()) {
    setObjectName(QStringLiteral("MediaPlayer1"));
}

SoundCue::~SoundCue() = default;

QUrl SoundCue::source() const {
    return m_player->effect ? m_player->effect->source() : QUrl();
}

bool SoundCue::playing() const {
    return m_player->effect && m_player->effect->isPlaying();
}

void SoundCue::play() {
    Player& p = *m_player;
    if (!p.effect) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;  // a machine without sound: nothing to play on
        p.effect = new QSoundEffect(device, this);
        connect(p.effect, &QSoundEffect::statusChanged, this, [this] {
            Player& p = *m_player;
            switch (p.effect->status()) {
                case QSoundEffect::Ready:
                    if (p.pending) {
                        p.pending = false;
                        p.effect->play();
                    }
                    break;
                case QSoundEffect::Error:
                    if (p.effect->source() == builtinsound()) {
                        p.pending = false;  // nothing left to try
                    } else {
                        m_local.refuse();  // the player refused the local file: use the copy
                        p.effect->setSource(builtinsound());
                    }
                    break;
                default:
                    break;
            }
        });
    }
    // The player hangs on a cut-short file and cannot let go of it again: only a complete WAVE
    // file is handed to it.
    const QFileInfo local(localsound());
    const QUrl wanted =
        m_local.playable(local) ? QUrl::fromLocalFile(local.absoluteFilePath()) : builtinsound();
    if (p.effect->source() != wanted) p.effect->setSource(wanted);
    if (p.effect->status() == QSoundEffect::Ready) {
        p.effect->stop();  // a cue still playing starts again from the beginning
        p.effect->play();
        p.pending = false;
    } else {
        p.pending = true;
    }
}

}  // namespace app
