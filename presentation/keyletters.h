// The keys' captions as pictures: each letter a grid of pixels at 96 dpi, drawn at every scale
// by the rule that scales the panels and the dots, like the lettering printed on a toy's keys.
// A front end that draws them this way needs no font for the main window (the Windows program
// draws its keys' captions in the system's font instead).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "presentation/geometry.h"
#include "presentation/layout.h"

namespace presentation {

inline constexpr int kLetterHeight = 9;

struct KeyLetter {
    char letter;
    std::array<std::string_view, kLetterHeight> rows;  // '#' ink, '.' face

    constexpr int width() const { return static_cast<int>(rows[0].size()); }
};

inline constexpr std::array<KeyLetter, 4> kKeyLetters = {{
    {'R',
     {"#####..", "##..##.", "##..##.", "##..##.", "#####..", "##.##..", "##..##.", "##..##.",
      "##...##"}},
    {'L',
     {"##....", "##....", "##....", "##....", "##....", "##....", "##....", "##....", "######"}},
    {'i', {"##", "..", "##", "##", "##", "##", "##", "##", "##"}},
    {'X',
     {"##....##", ".##..##.", ".##..##.", "..####..", "...##...", "..####..", ".##..##.",
      ".##..##.", "##....##"}},
}};

// Where the picture of a one-letter caption is in kKeyLetters, or -1.
constexpr int keyletterindex(std::string_view caption) {
    if (caption.size() != 1) return -1;
    for (std::size_t i = 0; i < kKeyLetters.size(); ++i)
        if (kKeyLetters[i].letter == caption[0]) return static_cast<int>(i);
    return -1;
}

// The picture of a one-letter caption, or nullptr.
constexpr const KeyLetter* keyletter(std::string_view caption) {
    const int i = keyletterindex(caption);
    return i < 0 ? nullptr : &kKeyLetters[static_cast<std::size_t>(i)];
}

constexpr bool wellformed(const KeyLetter& l) {
    for (std::string_view row : l.rows) {
        if (static_cast<int>(row.size()) != l.width()) return false;
        for (char c : row)
            if (c != '#' && c != '.') return false;
    }
    return l.width() > 0;
}

constexpr bool everykeylettered() {
    for (const KeyControl& k : kKeys)
        if (const int i = keyletterindex(k.caption);
            i < 0 || !wellformed(kKeyLetters[static_cast<std::size_t>(i)]))
            return false;
    return true;
}
static_assert(everykeylettered(), "every key's caption has a well-formed picture");

// The side of a key's picture (the i key's), or 0.
constexpr int keypicture(const KeyControl& k) {
    return k.key == Key::Reset ? kIKeyPicture : 0;
}

// Where a key's picture and its caption's letter lie, in the client area at 96 dpi, while the
// key is up or held down (both then one pixel right and down). As on every face button, the two
// stand side by side, centred, where they fit inside the bevel; otherwise the letter is written
// over the centred picture.
struct KeyFace {
    Rect picture;  // width 0 when the key has none
    Rect letter;
};
KeyFace keyface(const KeyControl& k, bool down);

// The letter's ink in device pixels of the client area at the scale: one rectangle for every
// run of ink in a row. Every pixel of the picture becomes the device pixels between its scaled
// edges, so that at every scale the letter is the 96-dpi one, only bigger.
std::vector<Rect> letterink(const KeyControl& k, bool down, double scale);

}  // namespace presentation
