#include "windows/form2.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "pet/statistics.h"
#include "windows/look.h"

namespace windows {

namespace {

QLabel* label(QWidget* parent, const char* name, const QRect& place, const QString& text,
              const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QRect& place, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    return b;
}

}  // namespace

Form2::Form2(pet::PetRecord& record, QWidget* parent)
    : QWidget(parent, Qt::Window), m_record(record) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Statistics"));
    setFont(defaultfont());
    setbackground(*this, orange());
    resize(330, 247);

    const QFont normal = defaultfont();
    m_Label1 = label(this, "Label1", {7, 9, 272, 27},
                     QStringLiteral("Virtual Tuvik by Tuvik Works"), defaultfont(12, true));
    m_Label3 = label(this, "Label3", {7, 43, 80, 16}, QStringLiteral("Statistics:"), normal);
    m_lAge = label(this, "lAge", {26, 63, 146, 16}, {}, normal);
    m_lbehaviour = label(this, "lbehaviour", {192, 64, 129, 17}, {}, normal);
    m_lFood = label(this, "lFood", {24, 88, 163, 25}, {}, normal);
    m_lhappy = label(this, "lhappy", {192, 88, 137, 17}, {}, normal);
    m_Command1 = button(this, "Command1", {9, 108, 70, 24}, QLatin1String(pet::kNotOnTopCaption));
    m_lDead = label(this, "lDead", {7, 142, 211, 27}, {}, defaultfont(8.25, true));
    m_Label4 = label(this, "Label4", {8, 172, 298, 36},
                     QStringLiteral("Updates and news: www.tuvikworks.example"), defaultfont(9.75));
    m_Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_Label4->setWordWrap(true);
    m_Close = button(this, "Close", {240, 216, 73, 25}, QStringLiteral("Close"));
    m_Label2 =
        label(this, "Label2", {3, 227, 178, 21}, QStringLiteral("\u00a9 Tuvik Works"), normal);

    // Labels take no focus; the two buttons do, Close first, so it has the focus on opening.
    setTabOrder(m_Close, m_Command1);
    m_Close->setFocus();

    connect(m_Command1, &QPushButton::clicked, this, &Form2::command1clicked);
    connect(m_Close, &QPushButton::clicked, this, &QWidget::close);
    // Close is the cancel button: Esc clicks it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, m_Close, &QPushButton::click);

    loadform2();
}

void Form2::loadform2() {
    const pet::StatsTexts t = pet::statstexts(m_record);
    m_lAge->setText(QString::fromStdString(t.age));
    m_lFood->setText(QString::fromStdString(t.food));
    m_lDead->setText(QString::fromStdString(t.alive));
    m_lbehaviour->setText(QString::fromStdString(t.behaviour));
    m_lhappy->setText(QString::fromStdString(t.mood));
}

void Form2::command1clicked() {
    const pet::OnTopChange change = pet::ontoptoggle(m_record);
    if (change.ontop) {
        emit ontop();
    } else {
        emit notontop();
    }
    m_Command1->setText(QLatin1String(change.caption));
}

void Form2::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closing();
}

}  // namespace windows
