/*
 * Parses the clock period from TUVIK_TICK_MS once and keeps it for the process's life; any setting
 * that cannot be used gives kTickMs.
 */
#include "presentation/tickperiod.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace presentation {

int tickperiod(const char* setting) {
    if (!setting) return kTickMs;
    const char* end = setting + std::strlen(setting);
    int ms = 0;
    const auto [stop, error] = std::from_chars(setting, end, ms);
    // For example, "250" gives 250, while "250ms" leaves trailing text and "0" is not positive, so
    // both give 1000.
    if (error != std::errc() || stop != end || stop == setting || ms <= 0) return kTickMs;
    return ms;
}

int tickperiod() {
    static const int period = tickperiod(std::getenv("TUVIK_TICK_MS"));
    return period;
}

}  // namespace presentation
