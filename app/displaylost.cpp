/*
 * Installs a process-wide Qt message handler that runs a stored action the first time a message
 * tells of a broken X11 connection. Every message is then passed on to the handler this one
 * replaced. The state lives in globals that all instances share.
 */
#include "app/displaylost.h"

#include <QString>
#include <atomic>
#include <utility>

namespace app {

namespace {

std::function<void()> g_action;
QtMessageHandler g_previous = nullptr;
std::atomic<bool> g_fired{false};

void watch(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // exchange() lets the action run at most once, even when several threads warn at the same
    // moment.
    if (g_action && DisplayLost::saysdisplaylost(message) && !g_fired.exchange(true)) g_action();
    if (g_previous) g_previous(type, context, message);
}

}  // namespace

DisplayLost::DisplayLost(std::function<void()> action) {
    g_action = std::move(action);
    g_fired = false;
    g_previous = qInstallMessageHandler(watch);
}

DisplayLost::~DisplayLost() {
    qInstallMessageHandler(g_previous);
    g_action = nullptr;
}

bool DisplayLost::saysdisplaylost(const QString& message) {
    // Both of Qt's wordings: the event loop's check and Xlib's I/O error handler.
    return message.contains(QLatin1String("X11 connection broke"));
}

}  // namespace app
