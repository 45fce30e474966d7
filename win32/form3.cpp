#include "form3.h"

#include "text.h"

namespace win32 {

using namespace presentation;

// A fixed frame with the system menu and its close box only.
Form3::Form3(Controller& controller)
    : Companion(L"VirtualTuvikForm3", widen(kOptionsTitle), kOptionsClient,
                WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, kForm3,
                focusorder(kForm3)),
      m_controller(controller) {}

void Form3::clicked(std::size_t index) {
    // The care actions close the window themselves where they should (feeding does).
    switch (index) {
        case kbnFeed:
            m_controller.feedclicked();
            break;
        case kbnspank:
            m_controller.spankclicked();
            break;
        case kbnPet:
            m_controller.petclicked();
            break;
        case kCancelButton:
            close();
            break;
        default:
            break;
    }
}

}  // namespace win32
