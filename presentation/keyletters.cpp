/*
 * Places a key's picture and caption letter inside its bevel at 96 dpi, then turns the letter's
 * '#' grid into device-pixel rectangles at a scale. letterink starts from keyface's letter
 * rectangle, so both share the same centring and the one-pixel nudge of a held key. Both
 * dereference keyletter without a check and rely on the header's static_assert that every key in
 * kKeys has a well-formed picture.
 */
#include "presentation/keyletters.h"

#include "presentation/dotgeometry.h"
#include "presentation/look.h"

namespace presentation {

KeyFace keyface(const KeyControl& k, bool down) {
    const Rect key = keyinclient(k);
    const int nudge = down ? 1 : 0;
    const Rect inside{key.left + kBevelWidth + nudge, key.top + kBevelWidth + nudge,
                      key.width - 2 * kBevelWidth, key.height - 2 * kBevelWidth};
    const KeyLetter& l = *keyletter(k.caption);
    const int picture = keypicture(k);
    const int gap = picture ? kPictureGap : 0;
    // For the i key the inside is 11 wide, and picture 10 + gap 1 + letter 2 = 13 does not fit, so
    // the letter is drawn over the picture; R's 7 columns fit in 13 and start 3 in.
    const bool sidebyside = picture + gap + l.width() <= inside.width;
    const int left =
        inside.left + (inside.width - (sidebyside ? picture + gap + l.width() : picture)) / 2;
    KeyFace face;
    face.picture = {left, inside.top + (inside.height - picture) / 2, picture, picture};
    const int letterleft =
        sidebyside ? left + picture + gap : inside.left + (inside.width - l.width()) / 2;
    face.letter = {letterleft, inside.top + (inside.height - kLetterHeight) / 2, l.width(),
                   kLetterHeight};
    return face;
}

std::vector<Rect> letterink(const KeyControl& k, bool down, double scale) {
    const KeyLetter& l = *keyletter(k.caption);
    const Rect at = keyface(k, down).letter;
    std::vector<Rect> ink;
    for (int y = 0; y < kLetterHeight; ++y) {
        const std::string_view row = l.rows[static_cast<std::size_t>(y)];
        const int top = scaledpixels(at.top + y, scale);
        // The height is the next row's scaled edge minus this row's, so rows meet with no gap or
        // overlap at any scale.
        const int height = scaledpixels(at.top + y + 1, scale) - top;
        for (std::size_t x = 0; x < row.size();) {
            if (row[x] != '#') {
                ++x;
                continue;
            }
            std::size_t end = x;
            while (end < row.size() && row[end] == '#') ++end;
            const int left = scaledpixels(at.left + static_cast<int>(x), scale);
            ink.push_back(
                {left, top, scaledpixels(at.left + static_cast<int>(end), scale) - left, height});
            x = end;
        }
    }
    return ink;
}

}  // namespace presentation
