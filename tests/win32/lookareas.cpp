// Prints, for comparing the two programs' windows pixel by pixel, the areas of a window's client
// area (96 dpi) where the platform draws for itself, one "KIND left top width height NAME" a
// line: "button" for a push button of the system's look, "text" where a caption or a label's
// text may go (the fonts and their antialiasing are the platform's). Everything else both
// programs draw from the same tables, pixel for pixel.
//
//   look-areas main|statistics|options
#include <cstdio>
#include <cstring>
#include <span>

#include "presentation/layout.h"
#include "presentation/look.h"

namespace {

using namespace presentation;

void area(const char* kind, const Rect& r, std::string_view name) {
    std::printf("%s %d %d %d %d %.*s\n", kind, r.left, r.top, r.width, r.height,
                static_cast<int>(name.size()), name.data());
}

void controls(std::span<const Control> table, const Rect& client) {
    for (const Control& c : table) {
        const Rect& p = c.place;
        switch (c.kind) {
            case ControlKind::Button:
                area("button", p, c.name);
                break;
            case ControlKind::CareButton:
                area("text",
                     {p.left + kCaptionInset, p.top + kCaptionInset, p.width - 2 * kCaptionInset,
                      p.height - 2 * kCaptionInset},
                     c.name);
                break;
            case ControlKind::Label:
                // A one-line label may grow to the right where the face draws wider.
                area("text",
                     {p.left, p.top, c.align == Align::Left ? client.width - p.left : p.width,
                      p.height},
                     c.name);
                break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "main") == 0) {
        for (const KeyControl& k : kKeys) {
            const Rect r = keyinclient(k);
            area("text",
                 {r.left + kBevelWidth, r.top + kBevelWidth, r.width - 2 * kBevelWidth,
                  r.height - 2 * kBevelWidth},
                 k.name);
        }
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "statistics") == 0) {
        controls(kForm2, kStatisticsClient);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "options") == 0) {
        controls(kForm3, kOptionsClient);
        return 0;
    }
    std::fputs("usage: look-areas main|statistics|options\n", stderr);
    return 2;
}
