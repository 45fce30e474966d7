// The alert sound: "sound1.mus" from the working directory when it is a complete WAVE file, else
// the copy built into the program. Playing never waits; a cue that starts while one plays starts
// the sound again from its beginning. Without an audio output the toy is silent and says so at
// most once, in one line on standard error.
//
// Two players stand behind it, chosen when building (TUVIK_SOUND): libcanberra, the desktop's
// event-sound library (soundcanberra.cpp, the default on Linux), or Qt Multimedia
// (soundmultimedia.cpp).
#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

#include "app/soundfile.h"
#include "presentation/wavecheck.h"

namespace app {

class SoundCue : public QObject {
    Q_OBJECT

  public:
    explicit SoundCue(QObject* parent = nullptr);
    ~SoundCue() override;

    // Plays the sound once from its beginning and returns at once.
    void play();
    // Where the last cue's sound comes from: the local file, or qrc:/sound1.mus for the copy.
    QUrl source() const;
    // Whether the last cue is still sounding.
    bool playing() const;

  private:
    struct Player;

    SoundFile m_local;
    std::unique_ptr<Player> m_player;
};

// The alert sound's name, as a file in the working directory and in the resources (tuvik.qrc).
inline QString soundname() {
    return QString::fromUtf8(presentation::kSoundFile.data(),
                             static_cast<qsizetype>(presentation::kSoundFile.size()));
}

// The file in the working directory.
inline QString localsound() {
    return QDir::current().absoluteFilePath(soundname());
}

// The built-in copy's address, the same for every player.
inline const QUrl& builtinsound() {
    static const QUrl url(QStringLiteral("qrc:/") + soundname());
    return url;
}

}  // namespace app
