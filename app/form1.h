// The main window: the toy itself. It owns the pet core, paints the dot screen the core
// describes, forwards key clicks and clock ticks to it, and provides what the core asks of its
// surroundings (clock, sound, the statistics and options windows).
#pragma once

#include <QPointer>
#include <QWidget>

#include "app/skin.h"
#include "app/soundcue.h"
#include "pet/host.h"
#include "pet/random.h"
#include "pet/tuvik.h"
#include "storage/savefile.h"
#include "windows/form2.h"
#include "windows/form3.h"

class QMessageBox;
class QSessionManager;
class QTimer;

namespace app {

class Form1 : public QWidget, public pet::Host {
    Q_OBJECT

  public:
    // Builds the window and runs the start-up sequence; the window is not shown yet.
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    pet::Tuvik& tuvik() { return m_tuvik; }
    // How reading the save file went at start-up.
    const storage::Status& startupstatus() const { return m_startstatus; }
    // The statistics and options windows, or null while they do not exist.
    windows::Form2* form2() const { return m_form2; }
    windows::Form3* form3() const { return m_form3; }

    // Keeping the window above all others, or not.
    void ontop();
    void notontop();

    // pet::Host
    void soundcue() override;
    void startclock() override;
    void stopclock() override;
    void loadform2() override;
    void showoptions() override;
    void closeoptions() override;

  public slots:
    // The clock's tick handler.
    void timertick();
    // The program is quitting by some other way than X: save as X would.
    void savebeforequit();
    // The desktop session is ending: save as X would, and ask before going on without a save.
    void sessionending(QSessionManager& manager);

  signals:
    // The X key (or a close by other means) has saved the pet and closed every window.
    void exited();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void showstatistics();
    void askreset();
    void requestexit();
    void asktoquitunsaved(const storage::Status& failure);
    void finishexit();
    void reportstartup();
    void createform2();
    void refreshdots();

    pet::Generator m_random;
    pet::Tuvik m_tuvik;
    Skin m_skin;
    QTimer* m_timer = nullptr;
    SoundCue* m_sound = nullptr;
    QPointer<windows::Form2> m_form2;
    QPointer<windows::Form3> m_form3;
    QPointer<QMessageBox> m_resetbox;  // the reset question while it is open
    QPointer<QMessageBox> m_savebox;   // the quit-without-saving question while it is open
    storage::Status m_startstatus;
    bool m_startreported = false;
    bool m_exiting = false;
};

}  // namespace app
