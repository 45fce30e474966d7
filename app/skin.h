// The toy's skin: four picture panels around the dot screen and the four keys on them.
#pragma once

class QLabel;
class QPushButton;
class QWidget;

namespace app {

struct Skin {
    QLabel* Picture1 = nullptr;       // left column
    QLabel* Picture2 = nullptr;       // right column, holds X
    QLabel* Picture3 = nullptr;       // top middle
    QLabel* Picture4 = nullptr;       // bottom middle, holds R, L and i
    QPushButton* rightkey = nullptr;  // R
    QPushButton* leftkey = nullptr;   // L
    QPushButton* Command1 = nullptr;  // i
    QPushButton* Command2 = nullptr;  // X
};

// Makes the panels and keys as children of the main window, at their places. The images come
// from the program's resources (call loadresources first).
Skin buildskin(QWidget& form);

// Registers the embedded images and sound.
void loadresources();

}  // namespace app
