// The statistics window: the pet's age, food, life, behaviour and mood in words, and the
// button that keeps the toy above other windows. Destroyed when closed.
#pragma once

#include <QWidget>
#include <array>

#include "pet/record.h"
#include "presentation/layout.h"

namespace windows {

class Form2 : public QWidget {
    Q_OBJECT

  public:
    // Creation computes the texts once; the window starts hidden. It reads the record and
    // never writes it.
    explicit Form2(const pet::PetRecord& record, QWidget* parent = nullptr);

    // The statistics refresh: recomputes the five texts. Visibility, position and focus stay.
    void loadform2();
    // The on-top button's caption after the main window has made its change.
    void setontopcaption(const QString& caption);

  signals:
    // The on-top button was clicked; the main window decides and sets the caption.
    void command1clicked();
    // The window is closing and will be destroyed.
    void closing();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // The on-top button's checked state follows isontop.
    void showontop();

    const pet::PetRecord& m_record;
    std::array<QWidget*, presentation::kForm2Controls> m_controls{};  // as in kForm2
};

}  // namespace windows
