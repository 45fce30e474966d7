/*
 * Turns the presentation tables' texts, rectangles, colours and frame kinds into Qt values. It
 * also builds labels and buttons from table entries, each placed in its fixed rectangle. setfonts
 * walks a widget array in the table's order, and setfocusorder picks widgets from that array by
 * index.
 */
#include "windows/controls.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "windows/captionwrap.h"
#include "windows/facebutton.h"
#include "windows/look.h"

namespace windows {

QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect qrect(const presentation::Rect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

QColor qcolour(const presentation::Colour& c) {
    return QColor(c.red, c.green, c.blue);
}

Qt::WindowFlags windowflags(presentation::Frame frame) {
    switch (frame) {
        case presentation::Frame::Tool:
            return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint;
        case presentation::Frame::Resizable:
            return Qt::Window;
        case presentation::Frame::Fixed:
            return Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    // Reached only for a value outside the enumeration.
    return Qt::Window;
}

QFont controlfont(const presentation::Control& control) {
    return defaultfont(control.points, control.bold);
}

QLabel* makelabel(QWidget* parent, const presentation::Control& control) {
    auto* l = new QLabel(qtext(control.text), parent);
    l->setObjectName(qtext(control.name));
    l->setGeometry(qrect(control.place));
    if (control.align == presentation::Align::Centre) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Only centred labels wrap their text within the rectangle's width.
        l->setWordWrap(true);
    } else {
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return l;
}

QPushButton* makebutton(QWidget* parent, const presentation::Control& control) {
    const QString caption = qtext(control.text);
    QPushButton* b = nullptr;
    if (control.kind == presentation::ControlKind::CareButton) {
        auto* face = new FaceButton(qcolour(presentation::kOrange), QString(), parent);
        // The font is set before wrapping, because the metrics that measure the caption come from
        // it.
        face->setFont(controlfont(control));
        face->setText(wrapcaption(caption, face->fontMetrics(),
                                  FaceButton::captionwidth(control.place.width)));
        // The accessible name keeps the caption whole, without the inserted line breaks.
        face->setAccessibleName(caption);
        b = face;
    } else {
        b = new QPushButton(caption, parent);
    }
    b->setObjectName(qtext(control.name));
    b->setGeometry(qrect(control.place));
    return b;
}

void setfonts(QWidget* const* widgets, std::span<const presentation::Control> table) {
    // widgets must hold at least as many entries as the table, in the table's order.
    for (std::size_t i = 0; i < table.size(); ++i) widgets[i]->setFont(controlfont(table[i]));
}

void pressfocusedonreturn(QWidget& window) {
    // Return is the main keyboard's key and Enter the keypad's; each gets its own shortcut, owned
    // by the window.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        QObject::connect(shortcut, &QShortcut::activated, &window, [&window] {
            // A focus on anything but a button does nothing.
            if (auto* button = qobject_cast<QAbstractButton*>(window.focusWidget()))
                button->click();
        });
    }
}

void setfocusorder(QWidget* const* widgets, std::span<const std::size_t> order) {
    // Chains consecutive entries: order {2, 0, 5} tabs from 2 to 0 to 5 and gives widget 2 the
    // focus; an empty order does nothing.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(widgets[order[i]], widgets[order[i + 1]]);
    if (!order.empty()) widgets[order.front()]->setFocus();
}

}  // namespace windows
