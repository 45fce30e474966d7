// Prints, for comparing the two programs' windows pixel by pixel, the areas of a window's client
// area (96 dpi) that hold text or the platform's own drawing, one "KIND left top width height
// NAME" a line: "button" for a push button of the system's look, "system" where a key's caption
// goes (the Windows program's in the system's default font, the Qt program's drawn from the
// letter pictures of presentation/keyletters.h), "text" for a label or a care button's caption in
// the windows' own face. Everything else both programs draw from the same tables, pixel for pixel.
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

void controls(std::span<const Control> table) {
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
                area("text", p, c.name);
                break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "main") == 0) {
        for (const KeyControl& k : kKeys) {
            const Rect r = keyinclient(k);
            area("system",
                 {r.left + kBevelWidth, r.top + kBevelWidth, r.width - 2 * kBevelWidth,
                  r.height - 2 * kBevelWidth},
                 k.name);
        }
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "statistics") == 0) {
        controls(kForm2);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "options") == 0) {
        controls(kForm3);
        return 0;
    }
    std::fputs("usage: look-areas main|statistics|options\n", stderr);
    return 2;
}
