#include "app/keybutton.h"

#include <QPainter>
#include <QTransform>

#include "presentation/keyletters.h"
#include "presentation/look.h"
#include "windows/controls.h"

namespace app {

using presentation::kBevelWidth;
using windows::qcolour;

KeyButton::KeyButton(const presentation::KeyControl& key, QWidget* parent)
    : windows::FaceButton(qcolour(presentation::kKeyFace), windows::qtext(key.caption), parent),
      m_key(key) {}

void KeyButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = isDown();
    paintface(painter, down);
    painter.setClipRect(rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth));

    // The faces' places are in the client area; this key's own top-left lies at `at` there.
    const presentation::KeyFace face = presentation::keyface(m_key, down);
    const QPoint at = mapTo(window(), QPoint(0, 0));
    if (!icon().isNull() && face.picture.width) {
        icon().paint(&painter, QRect(face.picture.left - at.x(), face.picture.top - at.y(),
                                     face.picture.width, face.picture.height));
    }

    // The letter on whole device pixels of the window: the painter's scaling is taken back, and
    // the key's own offset (a fraction of a device pixel at some scales) with it.
    const double s = devicePixelRatioF();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setWorldTransform(QTransform::fromScale(1 / s, 1 / s));
    const QColor ink = qcolour(presentation::kTextColour);
    for (const presentation::Rect& r : presentation::letterink(m_key, down, s))
        painter.fillRect(QRectF(r.left - at.x() * s, r.top - at.y() * s, r.width, r.height), ink);
}

}  // namespace app
