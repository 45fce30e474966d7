#include "driver/script.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pet/tuvik.h"
#include "presentation/statstexts.h"
#include "presentation/strings.h"

namespace driver {

namespace {

class FakeHost final : public pet::Host {
  public:
    void soundcue() override { ++m_sounds; }
    void startclock() override {}
    void stopclock() override {}
    void loadform2() override { ++m_refreshes; }
    void showoptions() override { ++m_options; }
    void closeoptions() override {}

    long long m_sounds = 0;
    long long m_refreshes = 0;
    long long m_options = 0;
};

struct BadLine {
    std::string why;
};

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

void arity(const std::vector<std::string_view>& w, std::size_t n) {
    if (w.size() != n) throw BadLine{"wrong number of arguments"};
}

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

class Script {
  public:
    Script() : m_tuvik(m_host, m_random) {}

    // Returns false when the run ends (key X).
    bool run(std::string_view line, std::ostream& out);
    int exitstatus() const { return m_exit; }
    std::string m_error;

  private:
    void dump(std::ostream& out) const;
    void set(std::string_view line, const std::vector<std::string_view>& w);
    void call(const std::vector<std::string_view>& w);
    void report(const storage::Status& s) {
        if (!s.ok()) m_error += presentation::filemessage(s) + "\n";
    }

    FakeHost m_host;
    pet::QueuedRandom m_random;
    pet::Tuvik m_tuvik;
    int m_exit = 0;
};

template <class Field>
void setfield(Field& f, std::string_view v) {
    f = static_cast<Field>(
        integer(v, std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max()));
}

void Script::set(std::string_view line, const std::vector<std::string_view>& w) {
    if (w.size() < 2) throw BadLine{"set needs a field"};
    pet::PetRecord& r = m_tuvik.record();
    if (w[1] == "eventtype") {
        const std::size_t at = line.find("eventtype") + std::string_view("eventtype").size();
        std::string_view rest = line.substr(at);
        if (!rest.empty()) rest.remove_prefix(1);  // the one separating space
        r.eventtype = std::string(rest);
        return;
    }
    arity(w, 3);
    const std::map<std::string_view, std::int16_t*> fields16 = {
        {"time", &r.time},           {"eventtime", &r.eventtime},
        {"sleeptime", &r.sleeptime}, {"sickcounter", &r.sickcounter},
        {"sleeping", &r.sleeping},   {"sleeplength", &r.sleeplength},
        {"sickflag", &r.sickflag},   {"sleepfor", &r.sleepfor},
        {"dummy", &r.dummy},         {"foodamount", &r.foodamount},
        {"isontop", &r.isontop},     {"mood", &r.mood},
        {"behaviour", &r.behaviour}};
    const std::map<std::string_view, std::int32_t*> fields32 = {
        {"lifetime", &r.lifetime}, {"age", &r.age}, {"ageshown", &r.ageshown}};
    if (auto it = fields16.find(w[1]); it != fields16.end()) return setfield(*it->second, w[2]);
    if (auto it = fields32.find(w[1]); it != fields32.end()) return setfield(*it->second, w[2]);
    throw BadLine{"unknown field: " + std::string(w[1])};
}

void Script::call(const std::vector<std::string_view>& w) {
    if (w.size() < 2) throw BadLine{"call needs an operation"};
    pet::Tuvik& t = m_tuvik;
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
    const std::map<std::string_view, std::function<void()>> plain = {
        {"alldotsoff", [&] { t.alldotsoff(); }},
        {"makeH", [&] { t.makeH(); }},
        {"makeI", [&] { t.makeI(); }},
        {"tuvikleft", [&] { t.tuvikleft(); }},
        {"movetuvikleft", [&] { t.movetuvikleft(); }},
        {"tuvikfront", [&] { t.tuvikfront(); }},
        {"tuviksleep", [&] { t.tuviksleep(); }},
        {"animatez", [&] { t.animatez(); }},
        {"sick", [&] { t.sick(); }},
        {"poop", [&] { t.poop(); }},
        {"hungryon", [&] { t.hungryon(); }},
        {"hungryoff", [&] { t.hungryoff(); }},
        {"exclaimon", [&] { t.exclaimon(); }},
        {"exclaimoff", [&] { t.exclaimoff(); }},
        {"addcross", [&] { t.addcross(); }},
        {"testdots", [&] { t.testdots(); }},
        {"timertriggered", [&] { t.timertriggered(); }},
        {"loadform2", [&] { m_host.loadform2(); }},
        {"loaddata", [&] { report(t.loaddata()); }},
        {"savedata", [&] { report(t.savedata()); }},
    };
    auto it = plain.find(op);
    if (it == plain.end()) throw BadLine{"unknown operation: " + std::string(op)};
    arity(w, 2);
    it->second();
}

bool Script::run(std::string_view line, std::ostream& out) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto w = words(line);
    if (w.empty() || w[0].front() == '#') return true;
    const std::string_view cmd = w[0];
    pet::Tuvik& t = m_tuvik;
    if (cmd == "draws") {
        if (w.size() < 2) throw BadLine{"draws needs numbers"};
        for (std::size_t i = 1; i < w.size(); ++i) m_random.queue(single(w[i]));
    } else if (cmd == "startup") {
        arity(w, 1);
        report(t.startup());
    } else if (cmd == "tick") {
        if (w.size() > 2) throw BadLine{"wrong number of arguments"};
        const long long n = w.size() == 2 ? integer(w[1], 0, std::numeric_limits<int>::max()) : 1;
        for (long long i = 0; i < n && t.clockrunning(); ++i) t.clocktick();
    } else if (cmd == "key") {
        if (w.size() < 2) throw BadLine{"key needs a key"};
        const std::string_view k = w[1];
        if (k == "i") {
            arity(w, 3);
            if (w[2] != "yes" && w[2] != "no") throw BadLine{"key i needs yes or no"};
            t.reset(w[2] == "yes");
        } else {
            arity(w, 2);
            if (k == "R") {
                t.rightkeypressed();
            } else if (k == "L") {
                // Shows the statistics window; nothing in the pet changes.
            } else if (k == "X") {
                const pet::ExitSave e = t.exitsave();
                if (!e.status.ok()) {
                    m_error += presentation::filemessage(e.status) + "\n";
                    m_exit = 1;
                }
                return false;
            } else {
                throw BadLine{"unknown key: " + std::string(k)};
            }
        }
    } else if (cmd == "feed" || cmd == "pet" || cmd == "spank" || cmd == "cancel") {
        arity(w, 1);
        if (cmd == "feed") t.feedaction();
        if (cmd == "pet") t.petaction();
        if (cmd == "spank") t.spankaction();
    } else if (cmd == "set") {
        set(line, w);
    } else if (cmd == "call") {
        call(w);
    } else if (cmd == "dump") {
        arity(w, 1);
        dump(out);
    } else {
        throw BadLine{"unknown command: " + std::string(cmd)};
    }
    return true;
}

void Script::dump(std::ostream& out) const {
    const pet::PetRecord& r = m_tuvik.record();
    out << "record: time=" << r.time << " lifetime=" << r.lifetime << " eventtime=" << r.eventtime
        << " sleeptime=" << r.sleeptime << " sickcounter=" << r.sickcounter << " eventtype=\""
        << r.eventtype << "\" sleeping=" << r.sleeping << " sleeplength=" << r.sleeplength
        << " age=" << r.age << " sickflag=" << r.sickflag << " sleepfor=" << r.sleepfor
        << " dummy=" << r.dummy << " foodamount=" << r.foodamount << " ageshown=" << r.ageshown
        << " isontop=" << r.isontop << " mood=" << r.mood << " behaviour=" << r.behaviour << '\n';
    out << "clock=" << (m_tuvik.clockrunning() ? "running" : "stopped")
        << " sounds=" << m_host.m_sounds << " refreshes=" << m_host.m_refreshes
        << " options=" << m_host.m_options << " draws_left=" << m_random.queued() << '\n';
    const presentation::StatsTexts s = presentation::statstexts(r);
    out << "stats: " << s.age << '|' << s.food << '|' << s.alive << '|' << s.behaviour << '|'
        << s.mood << '\n';
    const display::DotGrid& g = m_tuvik.grid();
    for (int y = 0; y < display::kSide; ++y) {
        std::string row(display::kSide, ' ');
        for (int x = 0; x < display::kSide; ++x)
            row[static_cast<std::size_t>(x)] = lookchar(g.look(x, y));
        out << row << '\n';
    }
}

}  // namespace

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
            out.flush();
            err << "line " << number << ": " << bad.why << '\n';
            return 2;
        }
        if (!script.m_error.empty()) {
            err << "line " << number << ": " << script.m_error;
            script.m_error.clear();
        }
        if (!more) break;
    }
    out.flush();
    return script.exitstatus();
}

}  // namespace driver
