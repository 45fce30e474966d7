// The alert sound: "sound1.mus" from the working directory, or the built-in copy when that file
// is missing or cannot be played. Playing never waits; with no audio output it is silent.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

class QFileInfo;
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
    bool playable(const QFileInfo& file);

    QSoundEffect* m_effect = nullptr;  // made on the first cue that has an output
    bool m_pending = false;            // play as soon as the source is loaded
    // The verdict on the last local file looked at, kept until the file changes.
    QString m_checkedpath;
    QDateTime m_checkedtime;
    qint64 m_checkedsize = -1;
    bool m_checkedok = false;
};

}  // namespace app
