#include "windows/form2.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

#include "presentation/strings.h"
#include "windows/controls.h"
#include "windows/look.h"

namespace windows {

using namespace presentation;

Form2::Form2(const StatisticsSource& source, QWidget* parent)
    : QWidget(parent, windowflags(kStatisticsFrame)), m_source(source) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qtext(kStatisticsTitle));
    setbackground(*this, qcolour(kOrange));
    resize(kStatisticsClient.width, kStatisticsClient.height);

    for (std::size_t i = 0; i < kForm2.size(); ++i) {
        const Control& c = kForm2[i];
        m_controls[i] = c.kind == ControlKind::Label ? static_cast<QWidget*>(makelabel(this, c))
                                                     : makebutton(this, c);
    }
    constexpr auto order = focusorder(kForm2);
    setfocusorder(m_controls.data(), order);

    auto* command1 = static_cast<QPushButton*>(m_controls[kOnTopButton]);
    auto* close = static_cast<QPushButton*>(m_controls[kCloseButton]);
    // A toggle for assistive technology: checked while the toy is kept on top. Its name is its
    // caption, which names the state after the last click, as ever; what it does is its
    // description.
    command1->setCheckable(true);
    command1->setAccessibleDescription(qtext(kOnTopDescription));
    showontop();
    // A click toggles the button; so does a screen reader's toggle action, which clicks
    // nothing. Either way the main window decides and the checked state then follows isontop
    // (which also takes back a toggle the main window ignored).
    connect(command1, &QPushButton::toggled, this, [this](bool checked) {
        if (checked == m_source.keptontop()) return;
        emit command1clicked();
        showontop();
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Close is the cancel button: Esc clicks it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, close, &QPushButton::click);
    pressfocusedonreturn(*this);

    loadform2();
}

void Form2::loadform2() {
    const StatsTexts t = m_source.statstexts();
    const std::pair<Form2Control, const std::string&> texts[] = {{klAge, t.age},
                                                                 {klFood, t.food},
                                                                 {klDead, t.alive},
                                                                 {klbehaviour, t.behaviour},
                                                                 {klhappy, t.mood}};
    for (const auto& [control, text] : texts)
        static_cast<QLabel*>(m_controls[control])->setText(QString::fromStdString(text));
}

void Form2::showEvent(QShowEvent* event) {
    // The fonts are chosen as the window first shows: the hidden window the statistics refresh
    // creates holds its texts without them, and so without reading the system's font list.
    if (!m_fonts) {
        m_fonts = true;
        setFont(defaultfont());
        setfonts(m_controls.data(), kForm2);
    }
    QWidget::showEvent(event);
}

void Form2::setontopcaption(const QString& caption) {
    static_cast<QPushButton*>(m_controls[kOnTopButton])->setText(caption);
}

void Form2::showontop() {
    static_cast<QPushButton*>(m_controls[kOnTopButton])->setChecked(m_source.keptontop());
}

void Form2::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closing();
}

}  // namespace windows
