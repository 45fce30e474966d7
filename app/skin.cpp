#include "app/skin.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "app/keybutton.h"
#include "windows/controls.h"

// The resource initialiser is declared in the global namespace.
static void initresources() {
    Q_INIT_RESOURCE(tuvik);
}

namespace app {

namespace {

using presentation::Image;
using windows::qrect;
using windows::qtext;

QString resource(Image image) {
    switch (image) {
        case Image::Picture1:
            return QStringLiteral(":/picture1.png");
        case Image::Picture2:
            return QStringLiteral(":/picture2.png");
        case Image::Picture3:
            return QStringLiteral(":/picture3.png");
        case Image::Picture4:
            return QStringLiteral(":/picture4.png");
        case Image::IKey:
            return QStringLiteral(":/ikey.png");
    }
    return {};
}

// A borderless panel showing its image unscaled from the top-left corner, clipped to the
// panel; where the image does not reach, the button-face colour shows.
QLabel* panel(QWidget& form, const presentation::Panel& table) {
    auto* p = new QLabel(&form);
    p->setObjectName(qtext(table.name));
    p->setGeometry(qrect(table.place));
    p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    p->setBackgroundRole(QPalette::Button);
    p->setAutoFillBackground(true);
    p->setPixmap(pngpixmap(resource(table.image)));
    return p;
}

QPushButton* key(QWidget& panel, const presentation::KeyControl& table) {
    auto* k = new KeyButton(table, &panel);
    k->setObjectName(qtext(table.name));
    k->setGeometry(qrect(table.place));
    k->setAccessibleName(qtext(table.purpose));
    // The letters R, L, I and X reach the keys from the keyboard; focus would only hide the face.
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

}  // namespace

void loadresources() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    initresources();
}

QPixmap pngpixmap(const QString& resource) {
    QImageReader reader(resource, "PNG");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

Skin buildskin(QWidget& form) {
    Skin s;
    for (std::size_t i = 0; i < presentation::kPanels.size(); ++i)
        s.panels[i] = panel(form, presentation::kPanels[i]);
    for (const presentation::KeyControl& table : presentation::kKeys) {
        QPushButton* k = key(*s.panels[table.panel], table);
        if (table.key == presentation::Key::Reset) {
            k->setIcon(pngpixmap(resource(Image::IKey)));
            k->setIconSize(QSize(presentation::kIKeyPicture, presentation::kIKeyPicture));
        }
        s.keys[static_cast<std::size_t>(table.key)] = k;
    }
    return s;
}

}  // namespace app
