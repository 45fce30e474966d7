// The main window: the toy itself, as Qt glue. The controller decides; this window paints the
// dot screen, forwards key clicks, letters and clock ticks, and carries out what the controller
// asks (clock, sound, questions, the statistics and options windows, quitting).
#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "app/skin.h"
#include "app/soundcue.h"
#include "pet/random.h"
#include "presentation/controller.h"
#include "presentation/dotgeometry.h"
#include "presentation/frontend.h"
#include "windows/form2.h"
#include "windows/form3.h"

class QMessageBox;
class QSessionManager;
class QTimer;

namespace app {

class DotScreen;

class Form1 : public QWidget, public presentation::Frontend {
    Q_OBJECT

  public:
    // Builds the window; nothing of the pet is read and the window is not shown yet.
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Starts the toy (see presentation::Controller::start): on FolderTaken the program has
    // quit already, with exitstatus().
    presentation::Controller::Start start() { return m_controller.start(); }
    presentation::Controller& controller() { return m_controller; }
    // How reading the save file went at start-up.
    const storage::Status& startupstatus() const { return m_controller.startupstatus(); }
    // The statistics and options windows, or null while they do not exist.
    windows::Form2* form2() const { return m_form2; }
    windows::Form3* form3() const { return m_form3; }
    // The status the program ends with, once it has quit.
    int exitstatus() const { return m_exitstatus; }

    // presentation::Frontend
    void repaintdots(const display::DotGrid::ChangeSet& dots) override;
    void screenchanged(const std::string& words) override;
    void showwindow() override;
    void startclock() override;
    void stopclock() override;
    void soundcue() override;
    void ask(presentation::Question question, const std::string& text) override;
    void withdraw(presentation::Question question) override;
    bool confirm(const std::string& text) override;
    void inform(const std::string& text) override;
    void informandwait(const std::string& text) override;
    void log(const std::string& line) override;
    void loadform2() override;
    void showcompanion(presentation::Companion window) override;
    void closecompanion(presentation::Companion window) override;
    void bringforward() override;
    void ontop() override;
    void notontop() override;
    void quit(int status) override;

  public slots:
    // The clock's tick handler.
    void timertick();
    // The program is quitting by some other way than X: save as X would.
    void savebeforequit();
    // The desktop session is ending: save, and ask once before going on without a save.
    void sessionending(QSessionManager& manager);
    // A quit signal arrived (SIGTERM, SIGHUP, SIGINT).
    void quitsignal();

  signals:
    // Every window is closed; the program ends with exitstatus().
    void exited();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createform2();
    // The dot screen in device pixels at the window's present scale.
    const presentation::DotGeometry& dotgeometry();

    pet::Generator m_random;
    presentation::Controller m_controller;
    Skin m_skin;
    QTimer* m_timer = nullptr;
    SoundCue* m_sound = nullptr;
    DotScreen* m_screen = nullptr;
    std::optional<presentation::DotGeometry> m_dotgeometry;
    QPointer<windows::Form2> m_form2;
    QPointer<windows::Form3> m_form3;
    QPointer<QMessageBox> m_resetbox;  // the reset question while it is open
    QPointer<QMessageBox> m_savebox;   // the quit-without-saving question while it is open
    bool m_quitting = false;           // the controller has asked to quit
    int m_exitstatus = 0;
};

}  // namespace app
