/*
 * Plays a text script against a Controller: each line is split into blank-separated words, and run
 * dispatches on the first word to press keys, answer questions, tick the clock, set record fields,
 * call pet operations or print dumps. ScriptFront stands in for the windows: it counts sounds,
 * refreshes and options windows and collects messages. QueuedRandom lets a script dictate the next
 * draws. A malformed line throws BadLine, which runscript turns into a numbered error and exit
 * status 2. File failures and messages are only reported after their line, and the run goes on.
 */
#include "driver/script.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <istream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "pet/fields.h"
#include "presentation/controller.h"
#include "presentation/statstexts.h"
#include "presentation/strings.h"
#include "storage/savefile.h"
#include "tests/support/controlleraccess.h"

namespace driver {

namespace {

using presentation::Question;

// The front end a script plays: it counts what the windows would show, keeps the screen's words
// and what the toy said, and answers no question by itself.
class ScriptFront final : public presentation::Frontend {
  public:
    void repaintdots(const display::DotGrid::ChangeSet&) override {}
    void screenchanged(const std::string& words) override { m_words = words; }
    void showwindow() override {}
    void startclock() override {}
    void stopclock() override {}
    void soundcue() override { ++m_sounds; }
    // Only the quit-without-saving question has its text reported; the others are asked silently.
    void ask(Question question, const std::string& text) override {
        if (question == Question::QuitUnsaved) say(text);
    }
    void withdraw(Question) override {}
    // Every confirmation is declined.
    bool confirm(const std::string&) override { return false; }
    void inform(const std::string& text) override { say(text); }
    void informandwait(const std::string& text) override { say(text); }
    void log(const std::string& line) override { say(line); }
    // Counted as a statistics refresh; the dump prints the count.
    void loadform2() override { ++m_refreshes; }
    void showcompanion(presentation::Companion window) override {
        if (window == presentation::Companion::Options) ++m_options;
    }
    void closecompanion(presentation::Companion) override {}
    void bringforward() override {}
    void ontop() override {}
    void notontop() override {}
    void quit(int status) override { m_quit = status; }

    // Counters and texts that the dump and words commands print.
    long long m_sounds = 0;
    long long m_refreshes = 0;
    long long m_options = 0;
    std::string m_words;        // what the screen shows, as the controller last said
    std::string m_said;         // what the toy reported since the last line, for standard error
    std::optional<int> m_quit;  // the program has quit with this status

  private:
    // A box's first paragraph says what went wrong (the file and the reason); the rest is
    // addressed to a person at the screen.
    void say(const std::string& text) { m_said += text.substr(0, text.find("\n\n")) + "\n"; }
};

// Thrown for a malformed line; runscript catches it, reports why with the line number and ends the
// run with status 2.
struct BadLine {
    std::string why;
};

// Splits on spaces and tabs only, collapsing runs of them: "a \t b" gives two words, and a blank
// line gives none.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// from_chars takes no leading '+', so one is skipped here: "+12" gives 12, while "+", "", "12x"
// and a value beyond long long fail as not a whole number. The range check comes after, so "70000"
// with hi 32767 is out of range.
long long integer(std::string_view w, long long lo, long long hi) {
    long long v = 0;
    const char* end = w.data() + w.size();
    const std::string_view digits = (!w.empty() && w[0] == '+') ? w.substr(1) : w;
    const auto [p, ec] = std::from_chars(digits.data(), end, v);
    if (digits.empty() || ec != std::errc() || p != end)
        throw BadLine{"not a whole number: " + std::string(w)};
    if (v < lo || v > hi) throw BadLine{"out of range: " + std::string(w)};
    return v;
}

// A decimal number read straight into the given precision (strtof for draws, strtod else).
template <class Real>
Real number(std::string_view w, Real (*parse)(const char*, char**)) {
    // Copied so the parser sees a terminated string; the whole word must be consumed, so "1.5x"
    // fails.
    const std::string s(w);
    char* end = nullptr;
    const Real v = parse(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size()) throw BadLine{"not a number: " + s};
    return v;
}

double real(std::string_view w) {
    return number<double>(w, std::strtod);
}
float single(std::string_view w) {
    return number<float>(w, std::strtof);
}

// Counts the command word too: arity(w, 2) means exactly one argument.
void arity(const std::vector<std::string_view>& w, std::size_t n) {
    if (w.size() != n) throw BadLine{"wrong number of arguments"};
}

// Any look besides the two named ones shows as '#'.
char lookchar(display::DotLook l) {
    switch (l) {
        case display::DotLook::Unlit:
            return '.';
        case display::DotLook::SwitchedOff:
            return '-';
        default:
            return '#';
    }
}

// One record as "name=value" pairs in the record's order, the text in quotes.
void writerecord(std::ostream& out, const char* label, const pet::PetRecord& r) {
    out << label << ':';
    for (const pet::Field& f : pet::kFields) {
        out << ' ' << f.name << '=';
        // withvalue passes an int16_t, int32_t or std::string; the 16-bit value prints as a
        // number, not a character.
        pet::withvalue(r, f.member, [&out](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                out << '"' << v << '"';
            } else {
                out << v;
            }
        });
    }
    out << '\n';
}

// Runs one line at a time against a single controller that lasts for the whole script.
class Script {
  public:
    // m_front and m_random are declared before m_controller, so both are built before the
    // controller is given them.
    Script() : m_controller(m_front, m_random) {}

    // Returns false when the run ends (the program quit).
    bool run(std::string_view line, std::ostream& out);
    // 0 when the run ended well, 1 when it ended with the quit-without-saving question open,
    // else the status the program quit with.
    int exitstatus() const;
    // What to report on standard error for the last line; cleared by taking it.
    std::string takeerrors() {
        // File errors from report come before the front end's messages; both are emptied so the
        // next line starts clean.
        std::string out = std::move(m_error) + std::move(m_front.m_said);
        m_error.clear();
        m_front.m_said.clear();
        return out;
    }

  private:
    void dump(std::ostream& out) const;
    void set(std::string_view line, const std::vector<std::string_view>& w);
    void call(const std::vector<std::string_view>& w);
    void key(const std::vector<std::string_view>& w);
    void answer(const std::vector<std::string_view>& w);
    void report(const storage::Status& s) {
        if (!s.ok()) m_error += presentation::filemessage(s) + "\n";
    }
    // Reaches the pet behind the controller, so call lines drive it directly rather than through
    // the controller's keys.
    pet::Tuvik& tuvik() { return presentation::ControllerTestAccess::tuvik(m_controller); }

    ScriptFront m_front;
    pet::QueuedRandom m_random;
    presentation::Controller m_controller;
    std::string m_error;
};

// A recorded quit status wins over an open question.
int Script::exitstatus() const {
    if (m_front.m_quit) return *m_front.m_quit;
    return m_controller.asking() == Question::QuitUnsaved ? 1 : 0;
}

// The allowed range comes from the field's own type: "40000" fits an int32_t field but is out of
// range for an int16_t one.
template <class Field>
void setfield(Field& f, std::string_view v) {
    f = static_cast<Field>(
        integer(v, std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max()));
}

bool yesorno(std::string_view w, const char* what) {
    if (w != "yes" && w != "no") throw BadLine{std::string(what) + " needs yes or no"};
    return w == "yes";
}

// Text fields take the rest of the line verbatim; integer fields take exactly one whole number.
void Script::set(std::string_view line, const std::vector<std::string_view>& w) {
    if (w.size() < 2) throw BadLine{"set needs a field"};
    const pet::Field* field = pet::findfield(w[1]);
    pet::PetRecord& r = presentation::ControllerTestAccess::record(m_controller);
    // Handled before the argument count, so a text value may span several words or be empty: "set
    // eventtype" stores the empty text.
    if (field && field->member.text) {
        // The value starts after the first occurrence of the field name in the raw line. For "set
        // eventtype poo" that is index 13, leaving " poo"; dropping one space gives "poo", and any
        // further spaces are kept.
        const std::size_t at = line.find(field->name) + field->name.size();
        std::string_view rest = line.substr(at);
        if (!rest.empty()) rest.remove_prefix(1);  // the one separating space
        r.*field->member.text = std::string(rest);
        return;
    }
    // Checked before the name, so "set bogus" reports a wrong number of arguments rather than an
    // unknown field.
    arity(w, 3);
    if (!field) throw BadLine{"unknown field: " + std::string(w[1])};
    // Only the integer branch does anything; text fields returned above.
    pet::withvalue(r, field->member, [&](auto& value) {
        if constexpr (std::is_integral_v<std::remove_reference_t<decltype(value)>>)
            setfield(value, w[2]);
    });
}

// Tried in order: the four dot operations with two real coordinates, then a picture by name, then
// the argument-free operations.
void Script::call(const std::vector<std::string_view>& w) {
    if (w.size() < 2) throw BadLine{"call needs an operation"};
    pet::Tuvik& t = tuvik();
    const std::string_view op = w[1];
    using Dot = void (pet::Tuvik::*)(double, double);
    const std::map<std::string_view, Dot> dots = {{"doton", &pet::Tuvik::doton},
                                                  {"dotoff", &pet::Tuvik::dotoff},
                                                  {"dotonswap", &pet::Tuvik::dotonswap},
                                                  {"dotoffswap", &pet::Tuvik::dotoffswap}};
    if (auto it = dots.find(op); it != dots.end()) {
        arity(w, 4);
        (t.*(it->second))(real(w[2]), real(w[3]));
        return;
    }
    if (const display::Picture* picture = display::findpicture(op)) {
        arity(w, 2);
        t.draw(*picture);
        return;
    }
    // The lambdas capture t and this by reference, and the map lives only for this call. loaddata
    // and savedata go through report, so a failure is printed after the line and the run
    // continues.
    const std::map<std::string_view, std::function<void()>> plain = {
        {"alldotsoff", [&] { t.alldotsoff(); }},
        {"testdots", [&] { t.testdots(); }},
        {"timertriggered", [&] { t.timertriggered(); }},
        {"loadform2", [&] { m_front.loadform2(); }},
        {"loaddata", [&] { report(t.loaddata()); }},
        {"savedata", [&] { report(t.savedata()); }},
    };
    auto it = plain.find(op);
    if (it == plain.end()) throw BadLine{"unknown operation: " + std::string(op)};
    arity(w, 2);
    it->second();
}

void Script::key(const std::vector<std::string_view>& w) {
    if (w.size() < 2) throw BadLine{"key needs a key"};
    const std::string_view k = w[1];
    // Key i presses Reset and may answer the reset question at once with yes or no.
    if (k == "i") {
        // The reset question: answered on the same line, or left open for "answer".
        if (w.size() > 3) throw BadLine{"wrong number of arguments"};
        // The word is checked before the key is pressed, so "key i maybe" changes nothing.
        const std::optional<bool> yes =
            w.size() == 3 ? std::optional<bool>(yesorno(w[2], "key i")) : std::nullopt;
        m_controller.press(presentation::Key::Reset);
        if (yes) m_controller.answer(Question::Reset, *yes);
        return;
    }
    arity(w, 2);
    if (k == "R") {
        m_controller.press(presentation::Key::Right);
    } else if (k == "L") {
        m_controller.press(presentation::Key::Left);
    } else if (k == "X") {
        m_controller.press(presentation::Key::Exit);
    } else {
        throw BadLine{"unknown key: " + std::string(k)};
    }
}

// Answers whichever question is open; with none open the line is malformed.
void Script::answer(const std::vector<std::string_view>& w) {
    arity(w, 2);
    const bool yes = yesorno(w[1], "answer");
    const Question open = m_controller.asking();
    if (open == Question::None) throw BadLine{"no question is open"};
    m_controller.answer(open, yes);
}

bool Script::run(std::string_view line, std::ostream& out) {
    // A trailing carriage return is dropped so scripts with CRLF line ends read the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto w = words(line);
    // Blank lines and lines whose first word starts with '#' are skipped.
    if (w.empty() || w[0].front() == '#') return true;
    const std::string_view cmd = w[0];
    if (cmd == "draws") {
        if (w.size() < 2) throw BadLine{"draws needs numbers"};
        // "draws 0.1 0.9" makes the next two draws return those values, whichever step asks for
        // them.
        for (std::size_t i = 1; i < w.size(); ++i) m_random.queue(single(w[i]));
    } else if (cmd == "startup") {
        arity(w, 1);
        report(m_controller.startup());
    } else if (cmd == "tick") {
        if (w.size() > 2) throw BadLine{"wrong number of arguments"};
        // No count means one tick, and a count of 0 is allowed. The loop ends early once the clock
        // stops or a question opens, so "tick 100" may run fewer than 100 ticks.
        const long long n = w.size() == 2 ? integer(w[1], 0, std::numeric_limits<int>::max()) : 1;
        // While a question is open the clock's ticks fall away: nothing would change.
        for (long long i = 0;
             i < n && m_controller.clockrunning() && m_controller.asking() == Question::None; ++i)
            m_controller.tick();
    } else if (cmd == "key") {
        key(w);
    } else if (cmd == "answer") {
        answer(w);
    } else if (cmd == "feed" || cmd == "pet" || cmd == "spank" || cmd == "cancel") {
        // cancel is accepted but does nothing.
        arity(w, 1);
        if (cmd == "feed") m_controller.feedclicked();
        if (cmd == "pet") m_controller.petclicked();
        if (cmd == "spank") m_controller.spankclicked();
    } else if (cmd == "set") {
        set(line, w);
    } else if (cmd == "call") {
        call(w);
    } else if (cmd == "dump") {
        arity(w, 1);
        dump(out);
    } else if (cmd == "words") {
        arity(w, 1);
        out << "words: " << m_front.m_words << '\n';
    } else if (cmd == "saved") {
        arity(w, 1);
        // Reads the save file into a fresh record. A failure is printed on out as the saved line,
        // not on err, and does not count as an error.
        pet::PetRecord saved;
        const storage::Status status = storage::loaddata(saved, storage::kFileName);
        if (status.ok()) {
            writerecord(out, "saved", saved);
        } else {
            out << "saved: " << presentation::filemessage(status) << '\n';
        }
    } else {
        throw BadLine{"unknown command: " + std::string(cmd)};
    }
    // False once the front end has recorded a quit, so runscript reads no further lines.
    return !m_front.m_quit;
}

// Prints the record, then the clock state and counters, then the stats texts joined by '|', then
// the dot grid.
void Script::dump(std::ostream& out) const {
    const pet::PetRecord& r = m_controller.record();
    writerecord(out, "record", r);
    out << "clock=" << (m_controller.clockrunning() ? "running" : "stopped")
        << " sounds=" << m_front.m_sounds << " refreshes=" << m_front.m_refreshes
        << " options=" << m_front.m_options << " draws_left=" << m_random.queued() << '\n';
    const presentation::StatsTexts s = presentation::statstexts(r);
    out << "stats: " << s.age << '|' << s.food << '|' << s.alive << '|' << s.behaviour << '|'
        << s.mood << '\n';
    const display::DotGrid& g = m_controller.grid();
    // y runs over rows and x over columns, giving kSide lines of kSide characters.
    for (int y = 0; y < display::kSide; ++y) {
        std::string row(display::kSide, ' ');
        for (int x = 0; x < display::kSide; ++x)
            row[static_cast<std::size_t>(x)] = lookchar(g.look(x, y));
        out << row << '\n';
    }
}

}  // namespace

// Line numbers count every line read, blank and comment lines too, starting from 1.
int runscript(std::istream& in, std::ostream& out, std::ostream& err) {
    Script script;
    std::string line;
    long long number = 0;
    while (std::getline(in, line)) {
        ++number;
        bool more = true;
        try {
            more = script.run(line, out);
        } catch (const BadLine& bad) {
            // out is flushed before the error, so the error appears after the output that preceded
            // it.
            out.flush();
            err << "line " << number << ": " << bad.why << '\n';
            return 2;
        }
        // Reported problems carry the line number but do not end the run.
        if (const std::string errors = script.takeerrors(); !errors.empty())
            err << "line " << number << ": " << errors;
        if (!more) break;
    }
    out.flush();
    // Reached at the end of input or after a quit.
    return script.exitstatus();
}

}  // namespace driver
