// Owner-drawn push buttons with a flat face colour: the toy's keys and the options window's
// care buttons.
#pragma once

#include <windows.h>

#include "presentation/geometry.h"

namespace win32 {

struct FaceLook {
    presentation::Colour face;
    HFONT font = nullptr;
    HBITMAP picture = nullptr;  // shown with the caption, scaled from 96 dpi
    bool focusframe = false;    // draw the focus rectangle while the button has the focus
    UINT dpi = 96;
};

// Paints the button of a WM_DRAWITEM: the face, a one-pixel bevel (sunken while held down),
// and the caption centred, wrapped at spaces onto centred lines when it is too wide. A picture
// stands beside the caption where both fit, else the caption is written over it.
void drawfacebutton(const DRAWITEMSTRUCT& item, const FaceLook& look);

}  // namespace win32
