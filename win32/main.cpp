// Virtual Tuvik for Windows: a virtual pet on the desktop, in plain Win32 and GDI.
#include <windows.h>

#include "dpi.h"
#include "form1.h"
#include "startfolder.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    win32::declaredpiawareness();
    // Started in the Windows folder, the toy would keep a pet there: say so and touch nothing.
    if (const std::wstring folder = win32::systemfolderstart(); !folder.empty()) {
        win32::showsystemfolder(folder);
        return 1;
    }
    win32::Form1 form;
    if (!form.create(show)) return 1;
    // Another toy that looks after the pet of this folder has been told and brought forward.
    if (form.start() == presentation::Controller::Start::FolderTaken) return form.exitstatus();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (form.premessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return form.exitstatus();
}
