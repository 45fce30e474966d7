/* A small Windows console program that looks at the desktop program's windows from outside,
 * through the same Win32 calls any other program could make. tools/test-windows.sh runs it
 * under Wine beside the program under test.
 *
 *   probe client TITLE          client area of the top-level window TITLE: "left top width height"
 *   probe texts TITLE           class and text of each child window, one "CLASS|TEXT" a line
 *   probe click TITLE CAPTION   click the child button whose caption (without '&') is CAPTION, in
 *                               the first window titled TITLE that has one
 *   probe link FILE.lnk         target and working directory of a shortcut, one a line
 *
 * Exit status 0 on success, 1 when the window, button or shortcut is not there, 2 on bad use. */
#define COBJMACROS
// clang-format off: the shell headers need the types of windows.h before them
#include <windows.h>
// clang-format on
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

/* Compares a caption with its mnemonic '&' removed. */
static BOOL CALLBACK findbutton(HWND child, LPARAM arg) {
    struct find* f = (struct find*)arg;
    wchar_t text[512], plain[512];
    int n = 0;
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
    fputs("usage: probe client|texts TITLE, probe click TITLE CAPTION, probe link FILE.lnk\n",
          stderr);
    return 2;
}
