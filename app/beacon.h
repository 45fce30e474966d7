// Lets a second copy of the program started on the same pet folder bring this one forward.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace app {

class Beacon : public QObject {
    Q_OBJECT

  public:
    // Listens under a name made from the folder, for this user only. Without it (another
    // program holds the name) there is simply nobody to call.
    explicit Beacon(const QString& folder, QObject* parent = nullptr);

    // Asks the copy that listens for this folder to come forward. False when none answered.
    static bool call(const QString& folder);

  signals:
    void called();

  private:
    QLocalServer* m_server = nullptr;
};

}  // namespace app
