// The main window's flow, without a toolkit: the program's start, the keys and their letters, the
// clock, the reset question, the on-top toggle, the start-up report, the screen's words after
// every change, saving once a minute, and every way out of the program with its save. The front
// end forwards its events here and carries out what the controller asks through Frontend.
#pragma once

#include <filesystem>
#include <string_view>

#include "pet/host.h"
#include "pet/random.h"
#include "pet/tuvik.h"
#include "presentation/frontend.h"
#include "presentation/layout.h"
#include "presentation/statisticssource.h"
#include "storage/folderlock.h"
#include "storage/savefile.h"

namespace presentation {

// Ticks of running clock between two saves while a pet lives.
inline constexpr int kAutosaveTicks = 60;

class Controller : public StatisticsSource, private pet::Host {
  public:
    Controller(Frontend& front, pet::RandomSource& random,
               std::filesystem::path savefile = storage::kFileName);

    const pet::PetRecord& record() const { return m_tuvik.record(); }
    const display::DotGrid& grid() const { return m_tuvik.grid(); }
    bool clockrunning() const { return m_tuvik.clockrunning(); }
    // StatisticsSource
    StatsTexts statstexts() const override;
    bool keptontop() const override;

    // The program's start, in its order: claim the pet's folder (held as long as this
    // controller lives), run the start-up sequence, show the window, then report a file that
    // could not be read (or was damaged). When another toy looks after the folder, nothing of
    // the pet is read or written: the reason goes to the log, that toy is brought forward, a
    // box says why this one closes, and the program quits with status 0. A folder that takes
    // no lock file (read-only) is not refused: saving there fails with its own message.
    enum class Start { Runs, FolderTaken };
    Start start();
    const storage::FolderLock& folderlock() const { return m_lock; }

    // The start-up sequence alone, without the folder or the window (start() runs it; the
    // scripted driver runs it on its own). Returns how reading the file went.
    const storage::Status& startup();
    const storage::Status& startupstatus() const { return m_startstatus; }

    // A key of the toy was clicked.
    void press(Key key);
    // A letter was typed on the main window; true when it pressed a key.
    bool letter(char c);
    // The clock fired. Dropped while a question is open or the program is ending.
    void tick();
    // The options window's care buttons.
    void feedclicked();
    void spankclicked();
    void petclicked();
    // The statistics window's on-top button: flips isontop, keeps the window on top or not,
    // and gives the button's new caption (empty when the click is ignored).
    std::string_view ontoptoggle();
    // The answer to a question asked through Frontend::ask.
    void answer(Question question, bool yes);

    // A close from outside the toy (the window manager, Alt+F4, the taskbar): does what X does.
    // True when the window may close now.
    bool closerequested();
    // The desktop session is about to end: saves. When the save fails, asks once whether to
    // end anyway (where the session allows it). True when the session may end; the session's
    // end is then settled, and what ends the program next asks nothing more.
    bool sessionending(bool caninteract);
    // The session manager ends the program (its Die, whether or not the session's end was
    // settled): ends now, without asking. Saves unless the session's save worked; what could
    // not be saved goes to the log and the program ends with status 1.
    void sessionended();
    // The program is ending and cannot stop it (the session has ended, the application quits):
    // saves unless the session's save worked; a failure goes to the log.
    void ending();
    // A quit signal (SIGTERM and the like): saves and quits; a failed save goes to the log
    // and ends with status 1. A second signal ends at once with status 1.
    void signalled();

    bool exiting() const { return m_exiting; }
    Question asking() const { return m_asking; }

  private:
    friend struct ControllerTestAccess;

    // pet::Host
    void soundcue() override { m_front.soundcue(); }
    void startclock() override { m_front.startclock(); }
    void stopclock() override { m_front.stopclock(); }
    void loadform2() override { m_front.loadform2(); }
    void showoptions() override { m_front.showcompanion(Companion::Options); }
    void closeoptions() override { m_front.closecompanion(Companion::Options); }

    bool claimfolder();
    void shown();
    // Repaints the dots that changed and hands the front end the screen's words.
    void showchanges();
    void saywords();
    pet::ExitSave exitsave();
    bool busy() const { return m_exiting || m_asking != Question::None; }
    void requestexit();
    void finishexit(int status);
    // Saves unless the session's save worked; a failure goes to the log. The exit status.
    int lastsave();
    void autosave();

    Frontend& m_front;
    std::filesystem::path m_folder;
    storage::FolderLock m_lock;
    pet::Tuvik m_tuvik;
    storage::Status m_startstatus;
    Question m_asking = Question::None;
    bool m_exiting = false;
    bool m_signalled = false;
    bool m_sessionsettled = false;    // the session is ending: saved, or the user let it go
    bool m_sessionsaved = false;      // ... and the pet was saved for it
    bool m_autosavereported = false;  // a failed autosave was reported; quiet until one works
    int m_runningticks = 0;
};

}  // namespace presentation
