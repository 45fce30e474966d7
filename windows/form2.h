// The statistics window: the pet's age, food, life, behaviour and mood in words, and the
// button that keeps the toy above other windows. Destroyed when closed.
#pragma once

#include <QWidget>
#include <array>

#include "presentation/layout.h"
#include "presentation/statisticssource.h"

namespace windows {

class Form2 : public QWidget {
    Q_OBJECT

  public:
    // Creation asks for the texts once; the window starts hidden. It asks the source for its
    // texts and the on-top state whenever it shows them, and keeps nothing of the pet.
    explicit Form2(const presentation::StatisticsSource& source, QWidget* parent = nullptr);

    // The statistics refresh: asks for the five texts anew. Visibility, position and focus stay.
    void loadform2();
    // The on-top button's caption after the main window has made its change.
    void setontopcaption(const QString& caption);

  signals:
    // The on-top button was clicked; the main window decides and sets the caption.
    void command1clicked();
    // The window is closing and will be destroyed.
    void closing();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The on-top button's checked state follows the source's.
    void showontop();

    const presentation::StatisticsSource& m_source;
    std::array<QWidget*, presentation::kForm2Controls> m_controls{};  // as in kForm2
    bool m_fonts = false;  // whether the controls have their fonts (from the first showing)
};

}  // namespace windows
