#include "form1.h"

#include <cstdio>

#include "dpi.h"
#include "facebutton.h"
#include "owners.h"
#include "presentation/strings.h"
#include "prompts.h"
#include "resource.h"
#include "text.h"
#include "topmost.h"

namespace win32 {

using namespace presentation;

namespace {

constexpr wchar_t kClassName[] = L"VirtualTuvikForm1";
// A fixed tool-window frame with a caption and no title-bar controls; it has a taskbar button
// so that it can be found and closed from there.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_APPWINDOW;
constexpr UINT_PTR kClock = 1;
constexpr UINT kAskMessage = WM_APP + 1;     // wparam: the question
constexpr UINT kReportMessage = WM_APP + 2;  // the next of m_reports
constexpr int kFirstKeyId = 100;

}  // namespace

Form1::Form1()
    : m_controller(*this, m_random),
      m_screen(m_images),
      m_form2(m_controller),
      m_form3(m_controller) {}

Form1::~Form1() {
    destroy();
}

bool Form1::create(int show) {
    m_show = show;
    // The client area's top-left corner sits at a fixed place of the screen.
    const POINT corner{kMainClient.left, kMainClient.top};
    UINT dpi = pointdpi(corner);
    const std::wstring caption = widen(kMainCaption);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const RECT frame = framefor(scaled(kMainClient.width, dpi), scaled(kMainClient.height, dpi),
                                    kStyle, kExStyle, dpi);
        const int left = scaled(kMainClient.left, dpi) + frame.left;
        const int top = scaled(kMainClient.top, dpi) + frame.top;
        if (!exists()) {
            if (!createwindow({kClassName}, kExStyle, caption, kStyle, left, top,
                              frame.right - frame.left, frame.bottom - frame.top))
                return false;
        } else {
            SetWindowPos(window(), nullptr, left, top, frame.right - frame.left,
                         frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        const UINT actual = windowdpi(window());
        if (actual == dpi) break;
        dpi = actual;  // the monitor it landed on has another DPI
    }

    m_dpi = dpi;
    createkeys();
    return true;
}

void Form1::showwindow() {
    if (!exists()) return;
    applydpi(m_dpi);  // composes every dot as the start-up left it
    ShowWindow(window(), m_show);
    UpdateWindow(window());
}

void Form1::bringforward() {
    // The toy that holds the folder, found by its process (where the lock file names it) and
    // its window class.
    struct Search {
        DWORD owner;
        HWND found;
    } search{static_cast<DWORD>(m_controller.folderlock().owner()), nullptr};
    if (!search.owner) return;
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            wchar_t name[64] = {};
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process != s->owner || !GetClassNameW(window, name, 64) ||
                wcscmp(name, kClassName) != 0)
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (!search.found) return;
    if (IsIconic(search.found)) ShowWindow(search.found, SW_RESTORE);
    SetForegroundWindow(search.found);
}

void Form1::createkeys() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        // The window text is the caption; assistive tools and tests find the keys by it.
        m_keys[i] = CreateWindowExW(0, L"BUTTON", widen(kKeys[i].caption).c_str(),
                                    WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0, 0, 0, window(),
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstKeyId + i)),
                                    instance, nullptr);
        m_names.set(m_keys[i], widen(kKeys[i].purpose));
    }
}

void Form1::applydpi(UINT dpi) {
    m_dpi = dpi;
    Font font = keyfont(dpi);
    m_screen.build(dpi, m_controller.grid());
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const RECT place = scaledrect(keyinclient(kKeys[i]), dpi);
        SetWindowPos(m_keys[i], nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(m_keys[i], WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    }
    m_keyfont = std::move(font);  // the old one goes once no key holds it
    InvalidateRect(window(), nullptr, FALSE);
}

bool Form1::premessage(MSG& message) {
    if (m_form2.dialogmessage(message) || m_form3.dialogmessage(message)) return true;
    // The keys never keep the focus for typing: letters typed on one go to the toy.
    const bool typing =
        message.message == WM_KEYDOWN || message.message == WM_KEYUP || message.message == WM_CHAR;
    if (typing && window() && message.hwnd != window() && GetParent(message.hwnd) == window())
        message.hwnd = window();
    return false;
}

// --- painting and keys ----------------------------------------------------------------------

void Form1::repaintdots(const display::DotGrid::ChangeSet& dots) {
    for (const RECT& square : m_screen.update(m_controller.grid(), dots))
        if (window()) InvalidateRect(window(), &square, FALSE);
}

void Form1::screenchanged(const std::string& words) {
    m_screenwords = words;
}

void Form1::drawkey(const DRAWITEMSTRUCT& item) {
    FaceLook look;
    look.face = kKeyFace;
    look.font = m_keyfont.get();
    look.dpi = m_dpi;
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (m_keys[i] == item.hwndItem && kKeys[i].key == Key::Reset)
            look.picture = m_images.get(Image::IKey);
    drawfacebutton(item, look);
}

void Form1::keyclicked(HWND key) {
    // Focus goes back to the toy, so that the letters keep working.
    SetFocus(window());
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (m_keys[i] == key) m_controller.press(kKeys[i].key);
}

// --- clock and sound ------------------------------------------------------------------------

void Form1::startclock() {
    // Starting a running clock keeps its period.
    if (m_clockrunning || !window()) return;
    m_clockrunning = SetTimer(window(), kClock, 1000, nullptr) != 0;
}

void Form1::stopclock() {
    if (m_clockrunning && window()) KillTimer(window(), kClock);
    m_clockrunning = false;
}

void Form1::soundcue() {
    m_sound.play();
}

// --- questions and reports ------------------------------------------------------------------

void Form1::ask(Question question, const std::string& text) {
    // Shown from the message loop, never inside the handler that asks.
    m_questiontext = widen(text);
    if (window()) PostMessageW(window(), kAskMessage, static_cast<WPARAM>(question), 0);
}

void Form1::showquestion(Question question) {
    if (m_controller.asking() != question) return;  // taken back meanwhile
    // Ticks that arrive while the box is open are dropped by the controller.
    const int button = showbox(window(), questionbox(question), m_questiontext);
    m_controller.answer(question, button == IDYES);
}

void Form1::withdraw(Question) {
    if (window()) answerboxes(window(), IDNO);
}

bool Form1::confirm(const std::string& text) {
    return showbox(window(), Box::SessionEndQuestion, widen(text)) == IDYES;
}

void Form1::inform(const std::string& text) {
    if (!window()) {
        log(text);
        return;
    }
    // Never a nested message loop inside the caller (a tick, the start-up): the box comes from
    // the message loop.
    m_reports.push_back(widen(text));
    PostMessageW(window(), kReportMessage, 0, 0);
}

void Form1::showreport() {
    if (m_reports.empty()) return;
    const std::wstring text = std::move(m_reports.front());
    m_reports.pop_front();
    showbox(window(), Box::Report, text);
}

void Form1::informandwait(const std::string& text) {
    showbox(nullptr, Box::FolderBusy, widen(text));
}

void Form1::log(const std::string& line) {
    OutputDebugStringW((widen(line) + L"\n").c_str());
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

// --- companion windows and keeping on top ---------------------------------------------------

void Form1::loadform2() {
    m_form2.loadform2();
}

void Form1::showcompanion(presentation::Companion window) {
    if (window == presentation::Companion::Statistics) {
        m_form2.show();
    } else {
        m_form3.show();
    }
}

void Form1::closecompanion(presentation::Companion window) {
    if (window == presentation::Companion::Statistics) {
        m_form2.close();
    } else {
        m_form3.close();
    }
}

void Form1::ontop() {
    settopmost(window(), -1);
}

void Form1::notontop() {
    settopmost(window(), 0);
}

void Form1::quit(int status) {
    m_status = status;
    destroy();  // its WM_DESTROY ends the message loop
}

// --- the window procedure -------------------------------------------------------------------

LRESULT Form1::handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the paint covers everything
        case WM_PAINT: {
            const Painting painting(window());
            m_screen.paint(painting.dc(), painting.area());
            return 0;
        }
        case WM_DRAWITEM:
            drawkey(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
            return TRUE;
        case WM_COMMAND:
            if (HIWORD(wparam) == BN_CLICKED && lparam) keyclicked(reinterpret_cast<HWND>(lparam));
            return 0;
        case WM_CHAR:
            if (wparam < 128) m_controller.letter(static_cast<char>(wparam));
            return 0;
        case WM_TIMER:
            if (wparam == kClock) m_controller.tick();
            return 0;
        case kAskMessage:
            showquestion(static_cast<Question>(wparam));
            return 0;
        case kReportMessage:
            showreport();
            return 0;
        case WM_DPICHANGED: {
            const UINT dpi = HIWORD(wparam);
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            const RECT frame = framefor(scaled(kMainClient.width, dpi),
                                        scaled(kMainClient.height, dpi), kStyle, kExStyle, dpi);
            SetWindowPos(window(), nullptr, suggested->left, suggested->top,
                         frame.right - frame.left, frame.bottom - frame.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            applydpi(dpi);
            return 0;
        }
        case WM_SYSCOLORCHANGE:
            applydpi(m_dpi);  // the button face shows around the skin
            return 0;
        case WM_CLOSE:
            // Alt+F4, the taskbar, another program: all do what X does.
            if (m_controller.closerequested()) destroy();
            return 0;
        case WM_QUERYENDSESSION:
            return m_controller.sessionending((lparam & ENDSESSION_CRITICAL) == 0) ? TRUE : FALSE;
        case WM_ENDSESSION:
            if (wparam) m_controller.ending();
            return 0;
        case WM_DESTROY:
            m_names.clear();
            stopclock();
            PostQuitMessage(m_status);
            return 0;
        case WM_NCDESTROY:
            m_keys = {};
            break;
        default:
            break;
    }
    return defaulthandle(message, wparam, lparam);
}

}  // namespace win32
