// The keys' letters: where each lies on its key, and its ink at every scale.
#include "presentation/keyletters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "presentation/dotgeometry.h"
#include "presentation/look.h"

namespace {

using namespace presentation;

bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Each letter (and the i key's picture) stays inside the bevel, up and held down; a letter
// beside no picture keeps the caption's margin too.
TEST(KeyLetters, LieInsideTheirKeys) {
    for (const KeyControl& k : kKeys) {
        for (const bool down : {false, true}) {
            const Rect key = keyinclient(k);
            const KeyFace face = keyface(k, down);
            const Rect bevel{key.left + kBevelWidth, key.top + kBevelWidth,
                             key.width - 2 * kBevelWidth, key.height - 2 * kBevelWidth};
            const Rect margin{key.left + kCaptionInset, key.top + kCaptionInset,
                              key.width - 2 * kCaptionInset, key.height - 2 * kCaptionInset};
            EXPECT_TRUE(inside(face.letter, keypicture(k) ? bevel : margin))
                << k.caption << (down ? " down" : " up");
            if (keypicture(k)) {
                EXPECT_TRUE(inside(face.picture, bevel)) << k.caption;
            }
            const Rect up = keyface(k, false).letter;
            EXPECT_EQ(face.letter.left - up.left, down ? 1 : 0);
            EXPECT_EQ(face.letter.top - up.top, down ? 1 : 0);
        }
    }
}

// At every scale each pixel of a letter's picture is inked wholly (never half), on the device
// pixels between its scaled edges, and nothing else is: the letter at 96 dpi, only bigger.
TEST(KeyLetters, InkIsThePictureScaled) {
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        for (const KeyControl& k : kKeys) {
            const KeyLetter& l = *keyletter(k.caption);
            const Rect box = keyface(k, false).letter;
            const std::vector<Rect> ink = letterink(k, false, scale);
            const Rect device = scaledrect(box, scale);
            for (int py = device.top; py < device.bottom(); ++py) {
                for (int px = device.left; px < device.right(); ++px) {
                    // The picture's pixel this device pixel belongs to.
                    int x = 0, y = 0;
                    while (scaledpixels(box.left + x + 1, scale) <= px) ++x;
                    while (scaledpixels(box.top + y + 1, scale) <= py) ++y;
                    const bool want =
                        l.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
                    const auto covers = [&](const Rect& r) {
                        return px >= r.left && px < r.right() && py >= r.top && py < r.bottom();
                    };
                    EXPECT_EQ(std::count_if(ink.begin(), ink.end(), covers), want ? 1 : 0)
                        << k.caption << " at scale " << scale << ", device (" << px << ", " << py
                        << ")";
                }
            }
            for (const Rect& r : ink) EXPECT_TRUE(inside(r, device)) << k.caption;
        }
    }
}

}  // namespace
