// A menu start that cannot start: the menu's launcher could not prepare the pet's folder and
// hands its reason over in TUVIK_LAUNCH_ERROR (the menu throws standard error away). The
// program then shows the reason in a box and ends, touching no file.
#pragma once

#include <QString>

namespace app {

// The reason the launcher gave, or an empty text for an ordinary start.
QString launcherror();
// Shows the reason in a box and waits until it is closed; the program's exit status.
int showlauncherror(const QString& reason);

}  // namespace app
