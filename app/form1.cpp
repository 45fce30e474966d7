#include "app/form1.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSessionManager>
#include <QShortcut>
#include <QTimer>
#include <cstdio>

#include "app/dotpainter.h"
#include "app/module1.h"

namespace app {

namespace {

const QString kCaption = QStringLiteral("Virtual Tuvik!");

QMessageBox* questionbox(QWidget* parent, const QString& title, const QString& text,
                         QMessageBox::Icon icon, QMessageBox::StandardButton defaultbutton) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(defaultbutton);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

// Shows a window, or raises it when it is already showing.
void bringforward(QWidget& window) {
    if (window.isVisible()) {
        window.raise();
    } else {
        window.show();
    }
    window.activateWindow();
}

bool answeredyes(const QMessageBox* box) {
    return box->clickedButton() == box->button(QMessageBox::Yes);
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_tuvik(*this, m_random) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setGeometry(34, 301, 158, 149);
    setFixedSize(158, 149);

    loadresources();
    m_skin = buildskin(*this);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &Form1::timertick);
    m_sound = new SoundCue(this);

    connect(m_skin.rightkey, &QPushButton::clicked, this, [this] {
        m_tuvik.rightkeypressed();
        refreshdots();
    });
    connect(m_skin.leftkey, &QPushButton::clicked, this, &Form1::showstatistics);
    connect(m_skin.Command1, &QPushButton::clicked, this, &Form1::askreset);
    connect(m_skin.Command2, &QPushButton::clicked, this, &Form1::requestexit);

    // The letters click their keys.
    const std::pair<Qt::Key, QPushButton*> letters[] = {{Qt::Key_R, m_skin.rightkey},
                                                        {Qt::Key_L, m_skin.leftkey},
                                                        {Qt::Key_I, m_skin.Command1},
                                                        {Qt::Key_X, m_skin.Command2}};
    for (const auto& [letter, key] : letters) {
        auto* shortcut = new QShortcut(QKeySequence(letter), this);
        connect(shortcut, &QShortcut::activated, key, &QPushButton::click);
    }

    m_startstatus = m_tuvik.startup();
    m_tuvik.grid().takechanges();  // the first paint draws every dot
}

Form1::~Form1() {
    delete m_form2;
    delete m_form3;
}

// --- painting -------------------------------------------------------------------------------

void Form1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintdots(painter, m_tuvik.grid(), event->rect());
}

void Form1::refreshdots() {
    const QRegion changed = dotsregion(m_tuvik.grid().takechanges());
    if (!changed.isEmpty()) update(changed);
}

// --- clock and sound ------------------------------------------------------------------------

void Form1::timertick() {
    m_tuvik.clocktick();
    refreshdots();
}

void Form1::startclock() {
    if (!m_timer->isActive()) m_timer->start();
}

void Form1::stopclock() {
    m_timer->stop();
}

void Form1::soundcue() {
    m_sound->play();
}

// --- keeping on top -------------------------------------------------------------------------

void Form1::ontop() {
    settopmost(winId(), -1);
}
void Form1::notontop() {
    settopmost(winId(), 0);
}

// --- statistics and options windows ---------------------------------------------------------

void Form1::createform2() {
    m_form2 = new windows::Form2(m_tuvik.record());
    connect(m_form2, &windows::Form2::ontop, this, &Form1::ontop);
    connect(m_form2, &windows::Form2::notontop, this, &Form1::notontop);
    connect(m_form2, &windows::Form2::closing, this, [this] { m_form2 = nullptr; });
}

void Form1::loadform2() {
    if (!m_form2) createform2();
    m_form2->loadform2();
}

void Form1::showstatistics() {
    if (!m_form2) createform2();
    bringforward(*m_form2);
}

void Form1::showoptions() {
    if (!m_form3) {
        m_form3 = new windows::Form3();
        connect(m_form3, &windows::Form3::feedclicked, this, [this] {
            m_tuvik.feedaction();
            refreshdots();
        });
        connect(m_form3, &windows::Form3::spankclicked, this, [this] {
            m_tuvik.spankaction();
            refreshdots();
        });
        connect(m_form3, &windows::Form3::petclicked, this, [this] {
            m_tuvik.petaction();
            refreshdots();
        });
        connect(m_form3, &windows::Form3::closing, this, [this] { m_form3 = nullptr; });
    }
    bringforward(*m_form3);
}

void Form1::closeoptions() {
    if (m_form3) m_form3->close();
}

// --- reset ----------------------------------------------------------------------------------

void Form1::askreset() {
    if (m_resetbox) return;
    QMessageBox* box = questionbox(this, QStringLiteral("Reset tuvik?"),
                                   QStringLiteral("Do you really want to reset your tuvik?"),
                                   QMessageBox::NoIcon, QMessageBox::Yes);
    box->setObjectName(QStringLiteral("resetbox"));
    connect(box, &QMessageBox::finished, this, [this, box] {
        m_resetbox = nullptr;
        m_tuvik.reset(answeredyes(box));
        refreshdots();
    });
    m_resetbox = box;
    box->open();
}

// --- exit -----------------------------------------------------------------------------------

void Form1::requestexit() {
    if (m_exiting || m_savebox) return;
    const pet::ExitSave out = m_tuvik.exitsave();
    if (out.status.ok()) {
        finishexit();
    } else {
        asktoquitunsaved(out.status);
    }
}

void Form1::asktoquitunsaved(const storage::Status& failure) {
    QMessageBox* box =
        questionbox(this, kCaption,
                    QString::fromStdString(failure.message()) +
                        QStringLiteral("\n\nQuit without saving? Your tuvik will be lost."),
                    QMessageBox::Warning, QMessageBox::No);
    box->setObjectName(QStringLiteral("savefailedbox"));
    connect(box, &QMessageBox::finished, this, [this, box] {
        m_savebox = nullptr;
        if (answeredyes(box)) finishexit();
    });
    m_savebox = box;
    box->open();
}

void Form1::finishexit() {
    m_exiting = true;
    m_timer->stop();
    if (m_resetbox) m_resetbox->reject();  // an open reset question is answered No
    close();
    if (m_form2) m_form2->close();
    closeoptions();
    emit exited();
}

void Form1::closeEvent(QCloseEvent* event) {
    // A close by the window manager, Alt+F4 or the like does what X does; the window goes only
    // once the pet is saved or the user chose to quit without saving.
    if (!m_exiting) requestexit();
    if (m_exiting) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Form1::savebeforequit() {
    if (m_exiting) return;
    m_exiting = true;
    const pet::ExitSave out = m_tuvik.exitsave();
    if (!out.status.ok()) std::fprintf(stderr, "%s\n", out.status.message().c_str());
}

void Form1::sessionending(QSessionManager& manager) {
    if (m_exiting) return;
    const pet::ExitSave out = m_tuvik.exitsave();
    if (out.status.ok()) return;  // saved; the session manager ends the program
    if (!manager.allowsInteraction()) {
        std::fprintf(stderr, "%s\n", out.status.message().c_str());
        return;
    }
    // The session waits for the answer, so this box is modal.
    QMessageBox box(QMessageBox::Warning, kCaption,
                    QString::fromStdString(out.status.message()) +
                        QStringLiteral("\n\nEnd the session without saving? Your tuvik will "
                                       "be lost."),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    box.exec();
    manager.release();
    if (!answeredyes(&box)) manager.cancel();
}

// --- start-up -------------------------------------------------------------------------------

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_startreported && !m_startstatus.ok()) {
        m_startreported = true;
        QTimer::singleShot(0, this, &Form1::reportstartup);
    }
}

void Form1::reportstartup() {
    // A damaged file may still have given a living pet; anything else leaves the toy waiting.
    const QString outcome =
        m_tuvik.clockrunning()
            ? QStringLiteral("\n\nYour tuvik goes on from what could be read.")
            : QStringLiteral("\n\nThe toy starts without a tuvik; press i for a new one.");
    auto* box = new QMessageBox(QMessageBox::Warning, kCaption,
                                QString::fromStdString(m_startstatus.message()) + outcome,
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("startupbox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace app
