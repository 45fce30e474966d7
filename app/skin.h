// The toy's skin: four picture panels around the dot screen and the four keys on them.
#pragma once

#include <QString>
#include <array>

#include "presentation/layout.h"

class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

namespace app {

struct Skin {
    std::array<QLabel*, presentation::kPanels.size()> panels{};   // as in kPanels
    std::array<QPushButton*, presentation::kKeys.size()> keys{};  // indexed by Key
};

// Makes the panels and keys as children of the main window, at their places. The images come
// from the program's resources (call loadresources first).
Skin buildskin(QWidget& form);

// Registers the embedded images and sound; once, however often it is called.
void loadresources();

// One of the program's PNG images, read by Qt's own PNG reader alone: asking the image format
// plug-ins whether they know a file would load every one of them.
QPixmap pngpixmap(const QString& resource);

}  // namespace app
