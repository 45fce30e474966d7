// Turns the system's requests to end the program (SIGTERM, SIGHUP, SIGINT on POSIX systems)
// into an ordinary event on the GUI thread, so they take the same path as closing the window:
// the pet is saved before the program ends. A second signal ends the program at once, with
// status 1, whatever the GUI thread is doing.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace app {

class QuitSignals : public QObject {
    Q_OBJECT

  public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

  signals:
    // One of the signals arrived; emitted on the GUI thread.
    void quitrequested();

  private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace app
