// A push button with a flat face of its own colour and a one-pixel bevel, the same on every
// platform and style. Its caption may hold several lines; each is centred.
#pragma once

#include <QColor>
#include <QPushButton>

class QPainter;

namespace windows {

class FaceButton : public QPushButton {
    Q_OBJECT

  public:
    FaceButton(const QColor& face, const QString& caption, QWidget* parent = nullptr);

    QColor face() const { return m_face; }
    // Room for the caption inside the bevel and its margin, in pixels.
    static int captionwidth(int buttonwidth);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The face and its bevel, raised or held down.
    void paintface(QPainter& painter, bool down);

  private:
    QColor m_face;
};

}  // namespace windows
