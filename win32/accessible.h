// Accessible names for controls whose window text is only a letter (the keys of the toy):
// set through the system's accessibility property service, so that screen readers say what a
// key does. Where the service is missing, the window text stays the name.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

struct IAccPropServices;

namespace win32 {

class AccessibleNames {
  public:
    AccessibleNames();
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    void set(HWND control, std::wstring_view name);
    // Takes back every name set; called before the controls are destroyed.
    void clear();

  private:
    IAccPropServices* m_service = nullptr;
    bool m_com = false;
    std::vector<HWND> m_named;
};

}  // namespace win32
