#include "presentation/screenwords.h"

namespace presentation {

namespace {

// The icons beside the pet: the hunger H while food is low (it blinks at none), the
// exclamation mark while behaviour or mood has sunk to nothing.
std::string icons(const pet::PetRecord& r) {
    const bool hungry = r.foodamount <= 1;
    const bool exclaim = r.behaviour < 1 || r.mood < 1;
    if (hungry && exclaim) return " It is hungry, and an exclamation mark asks for care.";
    if (hungry) return " It is hungry.";
    if (exclaim) return " An exclamation mark asks for care.";
    return "";
}

}  // namespace

std::string screenwords(const pet::PetRecord& r, bool clockrunning) {
    if (!clockrunning) {
        if (r.time == 0) return "No tuvik yet. Press i for a new one.";
        return "Your tuvik has died: a cross stands over it.";
    }
    // The greeting: time counts the seconds of a new pet until it appears at 8.
    if (r.time < 8) {
        if (r.time == 2) return "Greeting: the letter H.";
        if (r.time == 3) return "Greeting: the letter I.";
        return "A new tuvik is on its way.";
    }
    if (r.sleeping == pet::kTrue) return "Your tuvik is asleep.";
    if (r.sickflag == pet::kTrue) {
        const std::string trouble =
            pet::isdroppings(r) ? "Your tuvik sits beside its droppings. Press R to clean up."
                                : "Your tuvik is sick. Press R to cure it.";
        return trouble + icons(r);
    }
    return "Your tuvik is walking." + icons(r);
}

}  // namespace presentation
