/*
 * Looks up newer user32 DPI calls by name and falls back to the system-wide DPI or older calls
 * where they are absent. Each caller keeps its function pointer in a static, so each lookup runs
 * once per call site.
 */
#include "dpi.h"

#include "owners.h"

namespace win32 {

namespace {

template <typename F>
F userfunction(const char* name) {
    // Each instantiation keeps its own static handle; a missing module or name yields a null
    // pointer.
    static HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                  : nullptr;
}

UINT systemdpi() {
    const int dpi = GetDeviceCaps(windowdc(nullptr).get(), LOGPIXELSY);
    // kBaseDpi stands in when the screen DC reports no positive value.
    return dpi > 0 ? static_cast<UINT>(dpi) : kBaseDpi;
}

}  // namespace

void declaredpiawareness() {
    using Context = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    using Aware = BOOL(WINAPI*)();
    if (auto set = userfunction<Context>("SetProcessDpiAwarenessContext")) {
        // Fails harmlessly when the manifest has already set it.
        if (!set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2))
            set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
        return;
    }
    // Without the context API, the older system-wide awareness is all that is left.
    if (auto aware = userfunction<Aware>("SetProcessDPIAware")) aware();
}

UINT windowdpi(HWND window) {
    using ForWindow = UINT(WINAPI*)(HWND);
    static const auto fordpi = userfunction<ForWindow>("GetDpiForWindow");
    if (fordpi && window) {
        const UINT dpi = fordpi(window);
        if (dpi) return dpi;
    }
    return systemdpi();
}

UINT pointdpi(POINT point) {
    // GetDpiForMonitor lives in shcore.dll; a hidden probe window on the monitor answers the
    // same through user32 alone.
    using ForWindow = UINT(WINAPI*)(HWND);
    static const auto fordpi = userfunction<ForWindow>("GetDpiForWindow");
    if (!fordpi) return systemdpi();
    // The probe is never made visible; GetDpiForWindow answers for the monitor its rectangle lies
    // on.
    const OwnedWindow probe(CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, point.x,
                                            point.y, 1, 1, nullptr, nullptr,
                                            GetModuleHandleW(nullptr), nullptr));
    if (!probe) return systemdpi();
    const UINT dpi = fordpi(probe.get());
    return dpi ? dpi : systemdpi();
}

RECT scaledrect(const presentation::Rect& r, UINT dpi) {
    return torect(scalededges(r, dpi));
}

RECT framefor(int clientwidth, int clientheight, DWORD style, DWORD exstyle, UINT dpi) {
    using ForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjust = userfunction<ForDpi>("AdjustWindowRectExForDpi");
    RECT r{0, 0, clientwidth, clientheight};
    // The rectangle grows around the client by the frame, so left and top come out negative and
    // callers use only the differences.
    if (!adjust || !adjust(&r, style, FALSE, exstyle, dpi))
        AdjustWindowRectEx(&r, style, FALSE, exstyle);
    return r;
}

LOGFONTW messagefont(UINT dpi) {
    using ForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    static const auto metricsfordpi = userfunction<ForDpi>("SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (metricsfordpi && metricsfordpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        return metrics.lfMessageFont;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW font = metrics.lfMessageFont;
    // The fallback metrics are at the system DPI, so MulDiv rescales: a height of -12 at 96
    // becomes -18 at 144.
    font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(systemdpi()));
    return font;
}

}  // namespace win32
