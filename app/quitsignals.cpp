#include "app/quitsignals.h"

#include <QSocketNotifier>

#ifndef _WIN32
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "presentation/identity.h"
#endif

namespace app {

#ifndef _WIN32
namespace {

// The handler may only write to a descriptor; the notifier reads the other end.
int g_pipe[2] = {-1, -1};
// Quit signals so far. The GUI thread may be stuck (a save on a hung disk), so a second
// signal ends the program from inside the handler, with nothing but async-signal-safe calls.
std::atomic<int> g_received{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onquitsignal(int) {
    if (g_received.fetch_add(1) > 0) {
        static constexpr char kNote[] = "a second quit signal: ending at once\n";
        using presentation::kLogPrefix;
        [[maybe_unused]] const auto p =
            ::write(STDERR_FILENO, kLogPrefix.data(), kLogPrefix.size());
        [[maybe_unused]] const auto n = ::write(STDERR_FILENO, kNote, sizeof kNote - 1);
        ::_exit(1);
    }
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(g_pipe[0], &byte, 1);
    errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) return;
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::drain);
    struct sigaction action = {};
    action.sa_handler = onquitsignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(sig, &action, nullptr);
}

QuitSignals::~QuitSignals() {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(sig, &action, nullptr);
    for (int& fd : g_pipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void QuitSignals::drain() {
    char buffer[64];
    while (::read(g_pipe[1], buffer, sizeof buffer) > 0) {
    }
    emit quitrequested();
}

#else

// Windows ends a GUI program through its windows, which already take the X path.
QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {}
QuitSignals::~QuitSignals() = default;
void QuitSignals::drain() {}

#endif

}  // namespace app
