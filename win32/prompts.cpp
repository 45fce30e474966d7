/*
 * Shows the presentation table's message boxes and answers them on request. showbox turns the look
 * into MessageBoxW flags and picks a modality. Program disables every other visible, enabled
 * window of the thread around the box. Window relies on MB_APPLMODAL with the owner. Alone has no
 * owner and is task-modal. answerboxes posts a button click to the dialogs this thread's owner
 * owns.
 */
#include "prompts.h"

#include <vector>

#include "text.h"

namespace win32 {

namespace {

struct Collect {
    HWND except;
    std::vector<HWND> windows;
};

// Returning TRUE keeps EnumThreadWindows going over every top-level window of the thread.
BOOL CALLBACK collectenabled(HWND window, LPARAM data) {
    auto* c = reinterpret_cast<Collect*>(data);
    if (window != c->except && IsWindowVisible(window) && IsWindowEnabled(window))
        c->windows.push_back(window);
    return TRUE;
}

UINT boxtype(const presentation::BoxLook& look) {
    using namespace presentation;
    // Any button set other than YesNo becomes a single OK button.
    UINT type = look.buttons == BoxButtons::YesNo ? MB_YESNO : MB_OK;
    switch (look.icon) {
        case BoxIcon::None:
            break;
        case BoxIcon::Information:
            type |= MB_ICONINFORMATION;
            break;
        case BoxIcon::Warning:
            type |= MB_ICONWARNING;
            break;
        case BoxIcon::Critical:
            type |= MB_ICONERROR;
            break;
    }
    // Yes and OK are the first button, No the second.
    return type | (look.defaultbutton == BoxButton::No ? MB_DEFBUTTON2 : MB_DEFBUTTON1);
}

int programmodalbox(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) {
    Collect others{owner, {}};
    EnumThreadWindows(GetCurrentThreadId(), collectenabled, reinterpret_cast<LPARAM>(&others));
    // Only windows enabled now are touched, so windows that were already disabled stay disabled
    // afterwards.
    for (HWND w : others.windows) EnableWindow(w, FALSE);
    const int button = MessageBoxW(owner, text.c_str(), title.c_str(), type | MB_APPLMODAL);
    for (HWND w : others.windows)
        if (IsWindow(w)) EnableWindow(w, TRUE);
    return button;
}

bool ismessagebox(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    // This is the predefined dialog class, so any dialog of that class counts, not only message
    // boxes.
    return wcscmp(name, L"#32770") == 0;
}

}  // namespace

int showbox(HWND owner, presentation::Box box, const std::wstring& text) {
    const presentation::BoxLook& look = presentation::boxlook(box);
    const std::wstring title = widen(look.title);
    const UINT type = boxtype(look);
    switch (look.modality) {
        case presentation::Modality::Program:
            return programmodalbox(owner, text, title, type);
        case presentation::Modality::Window:
            return MessageBoxW(owner, text.c_str(), title.c_str(), type | MB_APPLMODAL);
        case presentation::Modality::Alone:
            break;
    }
    // Alone, and any modality the switch does not return for, get an ownerless task-modal box.
    return MessageBoxW(nullptr, text.c_str(), title.c_str(), type | MB_TASKMODAL);
}

void answerboxes(HWND owner, int button) {
    Collect all{nullptr, {}};
    EnumThreadWindows(GetCurrentThreadId(), collectenabled, reinterpret_cast<LPARAM>(&all));
    for (HWND w : all.windows)
        if (ismessagebox(w) && GetWindow(w, GW_OWNER) == owner)
            PostMessageW(w, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

}  // namespace win32
