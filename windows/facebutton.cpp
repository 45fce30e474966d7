#include "windows/facebutton.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace windows {

namespace {

constexpr int kBevel = 1;
constexpr int kMargin = 2;  // between the bevel and the caption
constexpr int kIconSpacing = 1;

}  // namespace

FaceButton::FaceButton(const QColor& face, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), m_face(face) {}

int FaceButton::captionwidth(int buttonwidth) {
    return buttonwidth - 2 * (kBevel + kMargin);
}

void FaceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = isDown() || isChecked();
    painter.fillRect(rect(), m_face);

    QPalette bevel;
    bevel.setColor(QPalette::Light, m_face.lighter(160));
    bevel.setColor(QPalette::Dark, m_face.darker(250));
    qDrawShadePanel(&painter, rect(), bevel, down, kBevel);

    // Icon and caption side by side, centred, nudged by a pixel while the button is held down.
    // Where both do not fit side by side, the caption is written over the centred icon.
    QRect inside = rect().adjusted(kBevel, kBevel, -kBevel, -kBevel);
    if (down) inside.translate(1, 1);
    painter.setClipRect(inside);
    const bool hasicon = !icon().isNull();
    const int iconwidth = hasicon ? iconSize().width() : 0;
    const int textwidth =
        text().isEmpty() ? 0 : fontMetrics().boundingRect(inside, Qt::AlignCenter, text()).width();
    const int gap = (hasicon && textwidth) ? kIconSpacing : 0;
    const bool sidebyside = iconwidth + gap + textwidth <= inside.width();
    int left = inside.left() +
               (inside.width() - (sidebyside ? iconwidth + gap + textwidth : iconwidth)) / 2;
    if (hasicon) {
        const QSize size = iconSize();
        icon().paint(
            &painter,
            QRect(QPoint(left, inside.top() + (inside.height() - size.height()) / 2), size));
    }
    if (textwidth) {
        QRect textrect = inside;
        if (hasicon && sidebyside)
            textrect = QRect(left + iconwidth + gap, inside.top(), textwidth, inside.height());
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(textrect, Qt::AlignCenter, text());
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        focus.backgroundColor = m_face;
        painter.setClipping(false);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace windows
