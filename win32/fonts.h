// Fonts of the toy's windows at a given DPI.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// The companion windows' family: "MS Sans Serif" where it is installed (a bitmap face, so only
// at 96 dpi), else the first installed of the fallbacks, else the message font's family.
std::wstring companionfamily(UINT dpi);

// The companion windows' font at this size in points.
HFONT companionfont(double points, bool bold, UINT dpi);

// The system's default font, for the keys of the toy.
HFONT keyfont(UINT dpi);

// Owns one font; deletes it when replaced or destroyed.
class Font {
  public:
    Font() = default;
    explicit Font(HFONT f) : m_font(f) {}
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    Font(Font&& other) noexcept : m_font(other.release()) {}
    Font& operator=(Font&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~Font() { reset(); }

    HFONT get() const { return m_font; }
    void reset(HFONT f = nullptr) {
        if (m_font) DeleteObject(m_font);
        m_font = f;
    }
    HFONT release() {
        HFONT f = m_font;
        m_font = nullptr;
        return f;
    }

  private:
    HFONT m_font = nullptr;
};

}  // namespace win32
