// Lets a second copy of the program started on the same pet folder bring this one forward.
// On Linux through a socket in the abstract namespace (beaconlinux.cpp), elsewhere through a
// Qt local socket (beaconqt.cpp).
#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace app {

class Beacon : public QObject {
    Q_OBJECT

  public:
    // Listens under a name made from the folder, for this user only. Without it (another
    // program holds the name) there is simply nobody to call.
    explicit Beacon(const QString& folder, QObject* parent = nullptr);
    ~Beacon() override;

    // Asks the copy that listens for this folder to come forward. False when none answered.
    static bool call(const QString& folder);

    // Whether this copy listens, so that a second one can reach it.
    bool listening() const;

  signals:
    void called();

  private:
    struct Listener;
    std::unique_ptr<Listener> m_listener;
};

// The name the copy for this folder listens under: the same for every spelling of the folder.
QString beaconname(const QString& folder);

}  // namespace app
