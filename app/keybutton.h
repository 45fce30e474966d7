// One of the toy's four keys: a face button whose caption is drawn from its letter's picture
// (presentation/keyletters.h) in device pixels, so that the main window draws no text. The
// caption stays the button's text, for assistive technology and tests.
#pragma once

#include "presentation/layout.h"
#include "windows/facebutton.h"

namespace app {

class KeyButton : public windows::FaceButton {
    Q_OBJECT

  public:
    KeyButton(const presentation::KeyControl& key, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const presentation::KeyControl& m_key;
};

}  // namespace app
