// The options window: feed, spank and pet the tuvik, or cancel. At most one exists; it is
// destroyed when closed.
#pragma once

#include <QWidget>
#include <array>

#include "presentation/layout.h"

class QPushButton;

namespace windows {

class Form3 : public QWidget {
    Q_OBJECT

  public:
    explicit Form3(QWidget* parent = nullptr);

  signals:
    // A care button was clicked; the main window runs the action. Feeding closes the window
    // through the action itself.
    void feedclicked();
    void spankclicked();
    void petclicked();
    // The window is closing and will be destroyed.
    void closing();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::array<QWidget*, presentation::kForm3Controls> m_controls{};  // as in kForm3
};

}  // namespace windows
