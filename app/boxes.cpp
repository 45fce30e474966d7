/*
 * Turns an entry of the shared box table into settings on a QMessageBox, with the caller's text.
 * The entry is looked up by boxlook() and mapped onto Qt's icon, button and modality values.
 * answeredyes reads the outcome once the box has closed.
 */
#include "app/boxes.h"

#include <QMessageBox>

#include "windows/controls.h"

namespace app {

namespace {

using namespace presentation;

// BoxIcon::None falls out of the switch to NoIcon, as does any value the switch does not name.
QMessageBox::Icon qicon(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::None:
            break;
        case BoxIcon::Information:
            return QMessageBox::Information;
        case BoxIcon::Warning:
            return QMessageBox::Warning;
        case BoxIcon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Ok, and any value not listed, maps to QMessageBox::Ok; Yes and No map to their own buttons.
QMessageBox::StandardButton qbutton(BoxButton button) {
    switch (button) {
        case BoxButton::Ok:
            break;
        case BoxButton::Yes:
            return QMessageBox::Yes;
        case BoxButton::No:
            return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

}  // namespace

void setupbox(QMessageBox& box, Box which, const QString& text) {
    const BoxLook& look = boxlook(which);
    box.setWindowTitle(windows::qtext(look.title));
    box.setText(text);
    box.setIcon(qicon(look.icon));
    // Any entry that is not YesNo gets a single Ok button.
    box.setStandardButtons(look.buttons == BoxButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                             : QMessageBox::Ok);
    box.setDefaultButton(qbutton(look.defaultbutton));
    // Shown with show() or exec(), never open(), which would make every box window-modal.
    box.setWindowModality(look.modality == Modality::Window ? Qt::WindowModal
                                                            : Qt::ApplicationModal);
}

// Compares the clicked button with the box's own Yes button, so a click on No gives false.
bool answeredyes(const QMessageBox& box) {
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

}  // namespace app
