#include "fixture.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace robustness {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
    std::string name = (fs::temp_directory_path() / "tuvik-robustness-XXXXXX").string();
    if (!::mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
    m_path = name;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

std::vector<std::string> ScratchDir::entriesof(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

Bytes readbytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writebytes(const fs::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

pet::PetRecord petA() {
    pet::PetRecord r;
    r.time = 642;
    r.lifetime = 23456;
    r.eventtime = 300;
    r.sleeptime = 1200;
    r.sickcounter = 0;
    r.eventtype = "sick";
    r.sleeping = 0;
    r.sleeplength = 700;
    r.age = 1741;
    r.sickflag = 0;
    r.sleepfor = 12;
    r.foodamount = 7;
    r.ageshown = 1740;
    r.mood = 8;
    r.behaviour = 9;
    return r;
}

pet::PetRecord petB() {
    pet::PetRecord r;
    r.time = -31000;
    r.lifetime = -2000000000;
    r.eventtime = 32767;
    r.sleeptime = -1;
    r.sickcounter = 4242;
    r.eventtype = std::string(storage::kMaxText, 'b');
    r.sleeping = -1;
    r.sleeplength = -7;
    r.age = 2147483647;
    r.sickflag = -1;
    r.sleepfor = 30000;
    r.foodamount = -3;
    r.ageshown = -5;
    r.mood = -300;
    r.behaviour = 11;
    return r;
}

bool samestored(const pet::PetRecord& a, const pet::PetRecord& b) {
    pet::PetRecord x = a, y = b;
    x.dummy = y.dummy = 0;
    x.isontop = y.isontop = 0;
    return x == y;
}

std::optional<std::string> inmountnamespace(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return std::string("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0) return std::string("fork failed");
    constexpr int kNotAllowed = 77;
    if (pid == 0) {
        ::close(fds[0]);
        if (::unshare(CLONE_NEWNS) != 0) ::_exit(kNotAllowed);
        // Keep our mounts from propagating back to the machine's table.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(kNotAllowed);
        const std::string report = body();
        if (report == kCannotMount) ::_exit(kNotAllowed);
        std::size_t done = 0;
        while (done < report.size()) {
            const ssize_t n = ::write(fds[1], report.data() + done, report.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buf[512];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        report.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotAllowed) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child ended abnormally (status " + std::to_string(status) + "): " + report;
    return report;
}

}  // namespace robustness
