// What a screen reader reads of the program's windows and controls. A window given facts here
// answers WM_GETOBJECT for its client area with the system's own accessible object, in which the
// facts stand for name, role, state and description; everything else (place, parent, children,
// default action) stays the system's. Controls of the system's classes are subclassed for it.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

struct AccessibleFacts {
    std::wstring name;         // empty: the window text, as the system says it
    long role = 0;             // a ROLE_SYSTEM_ value; 0: the system's
    std::wstring description;  // empty: the system's
    bool checkable = false;    // a check button: its checked state follows `checked`
    bool checked = false;
    bool focusable = false;  // reachable by the keyboard focus
};

// COM for the thread, as the accessible objects need it; released with the object.
class ComApartment {
  public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

  private:
    bool m_initialised = false;
};

// Gives a window its facts (replacing those it had) and tells assistive technology of a new
// name or state. They go with the window.
void setaccessible(HWND window, const AccessibleFacts& facts);

}  // namespace win32
