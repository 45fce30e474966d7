/*
 * Reads the command line with QCommandLineParser before any application object exists, and picks a
 * Qt platform by probing for an X server and a Wayland socket. Qt's own options are registered but
 * hidden, so the parser accepts them and leaves them for QApplication, while optionvalue reads two
 * of them straight from argv. choosedisplay may set QT_QPA_PLATFORM, so it must run before
 * QApplication is created. The HeldDisplay it returns keeps its X connection open until it is
 * released.
 */
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "presentation/strings.h"

#ifdef TUVIK_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace app {

namespace {

// Each argument is decoded with the local 8-bit encoding, argv[0] included, because parse()
// expects the program name first.
QStringList arguments(int argc, char** argv) {
    QStringList list;
    for (int i = 0; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
    return list;
}

// The options QGuiApplication and QApplication take out of the command line themselves.
void addqtoptions(QCommandLineParser& parser) {
    // Options that take a value are registered so that the parser rejects neither them nor their
    // value as a positional argument.
    const char* const withvalue[] = {"platform",
                                     "platformpluginpath",
                                     "platformtheme",
                                     "plugin",
                                     "qwindowgeometry",
                                     "geometry",
                                     "qwindowtitle",
                                     "title",
                                     "qwindowicon",
                                     "icon",
                                     "session",
                                     "display",
                                     "name",
                                     "style",
                                     "stylesheet",
                                     "qmljsdebugger"};
    // Options that take no value.
    const char* const flags[] = {"reverse",     "widgetcount", "sync",
                                 "testability", "nograb",      "dograb"};
    for (const char* name : withvalue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        // An empty description plus HiddenFromHelp keeps all of them out of the --help text.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Text is converted to the local 8-bit encoding and flushed at once.
void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The file name of argv[0] without its directory, or a fixed name when argc is zero.
QString programname(int argc, char** argv) {
    return argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()
                    : QStringLiteral("virtual-tuvik");
}

// The value of a Qt option (-name value, --name value, -name=value) on the command line.
QString optionvalue(int argc, char** argv, const QString& name) {
    const QStringList args = arguments(argc, argv);
    // The single-dash spelling is the reference, and a leading double dash is cut to one. Example:
    // --display=:1 becomes -display=:1 and yields :1.
    const QString plain = QLatin1Char('-') + name;
    for (qsizetype i = 1; i < args.size(); ++i) {
        QString arg = args[i];
        if (arg.startsWith(QLatin1String("--"))) arg.remove(0, 1);
        // A bare name takes the next argument as its value unless it is the last one; the first
        // match wins.
        if (arg == plain && i + 1 < args.size()) return args[i + 1];
        if (arg.startsWith(plain + QLatin1Char('='))) return arg.mid(plain.size() + 1);
    }
    return {};
}

// A connection to the X server named by -display or DISPLAY, held; empty when it refuses one.
HeldDisplay xdisplayopens(const QString& display) {
#ifdef TUVIK_HAVE_XCB
    // An empty -display falls back to the DISPLAY variable; with neither set, no connection is
    // tried.
    const QByteArray name = display.isEmpty() ? qgetenv("DISPLAY") : display.toLocal8Bit();
    if (name.isEmpty()) return {};
    xcb_connection_t* c = xcb_connect(name.constData(), nullptr);
    // xcb_connect can hand back a connection in an error state, which still has to be
    // disconnected.
    if (c && !xcb_connection_has_error(c)) return HeldDisplay(c);
    if (c) xcb_disconnect(c);
    return {};
#else
    (void)display;
    return {};
#endif
}

// An absolute WAYLAND_DISPLAY is checked as a path. Otherwise the name, or wayland-0 when it is
// unset, is looked up under XDG_RUNTIME_DIR. Example: WAYLAND_DISPLAY=wayland-1 with
// XDG_RUNTIME_DIR=/tmp/r checks /tmp/r/wayland-1 for a socket.
bool waylandsession() {
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.startsWith('/')) return std::filesystem::exists(name.constData());
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return false;
    const QByteArray socket = runtime + '/' + (name.isEmpty() ? QByteArray("wayland-0") : name);
    // The error_code overload returns false instead of throwing when the path cannot be examined.
    std::error_code error;
    return std::filesystem::is_socket(socket.constData(), error);
}

}  // namespace

// A self-move does nothing. Otherwise the held connection is closed first, then the other's is
// taken, and the other is left empty so its destructor closes nothing.
HeldDisplay& HeldDisplay::operator=(HeldDisplay&& other) noexcept {
    if (this != &other) {
        release();
        m_connection = std::exchange(other.m_connection, nullptr);
    }
    return *this;
}

// The pointer is cleared, so a second call does nothing; without XCB support there is never a
// connection to close.
void HeldDisplay::release() {
#ifdef TUVIK_HAVE_XCB
    if (m_connection) xcb_disconnect(m_connection);
#endif
    m_connection = nullptr;
}

Launch readcommandline(int argc, char** argv) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(presentation::kProgramDescription.data(),
                                                       presentation::kProgramDescription.size()));
    // Makes single-dash words such as -platform read as one long option rather than a cluster of
    // one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    addqtoptions(parser);

    const QString name = programname(argc, argv);
    // parse(), unlike process(), neither prints nor exits, so the message and the status 2 stay
    // with this function.
    if (!parser.parse(arguments(argc, argv))) {
        print(stderr, QString::fromStdString(presentation::commandlineerror(
                          name.toStdString(), parser.errorText().toStdString())));
        return {false, 2};
    }
    // addHelpOption also registers --help-all, which is checked by its own name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // No application object exists yet to name the program in the usage line.
        print(stdout, parser.helpText().replace(QLatin1String("<executable_name>"), name));
        return {false, 0};
    }
    if (parser.isSet(version)) {
        // The version is whatever was set on QCoreApplication before this call.
        print(stdout, QStringLiteral("%1 %2\n").arg(name, QCoreApplication::applicationVersion()));
        return {false, 0};
    }
    // Only the first unexpected argument is reported.
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr,
              QString::fromStdString(presentation::unexpectedargument(
                  name.toStdString(), parser.positionalArguments().constFirst().toStdString())));
        return {false, 2};
    }
    // The default Launch: run on, with status 0.
    return {};
}

// With no platform chosen, X is tried first and Wayland second; a failed probe yields a message
// and no held connection. Example: no -platform, QT_QPA_PLATFORM unset and DISPLAY=:0 reachable,
// so xcb is set and that connection is returned held.
DisplayChoice choosedisplay(int argc, char** argv) {
    // display keeps only the option, so that xdisplayopens can fall back on DISPLAY itself; name
    // is what the messages show.
    const QString display = optionvalue(argc, argv, QStringLiteral("display"));
    const QString name = display.isEmpty() ? qEnvironmentVariable("DISPLAY") : display;
    QString platform = optionvalue(argc, argv, QStringLiteral("platform"));
    if (platform.isEmpty()) platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        if (HeldDisplay x = xdisplayopens(display); x) {
            // Also in a Wayland session: on XWayland the window keeps its place and can stay on
            // top, which Wayland does not let a program ask for.
            qputenv("QT_QPA_PLATFORM", "xcb");
            return {{}, std::move(x)};
        }
        if (waylandsession()) {
            qputenv("QT_QPA_PLATFORM", "wayland");
            return {};
        }
        // When neither X nor a Wayland socket answers, the reason names the X display if one was
        // given, else says no display answers.
        if (!name.isEmpty()) return {presentation::cannotopenxdisplay(name.toStdString()), {}};
        return {std::string(presentation::kNoDisplayAnswers), {}};
    }
    // A single platform that needs a server must find it; a list is Qt's to try in turn.
    if (platform.contains(QLatin1Char(';'))) return {};
    // The plugin name ends at the first colon, where its arguments begin: xcb:foo gives xcb.
    const QString plugin = platform.section(QLatin1Char(':'), 0, 0);
    if (plugin == QLatin1String("xcb")) {
        HeldDisplay x = xdisplayopens(display);
        // The probe's connection is kept here too, so the server cannot reset before Qt connects.
        if (x) return {{}, std::move(x)};
        return {name.isEmpty() ? std::string(presentation::kDisplayNotSet)
                               : presentation::cannotopenxdisplay(name.toStdString()),
                {}};
    }
    if (plugin == QLatin1String("wayland") && !waylandsession())
        return {std::string(presentation::kNoWaylandCompositor), {}};
    // Any other single plugin passes without a check.
    return {};
}

}  // namespace app
