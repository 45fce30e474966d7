#include "windows/form3.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

#include "windows/captionwrap.h"
#include "windows/facebutton.h"
#include "windows/look.h"

namespace windows {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QRect& place) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    return b;
}

// An orange care button whose caption is wrapped onto centred lines when it is too wide.
QPushButton* carebutton(QWidget* parent, const char* name, const QRect& place,
                        const QString& caption) {
    auto* b = new FaceButton(orange(), QString(), parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    b->setText(wrapcaption(caption, b->fontMetrics(), FaceButton::captionwidth(place.width())));
    b->setAccessibleName(caption);
    return b;
}

}  // namespace

Form3::Form3(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("tuvik options!"));
    setFont(defaultfont());
    setbackground(*this, orange());
    setFixedSize(237, 101);

    m_bnFeed = carebutton(this, "bnFeed", {16, 16, 57, 41}, QStringLiteral("feed tuvik"));
    m_bnspank = carebutton(this, "bnspank", {80, 16, 73, 41}, QStringLiteral("Spank that tuvik!"));
    m_bnPet = carebutton(this, "bnPet", {160, 16, 65, 41}, QStringLiteral("Pet the tuvik"));
    m_Command1 = button(this, "Command1", {152, 72, 73, 25});
    m_Command1->setText(QStringLiteral("Cancel"));

    setTabOrder(m_bnFeed, m_Command1);
    setTabOrder(m_Command1, m_bnspank);
    setTabOrder(m_bnspank, m_bnPet);
    m_bnFeed->setFocus();

    connect(m_bnFeed, &QPushButton::clicked, this, &Form3::feedclicked);
    connect(m_bnspank, &QPushButton::clicked, this, &Form3::spankclicked);
    connect(m_bnPet, &QPushButton::clicked, this, &Form3::petclicked);
    connect(m_Command1, &QPushButton::clicked, this, &QWidget::close);
    // Command1 is the cancel button: Esc clicks it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, m_Command1, &QPushButton::click);
}

void Form3::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closing();
}

}  // namespace windows
