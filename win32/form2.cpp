/*
 * Statistics companion window. It fills five labels from the controller's statstexts and keeps the
 * on-top button's accessible checked state in step with the controller. Creation runs created(),
 * and a later loadform2 only refreshes the texts.
 */
#include "form2.h"

#include <oleacc.h>

#include "accessible.h"
#include "dpi.h"
#include "presentation/strings.h"
#include "text.h"

namespace win32 {

using namespace presentation;

Form2::Form2(Controller& controller)
    : Companion(L"VirtualTuvikForm2", widen(kStatisticsTitle), kStatisticsClient,
                framestyle(kStatisticsFrame).style, kForm2, focusorder(kForm2)),
      m_controller(controller) {}

void Form2::created() {
    settexts();
    sayontop();
}

void Form2::sayontop() {
    // A check button named by its caption, checked while the toy is kept on top.
    AccessibleFacts facts;
    facts.role = ROLE_SYSTEM_CHECKBUTTON;
    facts.description = widen(kOnTopDescription);
    facts.checkable = true;
    // Read afresh on each call, so sayontop must follow every toggle.
    facts.checked = m_controller.keptontop();
    setaccessible(control(kOnTopButton), facts);
}

void Form2::loadform2() {
    if (!exists()) {
        create();  // computes the texts
        return;
    }
    settexts();
}

void Form2::settexts() {
    const StatsTexts t = m_controller.statstexts();
    settext(klAge, t.age);
    settext(klFood, t.food);
    settext(klDead, t.alive);
    settext(klbehaviour, t.behaviour);
    settext(klhappy, t.mood);
}

void Form2::clicked(std::size_t index) {
    if (index == kOnTopButton) {
        const std::string_view caption = m_controller.ontoptoggle();
        // An empty caption leaves the button's text as it was.
        if (!caption.empty()) settext(kOnTopButton, caption);
        sayontop();
    } else if (index == kCloseButton) {
        close();
    }
}

}  // namespace win32
