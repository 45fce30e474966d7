#include "app/skin.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "windows/facebutton.h"

// The resource initialiser is declared in the global namespace.
static void initresources() {
    Q_INIT_RESOURCE(tuvik);
}

namespace app {

namespace {

const QColor kKeyFace(192, 64, 0);

// A borderless panel showing its image unscaled from the top-left corner, clipped to the
// panel; where the image does not reach, the button-face colour shows.
QLabel* panel(QWidget& form, const char* name, const QRect& place, const QString& image) {
    auto* p = new QLabel(&form);
    p->setObjectName(QLatin1String(name));
    p->setGeometry(place);
    p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    p->setBackgroundRole(QPalette::Button);
    p->setAutoFillBackground(true);
    p->setPixmap(QPixmap(image));
    return p;
}

QPushButton* key(QWidget& panel, const char* name, const QRect& place, const QString& caption,
                 const QString& purpose) {
    auto* k = new windows::FaceButton(kKeyFace, caption, &panel);
    k->setObjectName(QLatin1String(name));
    k->setGeometry(place);
    k->setAccessibleName(purpose);
    // The letters R, L, I and X reach the keys from the keyboard; focus would only hide the face.
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

}  // namespace

void loadresources() {
    initresources();
}

Skin buildskin(QWidget& form) {
    Skin s;
    // Later panels lie above earlier ones where they share the pixel column x = 48.
    s.Picture1 = panel(form, "Picture1", {0, 0, 49, 153}, QStringLiteral(":/picture1.png"));
    s.Picture3 = panel(form, "Picture3", {48, 0, 60, 39}, QStringLiteral(":/picture3.png"));
    s.Picture4 = panel(form, "Picture4", {48, 95, 60, 57}, QStringLiteral(":/picture4.png"));
    s.Picture2 = panel(form, "Picture2", {108, -1, 58, 153}, QStringLiteral(":/picture2.png"));

    s.rightkey = key(*s.Picture4, "rightkey", {34, 16, 15, 16}, QStringLiteral("R"),
                     QStringLiteral("R: clean up, cure, or open the options"));
    s.leftkey = key(*s.Picture4, "leftkey", {12, 16, 16, 16}, QStringLiteral("L"),
                    QStringLiteral("L: show the statistics"));
    s.Command1 = key(*s.Picture4, "Command1", {1, 38, 13, 13}, QStringLiteral("i"),
                     QStringLiteral("i: start a new tuvik"));
    s.Command1->setIcon(QPixmap(QStringLiteral(":/ikey.png")));
    s.Command1->setIconSize(QSize(10, 10));
    s.Command2 = key(*s.Picture2, "Command2", {33, 1, 15, 19}, QStringLiteral("X"),
                     QStringLiteral("X: save and quit"));
    return s;
}

}  // namespace app
