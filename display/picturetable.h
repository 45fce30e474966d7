// Every letter, picture and icon by the name of the operation that draws it: the one table the
// pet core draws from, the scripted driver calls by name and the tests walk.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "display/dotcall.h"
#include "display/icons.h"
#include "display/letters.h"
#include "display/pictures.h"

namespace display {

struct Picture {
    std::string_view name;
    std::span<const DotCall> calls;
    bool clearsfirst = false;  // every dot off before the calls
};

inline constexpr std::array kPictures{
    Picture{"makeH", kLetterH},
    Picture{"makeI", kLetterI},
    Picture{"tuvikleft", kTuvikLeft},
    Picture{"movetuvikleft", kMoveTuvikLeft},
    Picture{"tuvikfront", kTuvikFront},
    Picture{"tuviksleep", kTuvikSleep, true},
    Picture{"animatez", kAnimateZ},
    Picture{"sick", kSick},
    Picture{"poop", kPoop},
    Picture{"hungryon", kHungryOn},
    Picture{"hungryoff", kHungryOff},
    Picture{"exclaimon", kExclaimOn},
    Picture{"exclaimoff", kExclaimOff},
    Picture{"addcross", kCross},
};

// The index in kPictures of the picture of this name; kPictures.size() when there is none.
constexpr std::size_t pictureindex(std::string_view name) {
    for (std::size_t i = 0; i < kPictures.size(); ++i)
        if (kPictures[i].name == name) return i;
    return kPictures.size();
}

// The picture of this name, or null.
constexpr const Picture* findpicture(std::string_view name) {
    const std::size_t i = pictureindex(name);
    return i < kPictures.size() ? &kPictures[i] : nullptr;
}

// The picture of this name, found while compiling: a name that is not in the table does not
// compile.
consteval const Picture& picture(std::string_view name) {
    const std::size_t i = pictureindex(name);
    if (i == kPictures.size()) throw "no picture of that name";
    return kPictures[i];
}

inline void draw(DotGrid& grid, const Picture& picture) {
    if (picture.clearsfirst) grid.alldotsoff();
    draw(grid, picture.calls);
}

}  // namespace display
