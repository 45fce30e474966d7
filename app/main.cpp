// Virtual Tuvik: a virtual pet on the desktop.
#include <QApplication>
#include <QIcon>

#include "app/commandline.h"
#include "app/displaylost.h"
#include "app/form1.h"
#include "app/launcherror.h"
#include "app/logline.h"
#include "app/quitsignals.h"
#include "app/skin.h"
#include "presentation/identity.h"
#include "windows/controls.h"

int main(int argc, char** argv) {
    QApplication::setApplicationName(windows::qtext(presentation::kProduct));
    QApplication::setApplicationVersion(windows::qtext(presentation::kVersion));
    QApplication::setOrganizationName(windows::qtext(presentation::kVendor));
    // Options first: --help and --version need no display and leave the directory alone.
    const app::Launch launch = app::readcommandline(argc, argv);
    if (!launch.run) return launch.status;
    app::DisplayChoice display = app::choosedisplay(argc, argv);
    if (!display.problem.empty()) {
        app::logline(display.problem);
        return 1;
    }

    // On X11, Qt sends the window's pixels through shared memory, and before painting over an
    // area it sent that way it waits for the X server to have read it: a round trip, and a
    // wake-up, on every tick. The window is 158 x 149 pixels and a tick repaints a few dots, so
    // sending them in the request itself costs less. (Read when the application starts.)
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    display.held.release();  // the application's own connection is open now
    QGuiApplication::setDesktopFileName(windows::qtext(presentation::kCommand));
    app::loadresources();
    QApplication::setWindowIcon(QIcon(app::pngpixmap(QStringLiteral(":/virtual-tuvik.png"))));
    // The program ends when X has closed the windows, not when some window is the last.
    application.setQuitOnLastWindowClosed(false);

    // The menu's launcher could not prepare the pet's folder: say why, and start nothing.
    if (const QString why = app::launcherror(); !why.isEmpty()) return app::showlauncherror(why);

    app::Form1 form;
    QObject::connect(
        &form, &app::Form1::exited, &application,
        [&form] { QCoreApplication::exit(form.exitstatus()); }, Qt::QueuedConnection);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &form,
                     &app::Form1::sessionending, Qt::DirectConnection);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &form,
                     &app::Form1::savebeforequit);
    // A request from the system to end (shutdown, kill) saves the pet as X does and quits.
    app::QuitSignals quitsignals;
    QObject::connect(&quitsignals, &app::QuitSignals::quitrequested, &form,
                     &app::Form1::quitsignal);
    // The display going away ends the program from inside Qt: save the pet first.
    const app::DisplayLost displaylost([&form] { form.savebeforequit(); });
    // Another toy that looks after the pet of this folder has been told and brought forward.
    if (form.start() == presentation::Controller::Start::FolderTaken) return form.exitstatus();
    return application.exec();
}
