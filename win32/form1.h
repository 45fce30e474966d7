// The main window: the toy itself. It paints the dot screen the core describes under the skin,
// forwards key clicks, letters, clock ticks and every way of closing to the controller, and
// carries out what the controller asks of a front end.
#pragma once

#include <windows.h>

#include <array>
#include <deque>
#include <string>

#include "accessible.h"
#include "fonts.h"
#include "form2.h"
#include "form3.h"
#include "pet/random.h"
#include "presentation/controller.h"
#include "presentation/frontend.h"
#include "screen.h"
#include "sound.h"
#include "window.h"

namespace win32 {

class Form1 final : public Window, public presentation::Frontend {
  public:
    Form1();
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Creates the window, hidden; nothing of the pet is read yet. False when it could not be
    // created. The window is shown with this show command once the start-up has run.
    bool create(int show);
    // Starts the toy (see presentation::Controller::start): on FolderTaken the program has
    // quit already, with exitstatus().
    presentation::Controller::Start start() { return m_controller.start(); }
    // A message of the program's loop before it is dispatched: the companion windows' dialog
    // keys, and typing on a key of the toy, which goes to the toy. True when it was handled.
    bool premessage(MSG& message);
    // The status the program ends with.
    int exitstatus() const { return m_status; }

    // presentation::Frontend
    void repaintdots(const display::DotGrid::ChangeSet& dots) override;
    void screenchanged(const std::string& words) override;
    void showwindow() override;
    void startclock() override;
    void stopclock() override;
    void soundcue() override;
    void ask(presentation::Question question, const std::string& text) override;
    void withdraw(presentation::Question question) override;
    bool confirm(const std::string& text) override;
    void inform(const std::string& text) override;
    void informandwait(const std::string& text) override;
    void log(const std::string& line) override;
    void loadform2() override;
    void showcompanion(presentation::Companion window) override;
    void closecompanion(presentation::Companion window) override;
    void bringforward() override;
    void ontop() override;
    void notontop() override;
    void quit(int status) override;

  protected:
    LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) override;

  private:
    void createkeys();
    void applydpi(UINT dpi);
    void drawkey(const DRAWITEMSTRUCT& item);
    void keyclicked(HWND key);
    void showquestion(presentation::Question question);
    void showreport();

    AccessibleNames m_names;
    pet::Generator m_random;
    presentation::Controller m_controller;
    Images m_images;
    Screen m_screen;
    Sound m_sound;
    Form2 m_form2;
    Form3 m_form3;
    std::array<HWND, presentation::kKeys.size()> m_keys{};
    Font m_keyfont;
    UINT m_dpi = 96;
    int m_show = SW_SHOWDEFAULT;
    std::string m_screenwords;  // what the dot screen shows, in words
    bool m_clockrunning = false;
    std::wstring m_questiontext;
    std::deque<std::wstring> m_reports;
    int m_status = 0;
};

}  // namespace win32
