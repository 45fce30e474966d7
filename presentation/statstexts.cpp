/*
 * Builds the statistics window's five texts from a pet record, with the age in whole years, the
 * food as a percentage, and behaviour and mood each chosen from four phrases.
 */
#include "presentation/statstexts.h"

#include <cmath>
#include <cstdio>

namespace presentation {

namespace {

// The tests run in order, and a later match replaces an earlier one. For whole values they split
// into 0 and below, 1 to 4, 5 to 7, and 8 and up, so the empty text is never returned.
std::string bandtext(std::int16_t value, const char* const (&texts)[4]) {
    const double v = value;
    const char* text = "";
    if (v < 1) text = texts[0];
    if (v < 5 && v > 0.9) text = texts[1];
    if (v < 8 && v > 4.9) text = texts[2];
    if (v > 7) text = texts[3];
    return text;
}

}  // namespace

std::string realtext(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

StatsTexts statstexts(const pet::PetRecord& r) {
    static constexpr const char* kBehaviour[4] = {"Behaviour: Insolent!",
                                                  "Behaviour: Temperamental", "Behaviour: Good",
                                                  "Behaviour: Excellent"};
    static constexpr const char* kMood[4] = {"Mood: Very sad", "Mood: Sad", "Mood: Happy",
                                             "Mood: Ecstatic!"};
    StatsTexts t;
    // An ageshown of 1234 gives 1234 / 500 = 2.468, floored to "Age: 2 Years".
    const auto years = static_cast<long long>(std::floor(r.ageshown / 500.0));
    t.age = "Age: " + std::to_string(years) + " Years";
    t.food = "Food amount: " + realtext(r.foodamount / 10.0 * 100.0) + "%";
    t.alive = r.age >= r.lifetime ? "Sorry, your tuvik died!" : "tuvik is alive!";
    t.behaviour = bandtext(r.behaviour, kBehaviour);
    t.mood = bandtext(r.mood, kMood);
    return t;
}

}  // namespace presentation
