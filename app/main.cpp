// Virtual Tuvik: a virtual pet on the desktop.
#include <QApplication>

#include "app/form1.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Virtual Tuvik"));
    QApplication::setOrganizationName(QStringLiteral("Tuvik Works"));
    // The program ends when X has closed the windows, not when some window is the last.
    application.setQuitOnLastWindowClosed(false);

    app::Form1 form;
    QObject::connect(&form, &app::Form1::exited, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &form,
                     &app::Form1::sessionending, Qt::DirectConnection);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &form,
                     &app::Form1::savebeforequit);
    form.show();
    return application.exec();
}
