// Message boxes of the toy.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// A message box that is modal for the whole program: while it is open every other window of
// this thread is disabled too, not just its owner. Returns the button pressed (IDYES, ...).
int programmodalbox(HWND owner, const std::wstring& text, const std::wstring& title, UINT type);

// Answers every message box of this thread that owner owns with this button, as a click would.
void answerboxes(HWND owner, int button);

}  // namespace win32
