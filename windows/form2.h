// The statistics window: the pet's age, food, life, behaviour and mood in words, and the
// button that keeps the toy above other windows. Destroyed when closed.
#pragma once

#include <QWidget>

#include "pet/record.h"

class QLabel;
class QPushButton;

namespace windows {

class Form2 : public QWidget {
    Q_OBJECT

  public:
    // Creation computes the texts once; the window starts hidden.
    explicit Form2(pet::PetRecord& record, QWidget* parent = nullptr);

    // The statistics refresh: recomputes the five texts. Visibility, position and focus stay.
    void loadform2();

  signals:
    // The on-top toggle asks the main window to keep itself on top, or to stop doing so.
    void ontop();
    void notontop();
    // The window is closing and will be destroyed.
    void closing();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void command1clicked();

    pet::PetRecord& m_record;
    QLabel* m_Label1 = nullptr;
    QLabel* m_Label3 = nullptr;
    QLabel* m_lAge = nullptr;
    QLabel* m_lbehaviour = nullptr;
    QLabel* m_lFood = nullptr;
    QLabel* m_lhappy = nullptr;
    QPushButton* m_Command1 = nullptr;
    QLabel* m_lDead = nullptr;
    QLabel* m_Label4 = nullptr;
    QPushButton* m_Close = nullptr;
    QLabel* m_Label2 = nullptr;
};

}  // namespace windows
