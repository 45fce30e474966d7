// The scripted driver's protocol, end to end through its in-process entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "driver/script.h"
#include "tests/support/scratch.h"
#include "tests/support/testname.h"

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class Driver : public ::testing::Test {
  protected:
    static Outcome run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        const int status = driver::runscript(in, out, err);
        return {status, out.str(), err.str()};
    }
    static std::vector<std::string> lines(const std::string& s) {
        std::vector<std::string> out;
        std::istringstream in(s);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }

    // The driver keeps its pet in the working directory.
    testsupport::ScratchWorkDir m_dir{testsupport::testname()};
};

TEST_F(Driver, DumpPrintsEighteenLinesInTheFixedFormat) {
    const Outcome r =
        run("# comment\n"
            "\n"
            "draws 0.25 0.5\n"
            "set eventtype a \"b\"\n"
            "set lifetime -2147483648\n"
            "call dotoffswap 0 1\n"
            "call doton 2.5 0\n"
            "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto l = lines(r.out);
    ASSERT_EQ(l.size(), 18u);
    EXPECT_EQ(l[0],
              "record: time=0 lifetime=-2147483648 eventtime=0 sleeptime=0 sickcounter=0 "
              "eventtype=\"a \"b\"\" sleeping=0 sleeplength=0 age=0 sickflag=0 sleepfor=0 dummy=0 "
              "foodamount=0 ageshown=0 isontop=0 mood=0 behaviour=0");
    EXPECT_EQ(l[1], "clock=stopped sounds=0 refreshes=0 options=0 draws_left=2");
    EXPECT_EQ(l[2],
              "stats: Age: 0 Years|Food amount: 0%|Sorry, your tuvik died!|Behaviour: Insolent!|"
              "Mood: Very sad");
    EXPECT_EQ(l[3], "#-#############");  // before start-up every dot is as defined
    for (int y = 4; y < 18; ++y) EXPECT_EQ(l[static_cast<std::size_t>(y)], "###############");
}

TEST_F(Driver, BadLinesStopTheRunWithTheirLineNumber) {
    const char* bad[] = {
        "frobnicate",  "tick -1",     "tick 2 3",     "tick x",         "key Q",
        "key i maybe", "key R now",   "set nosuch 1", "set time 32768", "set age 1.5",
        "set mood",    "call nosuch", "call doton 1", "call doton a b", "call makeH 1",
        "draws",       "draws 0.5 x", "dump now",     "feed 2",         "set lifetime 2147483648",
        "key i yes 1", "answer",      "answer maybe", "answer yes",     "words now",
        "saved now",
    };
    for (const char* line : bad) {
        const Outcome r = run(std::string("dump\n\n") + line + "\ndump\n");
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_EQ(r.err.rfind("line 3", 0), 0u) << line << ": " << r.err;
        EXPECT_EQ(lines(r.out).size(), 18u) << line << ": nothing after it is run";
    }
}

TEST_F(Driver, KeyXSavesAboveOneAndEndsTheRun) {
    Outcome r = run("key X\ndump\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists("ctuvik.dat"));

    r = run("set time 2\nset eventtype poo\nkey X\nnonsense\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(std::filesystem::file_size("ctuvik.dat"), 2176u);

    r = run("startup\ndump\n");
    EXPECT_NE(r.out.find("record: time=0 "), std::string::npos) << "2 is not resumed";
    EXPECT_NE(r.out.find("eventtype=\"poo\""), std::string::npos);
    EXPECT_NE(r.out.find("dummy=-20769"), std::string::npos);

    std::filesystem::remove("ctuvik.dat");
    std::filesystem::create_directory("ctuvik.dat");
    r = run("set time 9\nkey X\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("ctuvik.dat"), std::string::npos) << r.err;
}

TEST_F(Driver, TicksRunOnlyWhileTheClockRuns) {
    const Outcome r =
        run("startup\n"
            "tick 5\n"
            "draws 0.5 0.5 0.5 0.5 0.5 0.9 0.5\n"
            "key i yes\n"
            "tick 7\n"
            "key R\n"
            "cancel\n"
            "key L\n"
            "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto l = lines(r.out);
    EXPECT_EQ(l[0],
              "record: time=8 lifetime=25000 eventtime=300 sleeptime=900 sickcounter=0 "
              "eventtype=\"sick\" sleeping=0 sleeplength=0 age=0 sickflag=0 sleepfor=0 dummy=0 "
              "foodamount=5 ageshown=0 isontop=0 mood=5 behaviour=5");
    EXPECT_EQ(l[1], "clock=running sounds=1 refreshes=0 options=1 draws_left=0");
}

TEST_F(Driver, DrawsAreConvertedStraightToSinglePrecision) {
    // Just above the midpoint between 0.5 and the next float: through double it would land on
    // the midpoint and round to 0.5; straight to float it is the next float, above 0.5.
    const Outcome r =
        run("set mood 5\n"
            "draws 0.5000000298023223876953126 0.5\n"
            "spank\n"
            "spank\n"
            "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(" mood=4 "), std::string::npos) << r.out;
}

TEST_F(Driver, PlaysAWholeLifeToTheCross) {
    const Outcome r =
        run("startup\n"
            "draws 0.9 0.9 0.9 0 0 0.9 0\n"  // lifetime 10000, eventtime 0, sleeptime 0: never due
            "key i yes\n"
            "tick 100000\n"
            "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto l = lines(r.out);
    EXPECT_NE(l[0].find("lifetime=10000 "), std::string::npos);
    EXPECT_EQ(l[1].substr(0, 14), "clock=stopped ");
    EXPECT_NE(l[2].find("Sorry, your tuvik died!"), std::string::npos);
    const std::vector<std::string> dead = {"............#..", "...........###.", "............#..",
                                           "............#..", "...............", "...............",
                                           "....#.#.#.#....", "....#.#.#.#....", "....#.#.##.....",
                                           "...#######.....", "...#######.....", "..########.....",
                                           ".#.#.#.........", "..###..........", "##...##........"};
    EXPECT_EQ(std::vector<std::string>(l.begin() + 3, l.end()), dead);
}

// The seven draws a confirmed reset takes for its new pet (lifetime 25000).
constexpr const char* kResetDraws = "draws 0.25 0.75 0.95 0.5 0.05 0.7 0.3\n";

// The reset question stays open until the script answers it; the clock's ticks fall away
// meanwhile, as they do while the box is open.
TEST_F(Driver, AQuestionWaitsForItsAnswer) {
    const Outcome r = run(std::string("startup\n") + kResetDraws +
                          "key i\n"
                          "tick 5\n"
                          "words\n"
                          "answer yes\n"
                          "tick\n"
                          "words\n"
                          "key i\n"
                          "answer no\n"
                          "words\n"
                          "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto l = lines(r.out);
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[0], "words: No tuvik yet. Press i for a new one.");
    EXPECT_EQ(l[1], "words: Greeting: the letter H.");
    EXPECT_EQ(l[2], "words: Greeting: the letter H.");  // No kept the pet
    EXPECT_EQ(l[3].rfind("record: time=2 lifetime=25000 ", 0), 0u) << l[3];
}

// A failed save at X asks whether to quit without saving: No keeps the pet running, Yes ends
// the run with status 0; a run that ends with the question open ends with status 1.
TEST_F(Driver, QuitWithoutSavingIsTheScriptsToAnswer) {
    std::filesystem::create_directory("ctuvik.dat");  // the save cannot replace a directory
    const std::string start = std::string(kResetDraws) +
                              "key i yes\n"
                              "tick\n"
                              "key X\n";
    Outcome r = run(start + "answer no\ntick 3\ndump\nkey X\nanswer yes\ndump\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const auto l = lines(r.out);
    ASSERT_EQ(l.size(), 18u) << "nothing runs after the program quit";
    EXPECT_EQ(l[0].rfind("record: time=5 ", 0), 0u) << l[0];
    const auto e = lines(r.err);
    ASSERT_EQ(e.size(), 2u) << r.err;
    EXPECT_EQ(e[0].rfind("line 4: Could not save the pet to ", 0), 0u) << e[0];
    EXPECT_EQ(e[1].rfind("line 8: Could not save the pet to ", 0), 0u) << e[1];

    r = run(start + "tick 3\n");
    EXPECT_EQ(r.status, 1);
}

// A minute of a running clock saves the pet, as the program does.
TEST_F(Driver, AMinuteOfTicksSavesThePet) {
    const Outcome r =
        run(std::string("startup\n") +
            "set dummy -20769\n" +  // what the reader takes from the file's first record
            kResetDraws +
            "key i yes\n"
            "tick 59\n"
            "saved\n"
            "tick\n"
            "saved\n"
            "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto l = lines(r.out);
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ(l[0].rfind("saved: time=0 ", 0), 0u) << l[0];
    EXPECT_EQ(l[1], "saved:" + l[2].substr(std::string("record:").size()));
    EXPECT_EQ(l[2].rfind("record: time=61 ", 0), 0u) << l[2];
}

}  // namespace
