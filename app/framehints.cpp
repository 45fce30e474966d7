/*
 * Writes the Motif window manager hints on a window under X11, asking for a title and border only
 * while keeping move and close. keepframehints marks the window with a property, creates its
 * native window and writes the hints. reapplyframehints writes them again only on a marked window
 * that already has a native window. Without XCB support the writing does nothing.
 */
#include "app/framehints.h"

#include <QGuiApplication>
#include <QVariant>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>

#ifdef TUVIK_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace app {

namespace {

constexpr char kKeepProperty[] = "tuvikframehints";

#ifdef TUVIK_HAVE_XCB
// The Motif window manager hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;

void writehints(QWidget& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    // sizeof name - 1 leaves the terminating null out of the atom's name; only_if_exists 0 creates
    // the atom when it is missing.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!reply) return;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    // The flags word says that functions and decorations are given; the last two words, input mode
    // and status, stay 0.
    const std::array<std::uint32_t, 5> hints = {kHintsFunctions | kHintsDecorations,
                                                kFunctionMove | kFunctionClose,
                                                kDecorationBorder | kDecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), atom, atom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
}
#else
void writehints(QWidget&) {}
#endif

}  // namespace

void keepframehints(QWidget& window) {
    window.setProperty(kKeepProperty, true);
    // winId creates the native window, so writehints has an id to write to.
    window.winId();
    writehints(window);
}

void reapplyframehints(QWidget& window) {
    if (window.property(kKeepProperty).toBool() && window.internalWinId()) writehints(window);
}

}  // namespace app
