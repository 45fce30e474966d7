// Qt message boxes made from the shared table of boxes (presentation/boxes.h).
#pragma once

#include <QString>

#include "presentation/boxes.h"

class QMessageBox;

namespace app {

// Gives the box the table's title, icon, buttons, default button and modality, and the text.
void setupbox(QMessageBox& box, presentation::Box which, const QString& text);

// Whether the box was answered Yes.
bool answeredyes(const QMessageBox& box);

}  // namespace app
