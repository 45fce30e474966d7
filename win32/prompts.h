// Message boxes of the toy.
#pragma once

#include <windows.h>

#include <string>

#include "presentation/boxes.h"

namespace win32 {

// Shows the box with this text as the table describes it, owned by owner (a box modal for the
// whole program disables every other window of this thread too, not just its owner). Returns
// the button pressed (IDYES, IDNO, IDOK).
int showbox(HWND owner, presentation::Box box, const std::wstring& text);

// Answers every message box of this thread that owner owns with this button, as a click would.
void answerboxes(HWND owner, int button);

}  // namespace win32
