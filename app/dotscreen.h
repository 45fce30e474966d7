// The dot screen as a screen reader sees it: an invisible widget over the opening between the
// skin's panels, named with what the screen shows in words. Painting stays with the main
// window; this widget draws nothing and lets the mouse through.
#pragma once

#include <QWidget>

namespace app {

class DotScreen : public QWidget {
    Q_OBJECT

  public:
    explicit DotScreen(QWidget* parent);

    // Names the screen; a new name is announced to assistive technology.
    void setwords(const QString& words);
};

// Gives the program's top-level windows the role of frames and the dot screen that of a
// picture. Installed once; later calls do nothing.
void installaccessibility();

}  // namespace app
