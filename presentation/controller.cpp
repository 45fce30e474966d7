/*
 * Drives the main window's flow. The front end forwards keys, clicks, ticks, answers and closes
 * here; the Controller acts on the pet through its Tuvik and asks the front end, through Frontend,
 * to repaint, ask, inform or quit. Every pet-changing step ends in showchanges, which repaints
 * only the dots changed since the last take and hands over the screen's words. busy() drops input
 * while a question is open or the program is ending, and the ways out share exitsave and
 * finishexit, with m_sessionsettled and m_sessionsaved deciding whether a later end saves or asks
 * again.
 */
#include "presentation/controller.h"

#include <utility>

#include "pet/ontop.h"
#include "presentation/screenwords.h"
#include "presentation/statstexts.h"
#include "presentation/strings.h"

namespace presentation {

// Members initialise in declaration order, so m_folder reads savefile before m_tuvik takes it by
// move; a bare file name such as "pet.dat" gives the folder ".".
Controller::Controller(Frontend& front, pet::RandomSource& random, std::filesystem::path savefile)
    : m_front(front),
      m_folder(savefile.has_parent_path() ? savefile.parent_path() : std::filesystem::path(".")),
      m_tuvik(*this, random, std::move(savefile)) {}

// --- start -------------------------------------------------------------------------------

Controller::Start Controller::start() {
    // m_exiting is set first so that busy() and closerequested treat the program as ending while
    // the box waits; the pet is never read.
    if (!claimfolder()) {
        m_exiting = true;
        m_front.log(lockmessage(m_lock));
        m_front.bringforward();
        m_front.informandwait(std::string(kFolderTakenReport));
        m_front.quit(0);
        return Start::FolderTaken;
    }
    startup();
    m_front.showwindow();
    shown();
    return Start::Runs;
}

bool Controller::claimfolder() {
    m_lock = storage::FolderLock::acquire(m_folder);
    return m_lock.state() != storage::FolderLock::State::Busy;
}

const storage::Status& Controller::startup() {
    m_startstatus = m_tuvik.startup();
    // Emptying the change set leaves the first full paint to the window, so the next showchanges
    // repaints only what changes after start-up.
    m_tuvik.grid().takechanges();  // the window's first paint draws every dot
    saywords();
    return m_startstatus;
}

void Controller::shown() {
    // Runs after showwindow so the report comes over a visible window; clockrunning tells the
    // report whether the pet resumed.
    if (!m_startstatus.ok()) m_front.inform(startupreport(m_startstatus, m_tuvik.clockrunning()));
}

StatsTexts Controller::statstexts() const {
    return presentation::statstexts(m_tuvik.record());
}

bool Controller::keptontop() const {
    return m_tuvik.record().isontop == pet::kTrue;
}

pet::ExitSave Controller::exitsave() {
    // A toy that found another one in its folder has no pet of its own to save.
    if (m_lock.state() == storage::FolderLock::State::Busy) return {};
    return m_tuvik.exitsave();
}

void Controller::showchanges() {
    const display::DotGrid::ChangeSet changed = m_tuvik.grid().takechanges();
    if (changed.any()) m_front.repaintdots(changed);
    saywords();
}

void Controller::saywords() {
    m_front.screenchanged(screenwords(m_tuvik.record(), m_tuvik.clockrunning()));
}

// --- keys, buttons and the clock ------------------------------------------------------------

void Controller::press(Key key) {
    // While a question is open or the program ends, keys do nothing.
    if (busy()) return;
    switch (key) {
        case Key::Right:
            m_tuvik.rightkeypressed();
            showchanges();
            break;
        case Key::Left:
            m_front.showcompanion(Companion::Statistics);
            break;
        case Key::Reset:
            // m_asking is set before ask because the answer may arrive before ask returns, and
            // answer drops any question that does not match m_asking.
            m_asking = Question::Reset;
            m_front.ask(Question::Reset, std::string(kResetQuestion));
            break;
        case Key::Exit:
            requestexit();
            break;
    }
}

bool Controller::letter(char c) {
    const KeyControl* key = keyforletter(c);
    if (!key) return false;
    press(key->key);
    return true;
}

void Controller::tick() {
    if (busy() || !m_tuvik.clockrunning()) return;
    // The session that was saved for did not end.
    m_sessionsettled = false;
    m_sessionsaved = false;
    m_tuvik.clocktick();
    showchanges();
    // A minute of running clock, or the pet has died (kept as it ends): save.
    if (!m_tuvik.clockrunning() || ++m_runningticks >= kAutosaveTicks) {
        // The count restarts after every save, including the one at a death: the 60th running tick
        // saves, then 60 more are needed.
        m_runningticks = 0;
        autosave();
    }
}

void Controller::autosave() {
    // Same threshold as the X key's save: a pet at time 1 or below writes nothing.
    if (m_tuvik.record().time <= 1) return;
    const storage::Status status = m_tuvik.savedata();
    if (status.ok()) {
        m_autosavereported = false;
    } else if (!m_autosavereported) {
        m_autosavereported = true;
        m_front.inform(autosavefailedreport(status));
    }
}

void Controller::feedclicked() {
    if (busy()) return;
    m_tuvik.feedaction();
    showchanges();
}

void Controller::spankclicked() {
    if (busy()) return;
    m_tuvik.spankaction();
    showchanges();
}

void Controller::petclicked() {
    if (busy()) return;
    m_tuvik.petaction();
    showchanges();
}

std::string_view Controller::ontoptoggle() {
    if (busy()) return {};
    const bool ontop = pet::ontoptoggle(m_tuvik.record());
    if (ontop) {
        m_front.ontop();
    } else {
        m_front.notontop();
    }
    return ontopcaption(ontop);
}

void Controller::answer(Question question, bool yes) {
    // An answer to a withdrawn or replaced question, or one after the program started ending, is
    // ignored.
    if (question != m_asking || m_exiting) return;
    m_asking = Question::None;
    if (question == Question::Reset) {
        // A No is passed on too, so reset decides what a refused reset does.
        m_tuvik.reset(yes);
        showchanges();
    } else if (question == Question::QuitUnsaved && yes) {
        finishexit(0);
    }
}

// --- ways out -------------------------------------------------------------------------------

void Controller::requestexit() {
    if (busy()) return;
    const pet::ExitSave out = exitsave();
    // ok also covers "nothing had to be written", so such a pet exits without a question.
    if (out.status.ok()) {
        finishexit(0);
    } else {
        m_asking = Question::QuitUnsaved;
        m_front.ask(Question::QuitUnsaved, quitunsavedquestion(out.status));
    }
}

void Controller::finishexit(int status) {
    m_exiting = true;
    // The clock stops and the open question is withdrawn before quit, so no tick or answer lands
    // on an ending program; exchange clears m_asking while handing over the old value.
    m_front.stopclock();
    if (m_asking != Question::None) m_front.withdraw(std::exchange(m_asking, Question::None));
    m_front.quit(status);
    m_front.closecompanion(Companion::Statistics);
    m_front.closecompanion(Companion::Options);
}

bool Controller::closerequested() {
    if (m_exiting) return true;
    if (m_sessionsettled) {  // the session is ending: its answer stands, nothing more is asked
        sessionended();
        return true;
    }
    if (m_asking == Question::Reset) {  // an open reset question is answered No
        m_asking = Question::None;
        m_front.withdraw(Question::Reset);
    }
    requestexit();
    // True only when the save worked; otherwise the quit question is now open and the window
    // stays.
    return m_exiting;
}

bool Controller::sessionending(bool caninteract) {
    // Once settled, a repeated call neither saves nor asks again.
    if (m_exiting || m_sessionsettled) return true;
    const pet::ExitSave out = exitsave();
    m_sessionsaved = out.status.ok();
    // confirm is reached only when the session allows interaction and the save failed.
    if (m_sessionsaved || (caninteract && m_front.confirm(endsessionunsavedquestion(out.status)))) {
        m_sessionsettled = true;
        return true;
    }
    if (!caninteract) m_front.log(filemessage(out.status));
    return false;
}

int Controller::lastsave() {
    // Avoids writing a second time after the session's save; the result is the exit status.
    if (m_sessionsaved) return 0;
    const pet::ExitSave out = exitsave();
    if (out.status.ok()) return 0;
    m_front.log(filemessage(out.status));
    return 1;
}

void Controller::sessionended() {
    if (m_exiting) return;
    finishexit(lastsave());
}

void Controller::ending() {
    if (m_exiting) return;
    // Unlike finishexit, nothing is quit or closed here; only the clock stops and the pet is
    // saved.
    m_exiting = true;
    m_front.stopclock();
    lastsave();
}

void Controller::signalled() {
    if (m_signalled) {
        m_front.quit(1);
        return;
    }
    // Set even when already exiting, so any later signal quits at once.
    m_signalled = true;
    if (m_exiting) return;
    const pet::ExitSave out = exitsave();
    if (!out.status.ok()) m_front.log(filemessage(out.status));
    finishexit(out.status.ok() ? 0 : 1);
}

}  // namespace presentation
