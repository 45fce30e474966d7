/* A small Windows console program that looks at the desktop program's windows from outside,
 * through the same Win32 calls any other program could make. tools/test-windows.sh runs it
 * under Wine beside the program under test.
 *
 *   probe client TITLE          client area of the top-level window TITLE: "left top width height"
 *   probe texts TITLE           class and text of each child window, one "CLASS|TEXT" a line
 *   probe click TITLE CAPTION   click the child button whose caption (without '&') is CAPTION, in
 *                               the first window titled TITLE that has one
 *   probe link FILE.lnk         target and working directory of a shortcut, one a line
 *   probe acc TITLE [CONTROL]   what a screen reader reads of the window TITLE, or of its child
 *                               whose caption (or, written #CLASS, whose class) is CONTROL:
 *                               "name|role|state|description", role and state in hexadecimal
 *   probe dpi TITLE DPI          tell the window TITLE its monitor now has DPI (WM_DPICHANGED,
 *                               its suggested frame scaled from the present one at its place)
 *   probe watch TITLE CONTROL SECONDS
 *                               the names CONTROL (as for acc) of the window TITLE announces
 *                               (EVENT_OBJECT_NAMECHANGE) for SECONDS, one a line, after a
 *                               first line "watching"
 *
 * Exit status 0 on success, 1 when the window, button or shortcut is not there, 2 on bad use. */
#define COBJMACROS
// clang-format off: the shell headers need the types of windows.h before them
#include <windows.h>
// clang-format on
#include <oleacc.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <stdio.h>
#include <wchar.h>

static HWND toplevel(const wchar_t* title) {
    HWND w = FindWindowW(NULL, title);
    if (!w) fwprintf(stderr, L"probe: no window titled \"%ls\"\n", title);
    return w;
}

static void utf8(const wchar_t* s) {
    char buf[1024];
    WideCharToMultiByte(CP_UTF8, 0, s, -1, buf, sizeof buf, NULL, NULL);
    fputs(buf, stdout);
}

static BOOL CALLBACK printchild(HWND child, LPARAM unused) {
    wchar_t cls[128], text[512];
    (void)unused;
    GetClassNameW(child, cls, 128);
    GetWindowTextW(child, text, 512);
    utf8(cls);
    fputs("|", stdout);
    utf8(text);
    fputs("\n", stdout);
    return TRUE;
}

struct find {
    const wchar_t* caption;
    HWND found;
};

/* Compares a caption with its mnemonic '&' removed, or the class with a caption "#CLASS". */
static BOOL CALLBACK findbutton(HWND child, LPARAM arg) {
    struct find* f = (struct find*)arg;
    wchar_t text[512], plain[512];
    int n = 0;
    if (f->caption[0] == L'#') {
        GetClassNameW(child, text, 512);
        if (wcscmp(text, f->caption + 1) != 0) return TRUE;
        f->found = child;
        return FALSE;
    }
    GetWindowTextW(child, text, 512);
    for (const wchar_t* p = text; *p && n < 511; ++p)
        if (*p != L'&') plain[n++] = *p;
    plain[n] = 0;
    if (wcscmp(plain, f->caption) == 0) {
        f->found = child;
        return FALSE;
    }
    return TRUE;
}

static int link(const wchar_t* file) {
    IShellLinkW* sl = NULL;
    IPersistFile* pf = NULL;
    wchar_t path[MAX_PATH], dir[MAX_PATH];
    int status = 1;
    CoInitialize(NULL);
    if (SUCCEEDED(CoCreateInstance(&CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, &IID_IShellLinkW,
                                   (void**)&sl)) &&
        SUCCEEDED(IShellLinkW_QueryInterface(sl, &IID_IPersistFile, (void**)&pf)) &&
        SUCCEEDED(IPersistFile_Load(pf, file, STGM_READ)) &&
        SUCCEEDED(IShellLinkW_GetPath(sl, path, MAX_PATH, NULL, SLGP_RAWPATH)) &&
        SUCCEEDED(IShellLinkW_GetWorkingDirectory(sl, dir, MAX_PATH))) {
        utf8(path);
        fputs("\n", stdout);
        utf8(dir);
        fputs("\n", stdout);
        status = 0;
    } else {
        fwprintf(stderr, L"probe: cannot read the shortcut %ls\n", file);
    }
    if (pf) IPersistFile_Release(pf);
    if (sl) IShellLinkW_Release(sl);
    CoUninitialize();
    return status;
}

static void printbstr(BSTR s) {
    if (s) {
        utf8(s);
        SysFreeString(s);
    }
}

static int acc(HWND w) {
    IAccessible* a = NULL;
    VARIANT self, role, state;
    BSTR name = NULL, description = NULL;
    CoInitialize(NULL);
    if (FAILED(AccessibleObjectFromWindow(w, (DWORD)OBJID_CLIENT, &IID_IAccessible, (void**)&a)) ||
        !a) {
        fputs("probe: no accessible object\n", stderr);
        CoUninitialize();
        return 1;
    }
    VariantInit(&self);
    VariantInit(&role);
    VariantInit(&state);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    IAccessible_get_accName(a, self, &name);
    IAccessible_get_accRole(a, self, &role);
    IAccessible_get_accState(a, self, &state);
    IAccessible_get_accDescription(a, self, &description);
    printbstr(name);
    printf("|%lx|%lx|", role.vt == VT_I4 ? (unsigned long)role.lVal : 0UL,
           state.vt == VT_I4 ? (unsigned long)state.lVal : 0UL);
    printbstr(description);
    fputs("\n", stdout);
    IAccessible_Release(a);
    CoUninitialize();
    return 0;
}

static HWND watched;

static void CALLBACK onnamechange(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object,
                                  LONG child, DWORD thread, DWORD time) {
    IAccessible* a = NULL;
    VARIANT id;
    BSTR name = NULL;
    (void)hook;
    (void)thread;
    (void)time;
    if (event != EVENT_OBJECT_NAMECHANGE || window != watched) return;
    VariantInit(&id);
    if (FAILED(AccessibleObjectFromEvent(window, (DWORD)object, (DWORD)child, &a, &id)) || !a)
        return;
    if (SUCCEEDED(IAccessible_get_accName(a, id, &name))) {
        printbstr(name);
        fputs("\n", stdout);
        fflush(stdout);
    }
    IAccessible_Release(a);
}

static int watch(HWND control, int seconds) {
    DWORD process = 0;
    HWINEVENTHOOK hook;
    const DWORD end = GetTickCount() + (DWORD)seconds * 1000;
    MSG m;
    CoInitialize(NULL);
    watched = control;
    GetWindowThreadProcessId(control, &process);
    hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, NULL, onnamechange,
                           process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook) {
        fputs("probe: no event hook\n", stderr);
        CoUninitialize();
        return 1;
    }
    puts("watching");
    fflush(stdout);
    while ((int)(end - GetTickCount()) > 0) {
        MsgWaitForMultipleObjects(0, NULL, FALSE, end - GetTickCount(), QS_ALLINPUT);
        while (PeekMessageW(&m, NULL, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    }
    UnhookWinEvent(hook);
    CoUninitialize();
    return 0;
}

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && wcscmp(argv[1], L"client") == 0) {
        HWND w = toplevel(argv[2]);
        RECT r;
        POINT origin = {0, 0};
        if (!w) return 1;
        GetClientRect(w, &r);
        ClientToScreen(w, &origin);
        printf("%ld %ld %ld %ld\n", origin.x, origin.y, r.right - r.left, r.bottom - r.top);
        return 0;
    }
    if (argc == 3 && wcscmp(argv[1], L"texts") == 0) {
        HWND w = toplevel(argv[2]);
        if (!w) return 1;
        EnumChildWindows(w, printchild, 0);
        return 0;
    }
    if (argc == 4 && wcscmp(argv[1], L"click") == 0) {
        /* Every top-level window of that title, in turn: a box may share its owner's title. */
        HWND w = toplevel(argv[2]);
        struct find f = {argv[3], NULL};
        for (; w && !f.found; w = FindWindowExW(NULL, w, NULL, argv[2]))
            EnumChildWindows(w, findbutton, (LPARAM)&f);
        if (!f.found) {
            fwprintf(stderr, L"probe: no button \"%ls\" in \"%ls\"\n", argv[3], argv[2]);
            return 1;
        }
        /* Posted, not sent: a click that opens a modal box must not hold the probe. */
        PostMessageW(f.found, BM_CLICK, 0, 0);
        return 0;
    }
    if (argc == 3 && wcscmp(argv[1], L"link") == 0) return link(argv[2]);
    if ((argc == 3 || argc == 4) && wcscmp(argv[1], L"acc") == 0) {
        HWND w = toplevel(argv[2]);
        struct find f = {argc == 4 ? argv[3] : NULL, NULL};
        if (!w) return 1;
        if (argc == 3) return acc(w);
        EnumChildWindows(w, findbutton, (LPARAM)&f);
        if (!f.found) {
            fwprintf(stderr, L"probe: no control \"%ls\" in \"%ls\"\n", argv[3], argv[2]);
            return 1;
        }
        return acc(f.found);
    }
    if (argc == 4 && wcscmp(argv[1], L"dpi") == 0) {
        HWND w = toplevel(argv[2]);
        const int dpi = _wtoi(argv[3]);
        RECT r;
        if (!w || dpi <= 0) return 1;
        GetWindowRect(w, &r);
        r.right = r.left + MulDiv(r.right - r.left, dpi, 96);
        r.bottom = r.top + MulDiv(r.bottom - r.top, dpi, 96);
        SendMessageW(w, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), (LPARAM)&r);
        return 0;
    }
    if (argc == 5 && wcscmp(argv[1], L"watch") == 0) {
        HWND w = toplevel(argv[2]);
        struct find f = {argv[3], NULL};
        if (!w) return 1;
        EnumChildWindows(w, findbutton, (LPARAM)&f);
        if (!f.found) {
            fwprintf(stderr, L"probe: no control \"%ls\" in \"%ls\"\n", argv[3], argv[2]);
            return 1;
        }
        return watch(f.found, _wtoi(argv[4]));
    }
    fputs(
        "usage: probe client|texts TITLE, probe click TITLE CAPTION, probe link FILE.lnk, "
        "probe acc TITLE [CONTROL]\n",
        stderr);
    return 2;
}
