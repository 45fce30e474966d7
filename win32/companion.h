// A companion window of the toy (statistics, options): a top-level window without owner,
// modeless, orange, whose controls come from a layout table. Tab moves through the controls in
// the table's focus order and Esc clicks the cancel button, through IsDialogMessage.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fonts.h"
#include "owners.h"
#include "presentation/layout.h"
#include "window.h"

namespace win32 {

class Companion : public Window {
  public:
    Companion(std::wstring classname, std::wstring title, const presentation::Rect& client,
              DWORD style, std::span<const presentation::Control> controls,
              std::span<const std::size_t> focus);
    ~Companion() override;

    // Creates the window hidden when it does not exist.
    void create();
    // Shows the window modeless, creating it first when absent; an open one is brought forward.
    void show();
    // Destroys the window; nothing when it does not exist.
    void close();
    // The dialog keys (Tab, Esc, Enter) of a message meant for this window.
    bool dialogmessage(MSG& message);

  protected:
    HWND control(std::size_t index) const { return m_controls.at(index); }
    void settext(std::size_t index, std::string_view text);

    // The window and its controls exist (texts may be computed here).
    virtual void created() {}
    // A button of the table was clicked (or pressed from the keyboard).
    virtual void clicked(std::size_t index) = 0;

    LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) override;

  private:
    void layout(UINT dpi);
    void fitlabel(std::size_t index);
    int controlid(std::size_t index) const;
    std::size_t indexofid(int id) const;
    std::size_t indexofwindow(HWND control) const;

    std::wstring m_class;
    std::wstring m_title;
    presentation::Rect m_client;
    DWORD m_style;
    std::span<const presentation::Control> m_table;
    std::vector<std::size_t> m_focus;  // indices into the table, in focus order
    std::vector<HWND> m_controls;
    std::vector<Font> m_fonts;
    Brush m_background;
    HWND m_lastfocus = nullptr;
    UINT m_dpi = 96;
};

}  // namespace win32
