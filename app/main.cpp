// Virtual Tuvik: a virtual pet on the desktop.
#include <QApplication>
#include <QIcon>

#include "app/form1.h"
#include "app/quitsignals.h"

int main(int argc, char** argv) {
    // On X11, Qt sends the window's pixels through shared memory, and before painting over an
    // area it sent that way it waits for the X server to have read it: a round trip, and a
    // wake-up, on every tick. The window is 158 x 149 pixels and a tick repaints a few dots, so
    // sending them in the request itself costs less. (Read when the application starts.)
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Virtual Tuvik"));
    QApplication::setOrganizationName(QStringLiteral("Tuvik Works"));
    QGuiApplication::setDesktopFileName(QStringLiteral("virtual-tuvik"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/virtual-tuvik.png")));
    // The program ends when X has closed the windows, not when some window is the last.
    application.setQuitOnLastWindowClosed(false);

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
    form.show();
    return application.exec();
}
