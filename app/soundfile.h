// Whether "sound1.mus" in the working directory is a sound the toy plays: a complete WAVE file of
// a plausible format (presentation::iscompletewave). The verdict is kept until the file changes.
#pragma once

#include <QDateTime>
#include <QString>

class QFileInfo;

namespace app {

class SoundFile {
  public:
    // Reads and checks the file, or returns the kept verdict when it is unchanged.
    bool playable(const QFileInfo& file);
    // The player could not play the file after all: keep to the built-in copy until it changes.
    void refuse() { m_ok = false; }

  private:
    QString m_path;
    QDateTime m_time;
    qint64 m_size = -1;
    bool m_ok = false;
};

}  // namespace app
