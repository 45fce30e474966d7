// The main window's flow with a fake front end: the program's start, questions, ticks, saving
// on every way out, saving once a minute, the start-up report, the screen's words and the
// on-top toggle.
#include "presentation/controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pet/random.h"
#include "presentation/screenwords.h"
#include "presentation/strings.h"
#include "storage/savefile.h"
#include "tests/support/bytes.h"
#include "tests/support/controlleraccess.h"
#include "tests/support/pets.h"
#include "tests/support/scratch.h"
#include "tests/support/testname.h"

namespace {

namespace fs = std::filesystem;
using presentation::Companion;
using presentation::Controller;
using presentation::ControllerTestAccess;
using presentation::Key;
using presentation::Question;

// Records every request as a word; answers questions at once when told to.
struct FakeFront final : presentation::Frontend {
    void repaintdots(const display::DotGrid::ChangeSet& dots) override {
        repainted += static_cast<int>(dots.count());
    }
    void screenchanged(const std::string& words) override { said.push_back(words); }
    void showwindow() override {
        calls.push_back("show");
        saidbeforeshow = said.size();
    }
    void startclock() override { clock = true; }
    void stopclock() override { clock = false; }
    void soundcue() override { ++sounds; }
    void ask(Question q, const std::string& text) override {
        calls.push_back(q == Question::Reset ? "ask reset" : "ask quit");
        lasttext = text;
        if (autoanswer) controller->answer(q, *autoanswer);
    }
    void withdraw(Question q) override {
        calls.push_back(q == Question::Reset ? "withdraw reset" : "withdraw quit");
    }
    bool confirm(const std::string& text) override {
        calls.push_back("confirm");
        lasttext = text;
        return confirmation;
    }
    void inform(const std::string& text) override {
        calls.push_back("inform");
        lasttext = text;
    }
    void informandwait(const std::string& text) override {
        calls.push_back("informandwait");
        lasttext = text;
    }
    void log(const std::string& line) override {
        calls.push_back("log");
        lasttext = line;
    }
    void loadform2() override { calls.push_back("loadform2"); }
    void showcompanion(Companion c) override {
        calls.push_back(c == Companion::Statistics ? "show stats" : "show options");
    }
    void closecompanion(Companion c) override {
        calls.push_back(c == Companion::Statistics ? "close stats" : "close options");
    }
    void bringforward() override { calls.push_back("bringforward"); }
    void ontop() override { calls.push_back("ontop"); }
    void notontop() override { calls.push_back("notontop"); }
    void quit(int status) override { calls.push_back("quit " + std::to_string(status)); }

    Controller* controller = nullptr;
    std::optional<bool> autoanswer;
    bool confirmation = false;
    bool clock = false;
    int sounds = 0;
    int repainted = 0;
    std::vector<std::string> calls;
    std::vector<std::string> said;  // the screen's words, once per change
    std::size_t saidbeforeshow = 0;
    std::string lasttext;
};

class ControllerTest : public ::testing::Test {
  protected:
    ControllerTest() : file(dir.file()) {}

    // A program started on this folder (after the file was prepared): the start-up sequence
    // alone, without the folder's lock or a window.
    Controller& start() {
        controller.emplace(front, random, file);
        front.controller = &*controller;
        controller->startup();
        return *controller;
    }
    // The program's whole start on this folder: its lock, the start-up, the window, the report.
    Controller& launch() {
        controller.emplace(front, random, file);
        front.controller = &*controller;
        EXPECT_EQ(controller->start(), Controller::Start::Runs);
        return *controller;
    }
    pet::PetRecord& record() { return ControllerTestAccess::record(*controller); }
    // A living pet past its greeting, saved where the program will find it.
    void savedpet(std::int16_t time = 700) {
        pet::PetRecord r = testsupport::livingpet();
        r.time = time;
        ASSERT_TRUE(storage::savedata(r, file).ok());
    }
    pet::PetRecord ondisk() const {
        pet::PetRecord r;
        EXPECT_TRUE(storage::loaddata(r, file).ok());
        return r;
    }
    // The save cannot replace a directory that stands where the file goes.
    void blocksaving() {
        fs::remove(file);
        fs::create_directory(file);
    }
    std::vector<std::string> takecalls() { return std::exchange(front.calls, {}); }
    // The calls but the statistics refreshes that the life tick makes now and then.
    std::vector<std::string> takereports() {
        std::vector<std::string> out;
        for (std::string& call : takecalls())
            if (call != "loadform2") out.push_back(std::move(call));
        return out;
    }

    testsupport::ScratchDir dir{testsupport::testname()};
    fs::path file;
    FakeFront front;
    pet::Generator random;
    std::optional<Controller> controller;
};

TEST_F(ControllerTest, ResetQuestionHoldsTheClockAndTheButtonsUntilAnswered) {
    savedpet();
    Controller& c = start();
    EXPECT_TRUE(front.clock);
    c.press(Key::Reset);
    EXPECT_EQ(takecalls(), std::vector<std::string>{"ask reset"});
    EXPECT_EQ(front.lasttext, "Do you really want to reset your tuvik?");
    const pet::PetRecord before = c.record();
    for (int i = 0; i < 5; ++i) c.tick();  // ticks that fall while it is open are dropped
    c.feedclicked();
    c.spankclicked();
    c.petclicked();
    c.press(Key::Right);
    c.press(Key::Exit);
    EXPECT_EQ(c.ontoptoggle(), "");
    EXPECT_EQ(c.record(), before);
    EXPECT_TRUE(takecalls().empty());

    c.answer(Question::QuitUnsaved, true);  // not the open question: ignored
    EXPECT_EQ(c.record(), before);
    c.answer(Question::Reset, true);
    EXPECT_EQ(c.record().time, 1);
    EXPECT_EQ(c.asking(), Question::None);
    c.tick();
    EXPECT_EQ(c.record().time, 2);  // the greeting's H
    EXPECT_GT(front.repainted, 0);
}

TEST_F(ControllerTest, ExitSavesThenClosesMainStatisticsAndOptions) {
    savedpet();
    Controller& c = start();
    c.press(Key::Right);  // opens the options window
    takecalls();
    record().mood = 9;
    c.letter('x');
    EXPECT_EQ(takecalls(), (std::vector<std::string>{"quit 0", "close stats", "close options"}));
    EXPECT_EQ(ondisk().mood, 9);
    EXPECT_FALSE(front.clock);
    c.tick();
    c.press(Key::Exit);
    EXPECT_TRUE(takecalls().empty());  // no second exit
}

TEST_F(ControllerTest, ExitWithoutARunningPetWritesNothing) {
    Controller& c = start();  // creates an empty file
    c.press(Key::Exit);
    EXPECT_EQ(fs::file_size(file), 0u);
    EXPECT_EQ(takecalls().front(), "quit 0");
}

TEST_F(ControllerTest, FailedSaveAsksAndNoKeepsThePetRunning) {
    savedpet();
    Controller& c = start();
    blocksaving();
    c.press(Key::Exit);
    EXPECT_EQ(takecalls(), std::vector<std::string>{"ask quit"});
    EXPECT_NE(front.lasttext.find(file.string()), std::string::npos) << front.lasttext;
    EXPECT_NE(front.lasttext.find("Quit without saving?"), std::string::npos);
    c.press(Key::Exit);  // no second box while the first is open
    EXPECT_TRUE(takecalls().empty());
    c.answer(Question::QuitUnsaved, false);
    const auto time = c.record().time;
    c.tick();
    EXPECT_EQ(c.record().time, time + 1);
    EXPECT_FALSE(c.closerequested());  // the window manager's close asks the same
    EXPECT_EQ(takecalls(), std::vector<std::string>{"ask quit"});
    c.answer(Question::QuitUnsaved, true);
    EXPECT_EQ(takecalls().front(), "quit 0");
}

TEST_F(ControllerTest, CloseFromOutsideAnswersAnOpenResetNoAndSaves) {
    savedpet();
    Controller& c = start();
    c.press(Key::Reset);
    takecalls();
    EXPECT_TRUE(c.closerequested());
    EXPECT_EQ(takecalls(), (std::vector<std::string>{"withdraw reset", "quit 0", "close stats",
                                                     "close options"}));
    EXPECT_EQ(ondisk().time, 700);  // the old pet, not a new one
}

TEST_F(ControllerTest, QuitSignalsSaveOrSayWhyAndNeverAsk) {
    struct Case {
        const char* name;
        bool failing;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"save works", false, {"quit 0", "close stats", "close options"}},
        {"save fails", true, {"log", "quit 1", "close stats", "close options"}},
    };
    for (const Case& k : cases) {
        savedpet();
        Controller& c = start();
        if (k.failing) blocksaving();
        takecalls();
        c.signalled();
        EXPECT_EQ(takecalls(), k.calls) << k.name;
        c.signalled();  // a second signal ends at once
        EXPECT_EQ(takecalls(), std::vector<std::string>{"quit 1"}) << k.name;
        fs::remove_all(file);
    }
}

TEST_F(ControllerTest, SessionEndAsksAtMostOnceAndNeverPassesAFailureAsDone) {
    savedpet();
    Controller& c = start();
    record().mood = 8;
    EXPECT_TRUE(c.sessionending(true));
    EXPECT_EQ(ondisk().mood, 8);
    EXPECT_TRUE(takecalls().empty());

    blocksaving();
    c.tick();  // the session went on
    EXPECT_FALSE(c.sessionending(false));
    EXPECT_EQ(takecalls(), std::vector<std::string>{"log"});

    front.confirmation = false;
    EXPECT_FALSE(c.sessionending(true));
    EXPECT_EQ(takecalls(), std::vector<std::string>{"confirm"});
    EXPECT_NE(front.lasttext.find("End the session without saving?"), std::string::npos);

    front.confirmation = true;
    EXPECT_TRUE(c.sessionending(true));
    EXPECT_TRUE(c.sessionending(true));  // asked once for one session's end
    c.ending();  // the session ends: no second question; the log says what was lost
    EXPECT_EQ(takecalls(), (std::vector<std::string>{"confirm", "log"}));
    EXPECT_NE(front.lasttext.find(file.string()), std::string::npos) << front.lasttext;
}

// The session manager's Die after a logout whose save failed, with or without the user's
// answer: the program ends at once and asks nothing, whether Die comes as such or as a close.
TEST_F(ControllerTest, SessionsDieEndsWithoutAskingAndLogsWhatWasLost) {
    struct Case {
        const char* name;
        bool caninteract;
        bool asclose;  // the end arrives as a close of the window
        std::vector<std::string> beforedie;
    };
    const Case cases[] = {
        {"no interaction: logout refused, then Die", false, false, {"log"}},
        {"the user let it go, then Die", true, false, {"confirm"}},
        {"the user let it go, then the window is closed", true, true, {"confirm"}},
    };
    for (const Case& k : cases) {
        savedpet();
        Controller& c = start();
        blocksaving();
        takecalls();
        front.confirmation = true;
        EXPECT_EQ(c.sessionending(k.caninteract), k.caninteract) << k.name;
        EXPECT_EQ(takecalls(), k.beforedie) << k.name;
        if (k.asclose) {
            EXPECT_TRUE(c.closerequested()) << k.name;
        } else {
            c.sessionended();
        }
        EXPECT_EQ(takecalls(),
                  (std::vector<std::string>{"log", "quit 1", "close stats", "close options"}))
            << k.name;
        EXPECT_NE(front.lasttext.find(file.string()), std::string::npos) << k.name;
        c.ending();  // the application's own end afterwards adds nothing
        EXPECT_TRUE(takecalls().empty()) << k.name;
        fs::remove_all(file);
    }
}

TEST_F(ControllerTest, SessionsDieAfterASavedLogoutOrAnOpenQuestionEndsQuietly) {
    savedpet();
    Controller& c = start();
    EXPECT_TRUE(c.sessionending(false));
    c.sessionended();
    EXPECT_EQ(takecalls(), (std::vector<std::string>{"quit 0", "close stats", "close options"}));

    fs::remove_all(file);
    savedpet();
    Controller& d = start();
    blocksaving();
    d.press(Key::Exit);  // the quit question is open when the session manager ends the toy
    takecalls();
    d.sessionended();
    EXPECT_EQ(takecalls(), (std::vector<std::string>{"log", "withdraw quit", "quit 1",
                                                     "close stats", "close options"}));
}

TEST_F(ControllerTest, RunningPetIsSavedEveryMinuteAndAtDeath) {
    savedpet();
    Controller& c = start();
    for (int i = 0; i < presentation::kAutosaveTicks - 1; ++i) c.tick();
    EXPECT_EQ(ondisk().time, 700);
    c.tick();
    EXPECT_EQ(ondisk().time, 700 + presentation::kAutosaveTicks);

    record().age = c.record().lifetime + 1;
    c.tick();  // the pet dies and the clock stops
    EXPECT_FALSE(front.clock);
    EXPECT_EQ(ondisk().time, c.record().time);
    EXPECT_TRUE(takereports().empty());
}

TEST_F(ControllerTest, FailedAutosaveIsReportedOnceUntilASaveWorks) {
    savedpet();
    Controller& c = start();
    blocksaving();
    for (int i = 0; i < 3 * presentation::kAutosaveTicks; ++i) c.tick();
    EXPECT_EQ(takereports(), std::vector<std::string>{"inform"});
    EXPECT_NE(front.lasttext.find(file.string()), std::string::npos);

    fs::remove(file);
    for (int i = 0; i < presentation::kAutosaveTicks; ++i) c.tick();
    EXPECT_TRUE(takereports().empty());
    blocksaving();
    for (int i = 0; i < presentation::kAutosaveTicks; ++i) c.tick();
    EXPECT_EQ(takereports(), std::vector<std::string>{"inform"});  // failing again is news
}

// The program's start: the words are there before the window shows, and a file that could not
// be read is reported once the window is up.
TEST_F(ControllerTest, StartReadsThePetShowsTheWindowThenReports) {
    const struct {
        const char* name;
        std::function<void()> prepare;
        std::vector<std::string> calls;
        std::string words;
        const char* report;
    } cases[] = {
        {"no file", nullptr, {"show"}, "No tuvik yet. Press i for a new one.", nullptr},
        {"living pet", [this] { savedpet(); }, {"show"}, "Your tuvik is walking.", nullptr},
        {"unreadable",
         [this] { blocksaving(); },
         {"show", "inform"},
         "No tuvik yet. Press i for a new one.",
         "without a tuvik"},
    };
    for (const auto& k : cases) {
        if (k.prepare) k.prepare();
        launch();
        EXPECT_EQ(takecalls(), k.calls) << k.name;
        EXPECT_EQ(front.said, std::vector<std::string>{k.words}) << k.name;
        EXPECT_EQ(front.saidbeforeshow, 1u) << k.name;
        if (k.report) {
            EXPECT_NE(front.lasttext.find(k.report), std::string::npos) << k.name;
        }
        controller.reset();  // lets the folder go
        front.said.clear();
        fs::remove_all(file);
    }
}

TEST_F(ControllerTest, SecondToyOnTheFolderSaysSoBringsTheFirstForwardAndQuits) {
    savedpet();
    const testsupport::Bytes before = testsupport::readbytes(file);
    FakeFront firstfront;
    Controller first(firstfront, random, file);
    ASSERT_EQ(first.start(), Controller::Start::Runs);

    controller.emplace(front, random, file);
    EXPECT_EQ(controller->start(), Controller::Start::FolderTaken);
    EXPECT_EQ(takecalls(),
              (std::vector<std::string>{"log", "bringforward", "informandwait", "quit 0"}));
    EXPECT_EQ(front.lasttext, presentation::kFolderTakenReport);
    EXPECT_EQ(front.lasttext.find("process"), std::string::npos);
    EXPECT_TRUE(front.said.empty());  // no pet of its own: nothing read, nothing shown
    EXPECT_FALSE(front.clock);
    // Whatever reaches it afterwards leaves the first toy's pet alone.
    controller->tick();
    controller->press(Key::Exit);
    EXPECT_TRUE(controller->closerequested());
    controller->signalled();
    controller->ending();
    EXPECT_EQ(testsupport::readbytes(file), before);
    takecalls();

    first.press(Key::Exit);  // the first toy goes on and saves as before
    EXPECT_NE(testsupport::readbytes(file), before);
}

// Every change hands the front end the screen's words once, as they are after the change;
// what changes nothing on the screen says nothing.
TEST_F(ControllerTest, ScreenWordsFollowEveryChangeOnce) {
    savedpet();
    Controller& c = start();
    const auto step = [&](const char* what, auto&& action, std::size_t words) {
        front.said.clear();
        action();
        EXPECT_EQ(front.said.size(), words) << what;
        if (!front.said.empty()) {
            EXPECT_EQ(front.said.back(), presentation::screenwords(c.record(), c.clockrunning()))
                << what;
        }
    };
    step(
        "tick", [&] { c.tick(); }, 1);
    step(
        "R", [&] { c.press(Key::Right); }, 1);
    step(
        "L", [&] { c.press(Key::Left); }, 0);
    step(
        "on-top toggle", [&] { c.ontoptoggle(); }, 0);
    step(
        "i", [&] { c.press(Key::Reset); }, 0);
    step(
        "tick during the question", [&] { c.tick(); }, 0);
    step(
        "answer No", [&] { c.answer(Question::Reset, false); }, 1);
    step(
        "feed", [&] { c.feedclicked(); }, 1);
    step(
        "spank", [&] { c.spankclicked(); }, 1);
    step(
        "pet", [&] { c.petclicked(); }, 1);
    step(
        "i", [&] { c.press(Key::Reset); }, 0);
    step(
        "answer Yes", [&] { c.answer(Question::Reset, true); }, 1);
    EXPECT_EQ(front.said.back(), "A new tuvik is on its way.");
}

// Spanking and petting can take the exclamation mark away: the words say so at once.
TEST_F(ControllerTest, SpankAndPetSayTheNewScreenAtOnce) {
    const struct {
        const char* name;
        std::int16_t behaviour, mood;
        void (Controller::*action)();
    } cases[] = {{"spank", 0, 5, &Controller::spankclicked},
                 {"pet", 5, 0, &Controller::petclicked}};
    for (const auto& k : cases) {
        savedpet();
        Controller& c = start();
        record().behaviour = k.behaviour;
        record().mood = k.mood;
        c.tick();
        EXPECT_EQ(front.said.back(), "Your tuvik is walking. An exclamation mark asks for care.")
            << k.name;
        (c.*k.action)();
        EXPECT_EQ(front.said.back(), "Your tuvik is walking.") << k.name;
        fs::remove_all(file);
    }
}

// A damaged file goes on as far as it reads; the report says where it will be kept, and the
// minute's save keeps it there before writing the pet over it.
TEST_F(ControllerTest, DamagedFileIsKeptBeforeTheFirstSave) {
    savedpet();
    fs::resize_file(file, storage::kFileSize - 127);  // inside the value of the last record
    const testsupport::Bytes damaged = testsupport::readbytes(file);
    Controller& c = launch();
    EXPECT_TRUE(front.clock);
    EXPECT_EQ(takecalls(), (std::vector<std::string>{"show", "inform"}));
    const fs::path copy = dir.path() / "ctuvik.dat.damaged";
    EXPECT_NE(front.lasttext.find("kept as \"" + copy.string() + "\""), std::string::npos)
        << front.lasttext;
    EXPECT_FALSE(fs::exists(copy));

    for (int i = 0; i < presentation::kAutosaveTicks; ++i) c.tick();
    EXPECT_TRUE(takereports().empty());
    EXPECT_EQ(fs::file_size(file), storage::kFileSize);
    EXPECT_EQ(testsupport::readbytes(copy), damaged);
}

TEST_F(ControllerTest, OnTopToggleRestsOnIsontop) {
    const struct {
        std::int16_t isontop;
        std::vector<std::string> calls;
        std::vector<std::string_view> captions;
    } cases[] = {{0, {"ontop", "notontop"}, {"on top", "Not on top"}},
                 {-1, {"notontop", "ontop"}, {"Not on top", "on top"}}};
    for (const auto& k : cases) {
        Controller& c = start();
        record().isontop = k.isontop;
        takecalls();
        std::vector<std::string_view> captions;
        for (int i = 0; i < 2; ++i) captions.push_back(c.ontoptoggle());
        EXPECT_EQ(takecalls(), k.calls);
        EXPECT_EQ(captions, k.captions);
        EXPECT_EQ(c.record().isontop, k.isontop);
    }
}

TEST_F(ControllerTest, LettersPressTheKeys) {
    Controller& c = start();
    front.autoanswer = false;
    EXPECT_TRUE(c.letter('L'));
    EXPECT_TRUE(c.letter('r'));
    EXPECT_TRUE(c.letter('I'));
    EXPECT_FALSE(c.letter('q'));
    EXPECT_EQ(takecalls(), (std::vector<std::string>{"show stats", "show options", "ask reset"}));
    EXPECT_EQ(c.asking(), Question::None);  // answered No at once
}

}  // namespace
