// Fuzz target: the scripted driver's parser fed arbitrary text, run in memory in a private
// directory (the only files a script can touch are ctuvik.dat and its temp file there).
// Checked inside: the exit status is one of the protocol's, a malformed line is reported with
// its number, and every dump is exactly 18 lines.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

#include "driver/script.h"
#include "tempdir.h"

namespace {

// Where the fuzzer was started: its corpus and crash files live relative to it.
std::filesystem::path g_home;

void check(bool ok, const char* what) {
    if (!ok) {
        std::filesystem::current_path(g_home);
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// The clock ticks a script asks for, counted the way the driver reads "tick N" (optional "+",
// decimal digits); a count the driver would reject counts as nothing.
long long tickswanted(std::string_view text) {
    long long total = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const auto skip = [&] {
            const std::size_t i = line.find_first_not_of(" \t");
            line = i == std::string_view::npos ? std::string_view() : line.substr(i);
        };
        skip();
        if (!line.starts_with("tick")) continue;
        line.remove_prefix(4);
        if (!line.empty() && line.front() != ' ' && line.front() != '\t') continue;  // not "tick"
        skip();
        std::string_view word = line.substr(0, line.find_first_of(" \t\r"));
        if (word.empty()) {
            total += 1;
            continue;
        }
        if (word.front() == '+') word.remove_prefix(1);
        long long n = 0;
        const auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
        if (ec == std::errc() && p == word.data() + word.size() && n > 0) total += n;
        if (total > std::numeric_limits<int>::max()) return total;
    }
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A pet lives a few hours of ticks; a script may ask for billions. Keep each run short.
    constexpr long long kMostTicks = 20000;
    if (tickswanted(text) > kMostTicks) return -1;
    if (g_home.empty()) g_home = std::filesystem::current_path();
    std::filesystem::current_path(fuzzing::tempdir());  // the script's pet directory
    std::error_code ec;
    std::filesystem::remove("ctuvik.dat", ec);
    std::filesystem::remove("ctuvik.dat.new", ec);

    std::istringstream in(text);
    std::ostringstream out, err;
    const int status = driver::runscript(in, out, err);
    check(status == 0 || status == 1 || status == 2, "exit status");
    if (status == 2)
        check(err.str().starts_with("line "), "malformed line reported with its number");
    // Every line is a dump's, but for the one-line answers of "words" and "saved".
    std::size_t lines = 0;
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);)
        lines += !line.starts_with("words: ") && !line.starts_with("saved: ");
    check(lines % 18 == 0, "every dump is 18 lines");
    check(std::filesystem::current_path() == fuzzing::tempdir(), "still in the private directory");
    std::filesystem::current_path(g_home);
    return 0;
}
