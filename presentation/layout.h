// How the toy's windows look, the same for every front end: the main window's skin, keys and
// dots, and every control of the statistics and options windows. Sizes are at 96 dpi.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "display/dotgrid.h"
#include "presentation/geometry.h"
#include "presentation/identity.h"
#include "presentation/statstexts.h"

namespace presentation {

// --- colours and fonts -----------------------------------------------------------------------

inline constexpr Colour kOrange{255, 128, 0};  // companion windows and care buttons
inline constexpr Colour kKeyFace{192, 64, 0};  // the four keys of the toy
inline constexpr Colour kDotInterior{0, 0, 0};

// The companion windows' font, and the families a front end takes in this order where it is
// missing. Each fallback is drawn condensed to the given percentage of its normal width (0: as
// designed), so that every text the windows can show fits the control laid out for the
// original font; Arial and Liberation Sans share their metrics, DejaVu is wider. DejaVu Sans
// comes with every desktop (fontconfig's own default), Liberation Sans with fonts-liberation.
inline constexpr std::string_view kFontFamily = "MS Sans Serif";
struct FontFallback {
    std::string_view family;
    int stretch;  // percent of the family's normal width; 0 keeps it
};
inline constexpr std::array<FontFallback, 5> kFontFallbacks = {{
    {"Microsoft Sans Serif", 0},
    {"Arial", 93},
    {"Liberation Sans", 93},
    {"DejaVu Sans Condensed", 82},
    {"DejaVu Sans", 82},
}};
inline constexpr double kDefaultPoints = 8.25;

// A fallback's condensing where a toolkit condenses in whole pixels of average character width
// (GDI: a font asked for an average width below its own): the face's average width at the
// size times the percentage, rounded down, so that the texts never come out wider than the
// table allows (rounded to nearest, 93 % of a 6-pixel average is 6: no condensing at all). The
// narrower average width, or 0 where the face keeps its width.
constexpr int condensedwidth(int averagewidth, int stretch) {
    if (stretch <= 0 || averagewidth <= 0) return 0;
    const int narrower = averagewidth * stretch / 100;
    return narrower < 1 ? 1 : narrower;
}

// --- the main window -------------------------------------------------------------------------

inline constexpr std::string_view kMainCaption = "Virtual Tuvik!";
inline constexpr Rect kMainClient{34, 301, 158, 149};  // screen position and client size

enum class Image { Picture1, Picture2, Picture3, Picture4, IKey };

struct Panel {
    std::string_view name;
    Rect place;  // in the client area
    Image image;
};

// In painting order: where two panels share a pixel column, the later one lies on top.
inline constexpr std::array<Panel, 4> kPanels = {{
    {"Picture1", {0, 0, 49, 153}, Image::Picture1},     // left column
    {"Picture3", {48, 0, 60, 39}, Image::Picture3},     // top middle
    {"Picture4", {48, 95, 60, 57}, Image::Picture4},    // bottom middle: R, L and i
    {"Picture2", {108, -1, 58, 153}, Image::Picture2},  // right column: X
}};

enum class Key { Right, Left, Reset, Exit };

struct KeyControl {
    Key key;
    std::string_view name;
    std::string_view caption;
    char letter;               // the keyboard letter that presses it (either case)
    std::size_t panel;         // index into kPanels
    Rect place;                // in its panel
    std::string_view purpose;  // the accessible name
};

inline constexpr std::array<KeyControl, 4> kKeys = {{
    {Key::Right,
     "rightkey",
     "R",
     'R',
     2,
     {34, 16, 15, 16},
     "R: clean up, cure, or open the options"},
    {Key::Left, "leftkey", "L", 'L', 2, {12, 16, 16, 16}, "L: show the statistics"},
    {Key::Reset, "Command1", "i", 'I', 2, {1, 38, 13, 13}, "i: start a new tuvik"},
    {Key::Exit, "Command2", "X", 'X', 3, {33, 1, 15, 19}, "X: save and quit"},
}};
inline constexpr int kIKeyPicture = 10;  // the i key's picture is 10 x 10

// The key a keyboard letter presses, or nullptr.
constexpr const KeyControl* keyforletter(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const KeyControl& k : kKeys)
        if (k.letter == c) return &k;
    return nullptr;
}

// A key's place in the client area.
constexpr Rect keyinclient(const KeyControl& k) {
    const Rect& p = kPanels[k.panel].place;
    return {p.left + k.place.left, p.top + k.place.top, k.place.width, k.place.height};
}

// --- the dots --------------------------------------------------------------------------------

// At 96 dpi every dot is drawn 3 x 3 pixels with a one-pixel border ring around a black
// interior. The dots 1..98 are 10/3 pixels wide in the model; rounded to whole pixels they
// cover the same 3 pixels (their extra third falls into the gap). Other scales: dotgeometry.h.
inline constexpr int kDotSize = 3;
inline constexpr int kDotRing = 1;
inline constexpr int kDotPitch = 4;
inline constexpr int kFirstDotLeft = 50;
inline constexpr int kFirstDotTop = 40;

constexpr Rect dotrect(int index) {
    const int x = index / display::kSide;
    const int y = index % display::kSide;
    return {kFirstDotLeft + kDotPitch * x, kFirstDotTop + kDotPitch * y, kDotSize, kDotSize};
}

constexpr Colour bordercolour(display::DotLook look) {
    switch (look) {
        case display::DotLook::AsDefined:
        case display::DotLook::Lit:
            return {0, 0, 0};
        case display::DotLook::Unlit:
            return {0xC6, 0xDC, 0xF4};
        case display::DotLook::SwitchedOff:
            return {0x7A, 0x9C, 0x9E};
    }
    return {0, 0, 0};
}

// The opening between the panels where the dots show.
inline constexpr Rect kScreenOpening{49, 39, 59, 56};

// --- the companion windows -------------------------------------------------------------------

enum class ControlKind { Label, Button, CareButton };
enum class Align { Left, Centre };

struct Control {
    std::string_view name;
    ControlKind kind;
    Rect place;
    std::string_view text;  // empty where the window computes it
    double points = kDefaultPoints;
    bool bold = false;
    Align align = Align::Left;
    int focus = -1;       // place in the focus order, -1 for none
    bool cancel = false;  // the window's cancel button: Esc clicks it
};

inline constexpr std::string_view kStatisticsTitle = "Statistics";

inline constexpr Rect kStatisticsClient{0, 0, 330, 247};

enum Form2Control : std::size_t {
    kLabel1,
    kLabel3,
    klAge,
    klbehaviour,
    klFood,
    klhappy,
    kOnTopButton,
    klDead,
    kLabel4,
    kCloseButton,
    kLabel2,
    kForm2Controls
};

inline constexpr std::array<Control, kForm2Controls> kForm2 = {{
    {"Label1", ControlKind::Label, {7, 9, 272, 27}, kByline, 12, true},
    {"Label3", ControlKind::Label, {7, 43, 80, 16}, "Statistics:"},
    {"lAge", ControlKind::Label, {26, 63, 146, 16}, ""},
    {"lbehaviour", ControlKind::Label, {192, 64, 129, 17}, ""},
    {"lFood", ControlKind::Label, {24, 88, 163, 25}, ""},
    {"lhappy", ControlKind::Label, {192, 88, 137, 17}, ""},
    {"Command1",
     ControlKind::Button,
     {9, 108, 70, 24},
     kNotOnTopCaption,
     kDefaultPoints,
     false,
     Align::Centre,
     1},
    {"lDead", ControlKind::Label, {7, 142, 211, 27}, "", kDefaultPoints, true},
    {"Label4", ControlKind::Label, {8, 172, 298, 36}, kNewsLine, 9.75, false, Align::Centre},
    {"Close",
     ControlKind::Button,
     {240, 216, 73, 25},
     "Close",
     kDefaultPoints,
     false,
     Align::Centre,
     0,
     true},
    {"Label2", ControlKind::Label, {3, 227, 178, 21}, kCopyrightLine},
}};

inline constexpr std::string_view kOptionsTitle = "tuvik options!";
inline constexpr Rect kOptionsClient{0, 0, 237, 101};

enum Form3Control : std::size_t { kbnFeed, kbnspank, kbnPet, kCancelButton, kForm3Controls };

inline constexpr std::array<Control, kForm3Controls> kForm3 = {{
    {"bnFeed",
     ControlKind::CareButton,
     {16, 16, 57, 41},
     "feed tuvik",
     kDefaultPoints,
     false,
     Align::Centre,
     0},
    {"bnspank",
     ControlKind::CareButton,
     {80, 16, 73, 41},
     "Spank that tuvik!",
     kDefaultPoints,
     false,
     Align::Centre,
     2},
    {"bnPet",
     ControlKind::CareButton,
     {160, 16, 65, 41},
     "Pet the tuvik",
     kDefaultPoints,
     false,
     Align::Centre,
     3},
    {"Command1",
     ControlKind::Button,
     {152, 72, 73, 25},
     "Cancel",
     kDefaultPoints,
     false,
     Align::Centre,
     1,
     true},
}};

// The controls that take focus, in focus order: order[0..count) are indices into the table;
// order[i] is N (no control) from count on.
template <std::size_t N>
struct FocusOrder {
    std::array<std::size_t, N> order{};
    std::size_t count = 0;

    constexpr std::size_t operator[](std::size_t i) const { return order[i]; }
    constexpr const std::size_t* begin() const { return order.data(); }
    constexpr const std::size_t* end() const { return order.data() + count; }
    constexpr std::size_t size() const { return count; }
};

template <std::size_t N>
constexpr FocusOrder<N> focusorder(const std::array<Control, N>& controls) {
    FocusOrder<N> focus;
    for (int place = 0; place < static_cast<int>(N); ++place)
        for (std::size_t i = 0; i < N; ++i)
            if (controls[i].focus == place) focus.order[focus.count++] = i;
    for (std::size_t n = focus.count; n < N; ++n) focus.order[n] = N;
    return focus;
}

}  // namespace presentation
