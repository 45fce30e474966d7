#include "app/launcherror.h"

#include <QMessageBox>

#include "presentation/layout.h"
#include "presentation/strings.h"
#include "windows/controls.h"

namespace app {

QString launcherror() {
    return qEnvironmentVariable("TUVIK_LAUNCH_ERROR").trimmed();
}

int showlauncherror(const QString& reason) {
    using windows::qtext;
    QMessageBox box(QMessageBox::Critical, qtext(presentation::kMainCaption),
                    qtext(presentation::kCannotStart) + QStringLiteral("\n\n") + reason,
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("launcherrorbox"));
    box.exec();
    return 1;
}

}  // namespace app
