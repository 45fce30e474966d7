#include "windows/facebutton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "presentation/look.h"
#include "windows/controls.h"

namespace windows {

namespace {

using presentation::kBevelWidth;

// The bevel: top and left edges in one colour, then bottom and right in the other, which so
// take the two corners they share with the first.
void bevel(QPainter& painter, const QRect& r, const QColor& topleft, const QColor& bottomright) {
    const int w = kBevelWidth;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), topleft);
    painter.fillRect(QRect(r.left(), r.top(), w, r.height()), topleft);
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), bottomright);
    painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), bottomright);
}

// The dotted focus frame: every other pixel of its ring, from its top-left corner.
void focusframe(QPainter& painter, const QRect& frame) {
    const QColor colour = qcolour(presentation::kFocusColour);
    presentation::focusframe(frame.width(), frame.height(), [&](int x, int y) {
        painter.fillRect(QRect(frame.left() + x, frame.top() + y, 1, 1), colour);
    });
}

// The caption's lines centred in the rectangle on whole pixels: each offset is (room - size) / 2
// in integers, as the Windows program's text drawing places them.
void drawcaption(QPainter& painter, const QRect& r, const QString& caption) {
    const QFontMetrics metrics = painter.fontMetrics();
    const QStringList lines = caption.split(QLatin1Char('\n'));
    const int height = metrics.height() * static_cast<int>(lines.size());
    int top = r.top() + (r.height() - height) / 2;
    for (const QString& line : lines) {
        const int left = r.left() + (r.width() - metrics.horizontalAdvance(line)) / 2;
        painter.drawText(QPoint(left, top + metrics.ascent()), line);
        top += metrics.height();
    }
}

}  // namespace

FaceButton::FaceButton(const QColor& face, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), m_face(face) {}

int FaceButton::captionwidth(int buttonwidth) {
    return buttonwidth - 2 * presentation::kCaptionInset;
}

void FaceButton::paintface(QPainter& painter, bool down) {
    painter.fillRect(rect(), m_face);
    const presentation::Colour face{static_cast<std::uint8_t>(m_face.red()),
                                    static_cast<std::uint8_t>(m_face.green()),
                                    static_cast<std::uint8_t>(m_face.blue())};
    const QColor light = qcolour(presentation::bevellight(face));
    const QColor dark = qcolour(presentation::beveldark(face));
    bevel(painter, rect(), down ? dark : light, down ? light : dark);
}

void FaceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = isDown() || isChecked();
    paintface(painter, down);

    // The caption centred, nudged by a pixel while the button is held down; its lines are
    // wrapped to fit inside its margin (captionwidth). (The toy's keys, the only buttons with a
    // picture, draw their faces themselves: app/keybutton.h.)
    QRect inside = rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth);
    painter.setClipRect(inside);
    if (down) inside.translate(1, 1);
    if (!text().isEmpty()) {
        painter.setPen(qcolour(presentation::kTextColour));
        drawcaption(painter, inside, text());
    }

    if (hasFocus()) {
        painter.setClipping(false);
        const int inset = presentation::kFocusInset;
        focusframe(painter, rect().adjusted(inset, inset, -inset, -inset));
    }
}

}  // namespace windows
