// Virtual Tuvik: a virtual pet on the desktop.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/commandline.h"
#include "app/form1.h"
#include "app/quitsignals.h"

int main(int argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("Virtual Tuvik"));
    QApplication::setApplicationVersion(QStringLiteral(TUVIK_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Tuvik Works"));
    // Options first: --help and --version need no display and leave the directory alone.
    const app::Launch launch = app::readcommandline(argc, argv);
    if (!launch.run) return launch.status;
    if (const std::string problem = app::choosedisplay(argc, argv); !problem.empty()) {
        std::fprintf(stderr, "virtual-tuvik: %s\n", problem.c_str());
        return 1;
    }

    QApplication application(argc, argv);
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
