#include "app/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSessionManager>
#include <QShortcut>
#include <QTimer>

#include "app/beacon.h"
#include "app/boxes.h"
#include "app/dotpainter.h"
#include "app/dotscreen.h"
#include "app/framehints.h"
#include "app/keepontop.h"
#include "app/logline.h"
#include "presentation/layout.h"
#include "presentation/strings.h"
#include "presentation/tickperiod.h"
#include "windows/controls.h"

namespace app {

namespace {

using presentation::Companion;
using presentation::Question;
using windows::qtext;

// Shows a window, or raises it when it is already showing.
void raisewindow(QWidget& window) {
    if (window.isVisible()) {
        window.raise();
    } else {
        window.show();
    }
    window.activateWindow();
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, windows::windowflags(presentation::kMainFrame)),
      m_controller(*this, m_random) {
    using presentation::kMainClient;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(qtext(presentation::kMainCaption));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setGeometry(kMainClient.left, kMainClient.top, kMainClient.width, kMainClient.height);
    setFixedSize(kMainClient.width, kMainClient.height);
    keepframehints(*this);

    loadresources();
    installaccessibility();
    m_skin = buildskin(*this);
    m_screen = new DotScreen(this);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setInterval(presentation::tickperiod());
    connect(m_timer, &QTimer::timeout, this, &Form1::timertick);
    m_sound = new SoundCue(this);

    for (const presentation::KeyControl& key : presentation::kKeys) {
        QPushButton* button = m_skin.keys[static_cast<std::size_t>(key.key)];
        connect(button, &QPushButton::clicked, this,
                [this, which = key.key] { m_controller.press(which); });
        // The letter clicks the key, so the click shows as it would with the mouse.
        auto* shortcut = new QShortcut(QKeySequence(QChar::fromLatin1(key.letter)), this);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
    QCoreApplication::instance()->installEventFilter(this);
}

Form1::~Form1() {
    delete m_form2;
    delete m_form3;
}

// --- painting -------------------------------------------------------------------------------

void Form1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintdots(painter, dotgeometry(), m_controller.grid(), event->rect());
}

const presentation::DotGeometry& Form1::dotgeometry() {
    // Worked out again only when the window moves to a screen of another scale.
    const double scale = devicePixelRatioF();
    if (!m_dotgeometry || m_dotgeometry->scale != scale)
        m_dotgeometry = presentation::dotgeometry(scale);
    return *m_dotgeometry;
}

void Form1::repaintdots(const display::DotGrid::ChangeSet& dots) {
    const QRect changed = repaintrect(dotgeometry(), dots);
    if (!changed.isEmpty()) update(changed);
}

void Form1::screenchanged(const std::string& words) {
    m_screen->setwords(QString::fromStdString(words));
}

// --- clock and sound ------------------------------------------------------------------------

void Form1::timertick() {
    m_controller.tick();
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
    keepontop(*this, true);
}

void Form1::notontop() {
    keepontop(*this, false);
}

// --- statistics and options windows ---------------------------------------------------------

void Form1::createform2() {
    m_form2 = new windows::Form2(m_controller);
    connect(m_form2, &windows::Form2::command1clicked, this, [this] {
        const std::string_view caption = m_controller.ontoptoggle();
        if (!caption.empty() && m_form2) m_form2->setontopcaption(qtext(caption));
    });
    connect(m_form2, &windows::Form2::closing, this, [this] { m_form2 = nullptr; });
}

void Form1::loadform2() {
    if (!m_form2) createform2();
    m_form2->loadform2();
}

void Form1::showcompanion(Companion window) {
    if (window == Companion::Statistics) {
        if (!m_form2) createform2();
        raisewindow(*m_form2);
        return;
    }
    if (!m_form3) {
        m_form3 = new windows::Form3();
        connect(m_form3, &windows::Form3::feedclicked, this,
                [this] { m_controller.feedclicked(); });
        connect(m_form3, &windows::Form3::spankclicked, this,
                [this] { m_controller.spankclicked(); });
        connect(m_form3, &windows::Form3::petclicked, this, [this] { m_controller.petclicked(); });
        connect(m_form3, &windows::Form3::closing, this, [this] { m_form3 = nullptr; });
    }
    raisewindow(*m_form3);
}

void Form1::closecompanion(Companion window) {
    if (window == Companion::Statistics) {
        if (m_form2) m_form2->close();
    } else if (m_form3) {
        m_form3->close();
    }
}

// --- questions and reports ------------------------------------------------------------------

void Form1::ask(Question question, const std::string& text) {
    auto* box = new QMessageBox(this);
    setupbox(*box, presentation::questionbox(question), QString::fromStdString(text));
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (question == Question::Reset) {
        box->setObjectName(QStringLiteral("resetbox"));
        m_resetbox = box;
    } else {
        box->setObjectName(QStringLiteral("savefailedbox"));
        m_savebox = box;
    }
    connect(box, &QMessageBox::finished, this,
            [this, box, question] { m_controller.answer(question, answeredyes(*box)); });
    box->show();
}

void Form1::withdraw(Question question) {
    QMessageBox* box = question == Question::Reset ? m_resetbox.data() : m_savebox.data();
    if (box) box->reject();
}

bool Form1::confirm(const std::string& text) {
    QMessageBox box(this);
    setupbox(box, presentation::Box::SessionEndQuestion, QString::fromStdString(text));
    box.exec();
    return answeredyes(box);
}

void Form1::inform(const std::string& text) {
    auto* box = new QMessageBox(this);
    setupbox(*box, presentation::Box::Report, QString::fromStdString(text));
    box->setObjectName(QStringLiteral("reportbox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void Form1::informandwait(const std::string& text) {
    QMessageBox box;
    setupbox(box, presentation::Box::FolderBusy, QString::fromStdString(text));
    box.setObjectName(QStringLiteral("folderbusybox"));
    box.exec();
}

void Form1::log(const std::string& line) {
    logline(line);
}

// --- ways out -------------------------------------------------------------------------------

void Form1::quit(int status) {
    if (m_quitting) return;
    m_quitting = true;
    m_exitstatus = status;
    m_timer->stop();
    close();
    emit exited();
}

void Form1::closeEvent(QCloseEvent* event) {
    // A close by the window manager, Alt+F4 or the like does what X does; the window goes only
    // once the pet is saved or the user chose to quit without saving.
    if (m_quitting || m_controller.closerequested()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Form1::savebeforequit() {
    m_controller.ending();
}

void Form1::sessionending(QSessionManager& manager) {
    const bool caninteract = manager.allowsInteraction();
    if (!m_controller.sessionending(caninteract)) {
        // Qt ends an interaction still open after this handler with the cancel; release()
        // would end it at once as "go on", so the user's No would not stop this logout.
        manager.cancel();
    } else if (caninteract) {
        manager.release();
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // The session manager's Die (and the system's own end of the program elsewhere) reaches
    // the application as a Quit event, on which Qt would close every window through the
    // close path and its question. The session's end asks nothing more: end here instead.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
        m_controller.sessionended();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::quitsignal() {
    m_controller.signalled();
}

// --- start-up -------------------------------------------------------------------------------

void Form1::showwindow() {
    // From now on a second toy started on this folder can call this one forward.
    auto* beacon = new Beacon(QDir::currentPath(), this);
    connect(beacon, &Beacon::called, this, [this] {
        if (isMinimized()) showNormal();
        raise();
        activateWindow();
    });
    show();
}

void Form1::bringforward() {
    Beacon::call(QDir::currentPath());
}

}  // namespace app
