/*
 * Builds and runs a modeless companion window from a table of controls: create() makes the
 * top-level window and one child per table row, layout() places and sizes them for a DPI, and
 * handle() turns clicks, Enter and Esc into clicked() with a table index. Control handles and
 * fonts sit in vectors parallel to the table, so one index means the same row in m_table,
 * m_controls and m_fonts, and m_table.size() is the answer for no row. The window can be destroyed
 * and created again; WM_NCDESTROY empties the per-window state and create() rebuilds it.
 */
#include "companion.h"

#include <algorithm>

#include "dpi.h"
#include "facebutton.h"
#include "presentation/look.h"
#include "resource.h"
#include "text.h"

namespace win32 {

namespace {

// Control ids start here so that no table index collides with IDOK (1) or IDCANCEL (2); row 3 gets
// 103.
constexpr int kFirstId = 100;

COLORREF colourref(const presentation::Colour& c) {
    return RGB(c.red, c.green, c.blue);
}

}  // namespace

Companion::Companion(std::wstring classname, std::wstring title, const presentation::Rect& client,
                     DWORD style, std::span<const presentation::Control> controls,
                     std::span<const std::size_t> focus)
    : m_class(std::move(classname)),
      m_title(std::move(title)),
      m_client(client),
      m_style(style),
      m_table(controls),
      m_focus(focus.begin(), focus.end()),
      m_background(CreateSolidBrush(colourref(presentation::kOrange))) {}

Companion::~Companion() {
    close();
}

// A row marked cancel takes IDCANCEL, which IsDialogMessage sends for Esc, so Esc clicks that row.
int Companion::controlid(std::size_t index) const {
    return m_table[index].cancel ? IDCANCEL : kFirstId + static_cast<int>(index);
}

// Linear search back through controlid; with two cancel rows the first one wins.
std::size_t Companion::indexofid(int id) const {
    for (std::size_t i = 0; i < m_table.size(); ++i)
        if (controlid(i) == id) return i;
    return m_table.size();
}

std::size_t Companion::indexofwindow(HWND control) const {
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i] == control) return i;
    return m_table.size();
}

// A call while the window exists does nothing, so show() can call it every time.
void Companion::create() {
    if (exists()) return;
    if (!createwindow({m_class.c_str(), m_background.get()}, 0, m_title, m_style, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT))
        return;
    HINSTANCE instance = GetModuleHandleW(nullptr);

    // Children are created in focus order first: Tab follows the z-order.
    m_controls.assign(m_table.size(), nullptr);
    // Rows listed in m_focus come first, in that order, then every row with a negative focus in
    // table order: with focus {2, 0} and rows 1 and 3 unfocusable, creation runs 2, 0, 1, 3.
    std::vector<std::size_t> sequence = m_focus;
    for (std::size_t i = 0; i < m_table.size(); ++i)
        if (m_table[i].focus < 0) sequence.push_back(i);

    for (std::size_t i : sequence) {
        const presentation::Control& c = m_table[i];
        // Some labels reach under a button: siblings never paint over each other.
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        const wchar_t* kind = L"BUTTON";
        switch (c.kind) {
            case presentation::ControlKind::Label:
                kind = L"STATIC";
                style |=
                    SS_NOPREFIX | (c.align == presentation::Align::Centre ? SS_CENTER : SS_LEFT);
                break;
            case presentation::ControlKind::Button:
                style |= WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE;
                break;
            case presentation::ControlKind::CareButton:
                style |= WS_TABSTOP | BS_OWNERDRAW | BS_MULTILINE;
                break;
        }
        // Children start at zero size; layout() below places each once all exist. The id goes in
        // the HMENU slot, as child windows take it.
        m_controls[i] = CreateWindowExW(0, kind, widen(c.text).c_str(), style, 0, 0, 0, 0, window(),
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlid(i))),
                                        instance, nullptr);
    }
    m_lastfocus = m_focus.empty() ? nullptr : m_controls[m_focus.front()];

    layout(windowdpi(window()));
    created();
}

// Runs at creation and on each DPI change: controls are moved and given fonts at the new DPI, left
// labels are widened to their text, and the frame is sized so the client area is the table's
// client size scaled.
void Companion::layout(UINT dpi) {
    m_dpi = dpi;
    // The old fonts go only once every control has its new one.
    std::vector<Font> fonts;
    for (std::size_t i = 0; i < m_table.size(); ++i) {
        const presentation::Control& c = m_table[i];
        fonts.push_back(companionfont(c.points, c.bold, dpi));
        const RECT place = scaledrect(c.place, dpi);
        SetWindowPos(m_controls[i], nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(m_controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(fonts.back().get()), TRUE);
    }
    // Only now are the previous fonts freed, after every control has been sent its new one.
    m_fonts = std::move(fonts);
    // Runs after the move above because fitlabel measures with m_fonts[index].
    for (std::size_t i = 0; i < m_table.size(); ++i) fitlabel(i);
    const DWORD exstyle = static_cast<DWORD>(GetWindowLongPtrW(window(), GWL_EXSTYLE));
    const RECT frame =
        framefor(scaled(m_client.width, dpi), scaled(m_client.height, dpi), m_style, exstyle, dpi);
    SetWindowPos(window(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Companion::show() {
    create();
    if (!window()) return;
    if (IsIconic(window())) {
        ShowWindow(window(), SW_RESTORE);
    } else if (!IsWindowVisible(window())) {
        ShowWindow(window(), SW_SHOWNORMAL);
    }
    SetForegroundWindow(window());
}

void Companion::close() {
    destroy();
}

bool Companion::dialogmessage(MSG& message) {
    // Messages of other windows are left to the caller's normal dispatch by answering false.
    if (!window() || (message.hwnd != window() && !IsChild(window(), message.hwnd))) return false;
    return IsDialogMessageW(window(), &message) != 0;
}

void Companion::settext(std::size_t index, std::string_view text) {
    // Texts are set anew whether or not they changed (the statistics every minute): a control
    // whose text stays keeps it, and a label its fitted width.
    const std::wstring wide = widen(text);
    HWND control = m_controls.at(index);
    if (windowtext(control) == wide) return;
    SetWindowTextW(control, wide.c_str());
    fitlabel(index);
}

void Companion::fitlabel(std::size_t index) {
    // A one-line label whose text is wider in the font at hand (a fallback family, another
    // DPI) grows to the right as far as the window allows, rather than clip or wrap its text.
    const presentation::Control& c = m_table[index];
    if (c.kind != presentation::ControlKind::Label || c.align != presentation::Align::Left) return;
    HWND label = m_controls[index];
    const std::wstring text = windowtext(label);
    SIZE extent{};
    {
        const WindowDc dc = windowdc(label);
        const Selection font(dc.get(), m_fonts[index].get());
        GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
    }
    const RECT place = scaledrect(c.place, m_dpi);
    const int room = scaled(m_client.width, m_dpi) - place.left;
    // At 96 dpi, a label placed from 10 to 110 in a 200-wide client with text 150 wide gets
    // min(max(100, 151), 190) = 151: never narrower than its layout, never past the client's right
    // edge.
    const int width = std::min(std::max<int>(place.right - place.left, extent.cx + 1), room);
    SetWindowPos(label, nullptr, 0, 0, width, place.bottom - place.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Companion::handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(wparam);
            const int code = HIWORD(wparam);
            if (code != BN_CLICKED) break;
            if (id == IDOK) {  // Enter: the focused button
                // With no default push button, Enter arrives as IDOK; the focused control stands
                // for it, and a focused label or a focus outside the table clicks nothing.
                const std::size_t focused = indexofwindow(GetFocus());
                if (focused < m_table.size() &&
                    m_table[focused].kind != presentation::ControlKind::Label)
                    clicked(focused);
                return 0;
            }
            const std::size_t index = indexofid(id);
            if (index < m_table.size()) clicked(index);
            return 0;
        }
        // Only CareButton rows are owner-drawn; an unknown control falls to the default handling.
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
            const std::size_t index = indexofwindow(item->hwndItem);
            if (index >= m_table.size()) break;
            FaceLook look;
            look.face = presentation::kOrange;
            look.font = m_fonts[index].get();
            look.focusframe = true;
            look.dpi = m_dpi;
            drawfacebutton(*item, look);
            return TRUE;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            // Labels and push buttons draw their text transparent on the window's orange brush
            // instead of grey boxes.
            HDC dc = reinterpret_cast<HDC>(wparam);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, colourref(presentation::kTextColour));
            return reinterpret_cast<LRESULT>(m_background.get());
        }
        case WM_ACTIVATE:
            // The child focused on leaving gets the focus back on return; with none remembered the
            // window itself takes it.
            if (LOWORD(wparam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(window(), focus)) m_lastfocus = focus;
            } else {
                SetFocus(m_lastfocus ? m_lastfocus : window());
            }
            return 0;
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            // HIWORD is the Y DPI. layout() has already sized the window for it, so only the
            // suggested top-left is taken from the system's rectangle.
            layout(HIWORD(wparam));
            RECT now;
            GetWindowRect(window(), &now);
            SetWindowPos(window(), nullptr, suggested->left, suggested->top, now.right - now.left,
                         now.bottom - now.top, SWP_NOZORDER | SWP_NOACTIVATE);
            InvalidateRect(window(), nullptr, TRUE);
            return 0;
        }
        case WM_CLOSE:
            // The object stays; show() creates the window again later.
            destroy();
            return 0;
        case WM_NCDESTROY:
            // The children die with the window, so their handles, the fonts and the remembered
            // focus are dropped before a later create().
            m_controls.clear();
            m_fonts.clear();
            m_lastfocus = nullptr;
            break;
        default:
            break;
    }
    return defaulthandle(message, wparam, lparam);
}

}  // namespace win32
