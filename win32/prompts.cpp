#include "prompts.h"

#include <vector>

namespace win32 {

namespace {

struct Collect {
    HWND except;
    std::vector<HWND> windows;
};

BOOL CALLBACK collectenabled(HWND window, LPARAM data) {
    auto* c = reinterpret_cast<Collect*>(data);
    if (window != c->except && IsWindowVisible(window) && IsWindowEnabled(window))
        c->windows.push_back(window);
    return TRUE;
}

bool ismessagebox(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return wcscmp(name, L"#32770") == 0;
}

}  // namespace

int programmodalbox(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) {
    Collect others{owner, {}};
    EnumThreadWindows(GetCurrentThreadId(), collectenabled, reinterpret_cast<LPARAM>(&others));
    for (HWND w : others.windows) EnableWindow(w, FALSE);
    const int button = MessageBoxW(owner, text.c_str(), title.c_str(), type | MB_APPLMODAL);
    for (HWND w : others.windows)
        if (IsWindow(w)) EnableWindow(w, TRUE);
    return button;
}

void answerboxes(HWND owner, int button) {
    Collect all{nullptr, {}};
    EnumThreadWindows(GetCurrentThreadId(), collectenabled, reinterpret_cast<LPARAM>(&all));
    for (HWND w : all.windows)
        if (ismessagebox(w) && GetWindow(w, GW_OWNER) == owner)
            PostMessageW(w, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

}  // namespace win32
