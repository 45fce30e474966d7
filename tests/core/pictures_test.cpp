// Every letter, picture and icon against its rendering. A rendering lists rows from `first`;
// '#' is a dot the drawing lights, 'o' one it switches off, '.' one it leaves alone.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/core/fixture.h"

namespace {

using display::picture;

using coretest::lightall;
using coretest::PetTest;
using testsupport::render;

// One expected drawing: name is a picture name or a label for a sequence, draw performs it, and
// rows holds 16 characters per row (15 dots and a newline), starting at grid row first.
struct Rendering {
    const char* name;
    void (*draw)(pet::Tuvik&);
    int first;
    const char* rows;
};

// Labels such as "second pose" are not in the picture table. Each entry's rows cover just the rows
// its drawing touches; "sick", for example, starts at row 9 with six rows and ends at row 14.
const Rendering kRenderings[] = {
    {"makeH", [](pet::Tuvik& t) { t.draw(picture("makeH")); }, 0,
     "..###.....###..\n"
     "..###.....###..\n"
     "..###.....###..\n"
     "..###.....###..\n"
     "..###.....###..\n"
     "..###.....###..\n"
     "..###.....###..\n"
     "..###########..\n"
     "..###########..\n"
     "..###.....###..\n"
     "..###.....###..\n"
     "..###.....###..\n"
     "..###.....###..\n"
     "..###.....###..\n"
     "..###.....###..\n"},
    {"makeI", [](pet::Tuvik& t) { t.draw(picture("makeI")); }, 0,
     ".....######....\n"
     ".....######....\n"
     ".......##......\n"
     ".......##......\n"
     ".......##......\n"
     ".......##......\n"
     ".......##......\n"
     ".......##......\n"
     ".......##......\n"
     ".......##......\n"
     ".......##......\n"
     ".......##......\n"
     ".....######....\n"
     ".....######....\n"
     "...............\n"},
    {"tuvikleft", [](pet::Tuvik& t) { t.draw(picture("tuvikleft")); }, 0,
     "...............\n"
     "...............\n"
     ".#.#..#........\n"
     ".#.#..###......\n"
     "####.####......\n"
     "...###.........\n"
     "..#.#.#######..\n"
     "...##########..\n"
     "...##########..\n"
     "....#########..\n"
     ".....#.#..#.#..\n"
     ".....#.#..#.##.\n"
     ".....#.#..#..#.\n"
     "....#.##..#..#.\n"
     "...............\n"},
    {"movetuvikleft", [](pet::Tuvik& t) { t.draw(picture("movetuvikleft")); }, 10,
     "...............\n"
     ".........#o.o..\n"
     "........##o....\n"
     ".....#oo##o.#..\n"},
    {"second pose",
     [](pet::Tuvik& t) {
         // The second pose is the walking frame drawn over the side picture: its 'o' dots switch
         // leg dots off and its '#' dots add new ones, as row 11 shows.
         t.draw(picture("tuvikleft"));
         t.draw(picture("movetuvikleft"));
     },
     0,
     "...............\n"
     "...............\n"
     ".#.#..#........\n"
     ".#.#..###......\n"
     "####.####......\n"
     "...###.........\n"
     "..#.#.#######..\n"
     "...##########..\n"
     "...##########..\n"
     "....#########..\n"
     ".....#.#..#.#..\n"
     ".....#.#.#...#.\n"
     ".....#.###...#.\n"
     "....##..##..##.\n"
     "...............\n"},
    {"tuvikfront", [](pet::Tuvik& t) { t.draw(picture("tuvikfront")); }, 0,
     "#..#.#..#......\n"
     "####.####......\n"
     ".##..##........\n"
     "..####.........\n"
     ".#.##.#........\n"
     "..####.........\n"
     "...##..#.......\n"
     "...##..#.......\n"
     "..#######......\n"
     "..#######......\n"
     "..#######......\n"
     "..#######......\n"
     "..#..#.##......\n"
     "..#..##.#......\n"
     "..#..##.#......\n"},
    {"tuviksleep", [](pet::Tuvik& t) { t.draw(picture("tuviksleep")); }, 0,
     "......###......\n"
     "..###..#.......\n"
     "....#.#........\n"
     "...#..###......\n"
     "..###..........\n"
     "...............\n"
     "....#.#.#.#....\n"
     "....#.#.#.#....\n"
     "....#.#.##.....\n"
     "...#######.....\n"
     "...#######.....\n"
     "..########.....\n"
     ".#.#.#.........\n"
     "..###..........\n"
     "##...##........\n"},
    {"animatez", [](pet::Tuvik& t) { t.draw(picture("animatez")); }, 0,
     "......ooo......\n"
     "..ooo..o.......\n"
     "....o.o........\n"
     "...o..ooo......\n"
     "..ooo..........\n"},
    {"sleep without Z",
     [](pet::Tuvik& t) {
         // animatez switches off exactly the dots of the first five rows of tuviksleep, so only
         // the body is left.
         t.draw(picture("tuviksleep"));
         t.draw(picture("animatez"));
     },
     0,
     "...............\n"
     "...............\n"
     "...............\n"
     "...............\n"
     "...............\n"
     "...............\n"
     "....#.#.#.#....\n"
     "....#.#.#.#....\n"
     "....#.#.##.....\n"
     "...#######.....\n"
     "...#######.....\n"
     "..########.....\n"
     ".#.#.#.........\n"
     "..###..........\n"
     "##...##........\n"},
    {"sick", [](pet::Tuvik& t) { t.draw(picture("sick")); }, 9,
     "...........#...\n"
     "..........####.\n"
     "..........#.##.\n"
     ".........######\n"
     ".........#.#.##\n"
     "..........####.\n"},
    {"poop", [](pet::Tuvik& t) { t.draw(picture("poop")); }, 5,
     "..............#\n"
     "...........#.#.\n"
     "..........#...#\n"
     "..........#..#.\n"
     "...........#.#.\n"
     "...........#..#\n"
     "..............#\n"
     "............###\n"
     "...........####\n"
     "..........#####\n"},
    {"hungryon", [](pet::Tuvik& t) { t.draw(picture("hungryon")); }, 0,
     "............#.#\n"
     "............###\n"
     "............#.#\n"},
    {"hungryoff", [](pet::Tuvik& t) { t.draw(picture("hungryoff")); }, 0,
     "............o.o\n"
     "............ooo\n"
     "............o.o\n"},
    {"exclaimon", [](pet::Tuvik& t) { t.draw(picture("exclaimon")); }, 0,
     "............##.\n"
     "............##.\n"
     "............##.\n"
     "...............\n"
     "............##.\n"},
    {"exclaimoff", [](pet::Tuvik& t) { t.draw(picture("exclaimoff")); }, 0,
     "............oo.\n"
     "............oo.\n"
     "............oo.\n"
     "...............\n"
     "............oo.\n"},
    {"addcross", [](pet::Tuvik& t) { t.draw(picture("addcross")); }, 0,
     "............#..\n"
     "...........###.\n"
     "............#..\n"
     "............#..\n"},
};

// What a rendering says a drawing does, seen on a cleared grid: exactly the '#' dots lit.
std::string onclearedgrid(const Rendering& r) {
    std::string expected;
    const std::string rows = r.rows;
    // rows holds whole 16-character rows, so the 96 characters of "sick" give 6 rows, 9 to 14;
    // grid rows outside that range stay blank.
    const int count = static_cast<int>(rows.size() / 16);
    for (int y = 0; y < display::kSide; ++y) {
        if (y < r.first || y >= r.first + count) {
            expected += "...............\n";
            continue;
        }
        std::string row = rows.substr(static_cast<std::size_t>(y - r.first) * 16, 16);
        // Switching a dot off on a cleared grid leaves it unlit, so 'o' reads the same as '.'
        // here.
        for (char& c : row)
            if (c == 'o') c = '.';
        expected += row;
    }
    return expected;
}

// ... and on a fully lit grid: exactly the 'o' dots unlit.
std::string onlitgrid(const Rendering& r) {
    std::string expected = onclearedgrid(r);
    const std::string rows = r.rows;
    // Every dot starts lit, including those the rendering marks 'o'; the next loop unlights those.
    for (char& c : expected)
        if (c == '.') c = '#';
    // Both strings use 16 characters per row, so rendering index i sits at first*16 + i; for
    // movetuvikleft, the 'o' at i = 26 lands at 186, row 11 column 10.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == 'o') expected[static_cast<std::size_t>(r.first) * 16 + i] = '.';
    return expected;
}

// Each case gets a fresh fixture whose grid is already cleared, which the cleared-grid expectation
// relies on; SwitchingOff is a separate suite name, so it can take its own list.
class Renderings : public PetTest, public ::testing::WithParamInterface<Rendering> {};
using SwitchingOff = Renderings;

// Keeps only renderings with an 'o'. The others only light dots and would leave a fully lit grid
// unchanged. In this table they are movetuvikleft, animatez, hungryoff and exclaimoff.
std::vector<Rendering> switchingoff() {
    std::vector<Rendering> out;
    for (const Rendering& r : kRenderings)
        if (std::string(r.rows).find('o') != std::string::npos) out.push_back(r);
    return out;
}

TEST_P(Renderings, DrawsExactlyItsDotsOnAClearedGrid) {
    const Rendering& r = GetParam();
    r.draw(tuvik);
    EXPECT_EQ(render(tuvik.grid()), onclearedgrid(r));
    r.draw(tuvik);  // drawing again changes nothing
    EXPECT_EQ(render(tuvik.grid()), onclearedgrid(r));
}

TEST_P(SwitchingOff, SwitchesOffOnlyItsOwnDots) {
    const Rendering& r = GetParam();
    // With every dot lit, the '#' dots cannot show, so this checks that a drawing unlights its 'o'
    // dots and no others.
    lightall(tuvik);
    r.draw(tuvik);
    EXPECT_EQ(render(tuvik.grid()), onlitgrid(r));
}

// gtest allows only letters, digits and underscores in parameter names, so "second pose" becomes
// "second_pose".
std::string testname(const ::testing::TestParamInfo<Rendering>& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (c == ' ') c = '_';
    return n;
}

// Both suites share the prefix All; the suite names keep their test names apart.
INSTANTIATE_TEST_SUITE_P(All, Renderings, ::testing::ValuesIn(kRenderings), testname);
INSTANTIATE_TEST_SUITE_P(All, SwitchingOff, ::testing::ValuesIn(switchingoff()), testname);

// Checks one direction only: each picture has a rendering, while sequence labels such as "sleep
// without Z" need no picture of that name.
TEST(PictureTable, EveryPictureHasItsRendering) {
    for (const display::Picture& p : display::kPictures) {
        const auto named = [&p](const Rendering& r) { return r.name == p.name; };
        EXPECT_TRUE(std::any_of(std::begin(kRenderings), std::end(kRenderings), named)) << p.name;
    }
}

// tuvikleft only lights dots, so over the second pose it keeps every dot the walking frame added,
// such as (9, 11), and relights the ones it took, such as (10, 11).
TEST_F(PetTest, SidePictureOverTheSecondPoseKeepsTheAddedLegDots) {
    tuvik.draw(picture("tuvikleft"));
    tuvik.draw(picture("movetuvikleft"));
    tuvik.draw(picture("tuvikleft"));
    for (auto [x, y] : {std::pair{5, 13}, {8, 12}, {8, 13}, {9, 11}, {9, 12}, {9, 13}, {12, 13}})
        EXPECT_TRUE(tuvik.grid().lit(x, y)) << x << "," << y;
    EXPECT_TRUE(tuvik.grid().lit(6, 13));  // back from the side picture
    EXPECT_TRUE(tuvik.grid().lit(10, 11));
}

// tuviksleep must set every dot itself: from a fully lit grid with (0, 0) switched off, it has to
// give the same picture as from a cleared one.
TEST_F(PetTest, SleepingPictureIsTheSameWhateverWasShown) {
    tuvik.draw(picture("tuviksleep"));
    const std::string alone = render(tuvik.grid());
    lightall(tuvik);
    tuvik.dotoffswap(0, 0);
    tuvik.draw(picture("tuviksleep"));
    EXPECT_EQ(render(tuvik.grid()), alone);
}

TEST_F(PetTest, IconsCombine) {
    // Sick and droppings together: the union, 34 dots.
    tuvik.draw(picture("sick"));
    tuvik.draw(picture("poop"));
    int lit = 0;
    // The sick icon has 22 dots and the droppings 24, sharing 12 in rows 9 to 14: 22 + 24 − 12 =
    // 34 lit.
    for (int k = 0; k < display::kDotCount; ++k)
        lit += tuvik.grid().look(k) == display::DotLook::Lit;
    EXPECT_EQ(lit, 34);

    // Hunger and exclamation shown: hungryoff takes the four shared dots too.
    tuvik.alldotsoff();
    tuvik.draw(picture("hungryon"));
    tuvik.draw(picture("exclaimon"));
    // The shared dots are (12, 0), (12, 1), (13, 1) and (12, 2). What remains is column 13 of rows
    // 0 and 2 and both dots of row 4.
    tuvik.draw(picture("hungryoff"));
    EXPECT_EQ(render(tuvik.grid(), 0, 5),
              ".............#.\n"
              "...............\n"
              ".............#.\n"
              "...............\n"
              "............##.\n");

    // ... and exclaimoff leaves of the hunger icon only its right column.
    tuvik.alldotsoff();
    tuvik.draw(picture("hungryon"));
    tuvik.draw(picture("exclaimon"));
    // exclaimoff takes columns 12 and 13 of rows 0 to 2 and row 4, which hold every hunger dot
    // except those in column 14.
    tuvik.draw(picture("exclaimoff"));
    EXPECT_EQ(render(tuvik.grid(), 0, 3),
              "..............#\n"
              "..............#\n"
              "..............#\n");
}

// An icon drawn over the front picture then adds every one of its dots, which is how the trouble
// tests of the life tick build their expected grid.
TEST_F(PetTest, FrontPictureLeavesRoomForTheTroubleIcons) {
    for (const display::Picture& icon : {picture("sick"), picture("poop")}) {
        tuvik.alldotsoff();
        tuvik.draw(icon);
        const std::string iconalone = render(tuvik.grid());
        tuvik.alldotsoff();
        tuvik.draw(picture("tuvikfront"));
        const std::string front = render(tuvik.grid());
        for (std::size_t i = 0; i < front.size(); ++i)
            EXPECT_FALSE(front[i] == '#' && iconalone[i] == '#') << "shared dot at " << i;
    }
}

// The same holds for the cross over the dead pet: every dot of addcross shows as new.
TEST_F(PetTest, CrossOnTheDeadPetSharesNoDot) {
    tuvik.draw(picture("tuviksleep"));
    tuvik.draw(picture("animatez"));
    const std::string dead = render(tuvik.grid());
    tuvik.alldotsoff();
    tuvik.draw(picture("addcross"));
    const std::string cross = render(tuvik.grid());
    for (std::size_t i = 0; i < dead.size(); ++i) EXPECT_FALSE(dead[i] == '#' && cross[i] == '#');
}

}  // namespace
