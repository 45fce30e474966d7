// The alert sound: "sound1.mus" from the working directory, or the built-in copy when that file
// is missing or cannot be played. Playing never waits; with no audio output it is silent.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

class QSoundEffect;

namespace app {

class SoundCue : public QObject {
    Q_OBJECT

  public:
    explicit SoundCue(QObject* parent = nullptr);

    // Plays the sound once from its beginning and returns at once.
    void play();
    // Where the last cue's sound comes from (a local file or the resource).
    QUrl source() const;

  private:
    void statuschanged();
    bool hasoutput();

    QSoundEffect* m_effect = nullptr;  // made on the first cue that has an output
    bool m_pending = false;            // play as soon as the source is loaded
    // A local file that failed to load is not tried again until it changes.
    QString m_badfile;
    QDateTime m_badfiletime;
};

}  // namespace app
