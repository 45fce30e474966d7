// The shared layout against the toy's figures: keys in the client area, dots under the panels,
// focus orders, letters.
#include "presentation/layout.h"

#include <gtest/gtest.h>

namespace {

using namespace presentation;

// Rects read as left, top, width and height in client coordinates, so the Right key spans x 82 to
// 96 and y 111 to 126.
TEST(Layout, KeysLieWhereTheClientAreaHasThem) {
    const struct {
        Key key;
        Rect client;
    } expected[] = {{Key::Right, {82, 111, 15, 16}},
                    {Key::Left, {60, 111, 16, 16}},
                    {Key::Reset, {49, 133, 13, 13}},
                    {Key::Exit, {141, 0, 15, 19}}};
    for (const auto& e : expected) {
        // Linear search over kKeys; with duplicate keys the last match would win, and ASSERT_NE
        // stops the test before a null is dereferenced.
        const KeyControl* k = nullptr;
        for (const KeyControl& c : kKeys)
            if (c.key == e.key) k = &c;
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(keyinclient(*k), e.client) << k->name;
    }
}

// Edges are half-open: a rectangle ending at right() 53 does not overlap one starting at left 53.
bool overlaps(const Rect& a, const Rect& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// Row 14 lies under the bottom panel and the right-most pixel column of column 14 under the
// right panel; every other dot is wholly visible in the opening.
TEST(Layout, PanelsCoverRow14AndTheEdgeOfColumn14Only) {
    // Dots are indexed kSide * column + row with a pitch of 4, so column 14, row 13 lies at 50 +
    // 14 * 4 = 106 and 40 + 13 * 4 = 92.
    EXPECT_EQ(dotrect(0), (Rect{50, 40, 3, 3}));
    EXPECT_EQ(dotrect(15 * 14 + 13), (Rect{106, 92, 3, 3}));
    for (int x = 0; x < display::kSide; ++x) {
        for (int y = 0; y < display::kSide; ++y) {
            const Rect dot = dotrect(display::kSide * x + y);
            bool covered = false;
            // Touching any panel counts as covered.
            for (const Panel& p : kPanels) covered = covered || overlaps(dot, p.place);
            EXPECT_EQ(covered, y == 14 || x == 14) << x << "," << y;
            if (y < 14 && x < 14) {
                EXPECT_TRUE(dot.left >= kScreenOpening.left &&
                            dot.right() <= kScreenOpening.right());
            }
        }
    }
    // Dot of column 14, row 0, at left 106: only its first two pixel columns are checked, and they
    // must reach the opening yet stay clear of kPanels[3].
    const Rect edge = dotrect(15 * 14 + 0);
    EXPECT_TRUE(overlaps({edge.left, edge.top, 2, 3}, kScreenOpening));
    EXPECT_FALSE(overlaps({edge.left, edge.top, 2, 3}, kPanels[3].place));  // two columns show
}

TEST(Layout, FocusOrdersAndCancelButtons) {
    constexpr auto stats = focusorder(kForm2);
    EXPECT_EQ(kForm2[stats[0]].name, "Close");
    EXPECT_EQ(kForm2[stats[1]].name, "Command1");
    // The slot after the last focusable control holds kForm2.size(), marking where the order ends.
    EXPECT_EQ(stats[2], kForm2.size());
    constexpr auto options = focusorder(kForm3);
    const char* names[] = {"bnFeed", "Command1", "bnspank", "bnPet"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(kForm3[options[i]].name, names[i]);
    EXPECT_TRUE(kForm2[kCloseButton].cancel);
    EXPECT_TRUE(kForm3[kCancelButton].cancel);
}

TEST(Layout, LettersPressTheirKeysInEitherCase) {
    const struct {
        char letter;
        const char* key;
    } cases[] = {{'r', "rightkey"}, {'R', "rightkey"}, {'l', "leftkey"},  {'L', "leftkey"},
                 {'i', "Command1"}, {'I', "Command1"}, {'x', "Command2"}, {'X', "Command2"}};
    for (const auto& c : cases) {
        const KeyControl* k = keyforletter(c.letter);
        ASSERT_NE(k, nullptr) << c.letter;
        EXPECT_EQ(k->name, c.key);
    }
    // Letters of no key, a space, a digit and NUL all give a null pointer.
    for (char c : {'a', 'q', ' ', '1', '\0'}) EXPECT_EQ(keyforletter(c), nullptr) << int(c);
}

}  // namespace
