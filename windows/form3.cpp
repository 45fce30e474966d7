/*
 * Builds the options window from the kForm3 table: one button per entry, fonts from the table, and
 * tab focus in the order focusorder computes from it at compile time. The feed, spank and pet
 * buttons only re-emit their clicks as signals, leaving the action to the receiver. Cancel, and
 * Esc through it, close the window; closeEvent accepts and emits closing before Qt deletes the
 * window.
 */
#include "windows/form3.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

#include "windows/controls.h"
#include "windows/look.h"

namespace windows {

using namespace presentation;

Form3::Form3(QWidget* parent) : QWidget(parent, windowflags(kOptionsFrame)) {
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qtext(kOptionsTitle));
    setFont(defaultfont());
    setbackground(*this, qcolour(kOrange));
    setFixedSize(kOptionsClient.width, kOptionsClient.height);

    // Typed copies of the same pointers, so the connects below need no casts, while m_controls
    // holds them as plain widgets for the helpers.
    std::array<QPushButton*, kForm3Controls> buttons{};
    for (std::size_t i = 0; i < kForm3.size(); ++i)
        m_controls[i] = buttons[i] = makebutton(this, kForm3[i]);
    setfonts(m_controls.data(), kForm3);
    constexpr auto order = focusorder(kForm3);
    setfocusorder(m_controls.data(), order);

    connect(buttons[kbnFeed], &QPushButton::clicked, this, &Form3::feedclicked);
    connect(buttons[kbnspank], &QPushButton::clicked, this, &Form3::spankclicked);
    connect(buttons[kbnPet], &QPushButton::clicked, this, &Form3::petclicked);
    connect(buttons[kCancelButton], &QPushButton::clicked, this, &QWidget::close);
    // Command1 is the cancel button: Esc clicks it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, buttons[kCancelButton], &QPushButton::click);
    pressfocusedonreturn(*this);
}

void Form3::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closing();
}

}  // namespace windows
