/*
 * Reads the launcher's failure reason from the environment, trimmed, and shows it below the fixed
 * cannot-start text.
 */
#include "app/launcherror.h"

#include <QMessageBox>

#include "app/boxes.h"
#include "presentation/strings.h"
#include "windows/controls.h"

namespace app {

QString launcherror() {
    return qEnvironmentVariable("TUVIK_LAUNCH_ERROR").trimmed();
}

int showlauncherror(const QString& reason) {
    QMessageBox box;
    setupbox(box, presentation::Box::CannotStart,
             windows::qtext(presentation::kCannotStart) + QStringLiteral("\n\n") + reason);
    box.setObjectName(QStringLiteral("launcherrorbox"));
    box.exec();
    // Always 1, whatever button closes the box.
    return 1;
}

}  // namespace app
