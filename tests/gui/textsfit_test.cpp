// Every text the statistics and options windows can show fits its control, in each face the
// windows can be drawn in: "MS Sans Serif" and each fallback with its condensing. The free
// faces are installed by tools/install-deps.sh and must be here; only the proprietary ones,
// which no Debian package holds, are skipped where they are missing. The statistics texts come
// from a table of extreme records.
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <string_view>

#include "presentation/layout.h"
#include "presentation/statstexts.h"
#include "tests/gui/guifixture.h"
#include "windows/facebutton.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/look.h"

Q_DECLARE_METATYPE(const presentation::FontFallback*)

namespace {

// The faces no Debian package holds; the test is skipped for them where they are missing.
constexpr std::string_view kProprietary[] = {"MS Sans Serif", "Microsoft Sans Serif", "Arial"};

// Records that between them give every behaviour and mood word, alive and dead, and the
// longest age and food texts the fields allow.
std::vector<pet::PetRecord> extremerecords() {
    struct Row {
        std::int16_t behaviour, mood;  // the same words for both
        std::int32_t ageshown;
        std::int16_t foodamount;
        bool dead;
    };
    const Row rows[] = {
        {-32768, -32768, INT32_MIN, -32768, true},  // Insolent!, Very sad, -4294968, -327680
        {1, 1, INT32_MAX, 32767, false},            // Temperamental, Sad, 4294967, 327670
        {4, 4, -501, -1, true},                     // Temperamental, Sad
        {5, 5, 999, 10, false},                     // Good, Happy
        {7, 7, 0, 0, true},                         // Good, Happy
        {8, 8, 1000, 3, false},                     // Excellent, Ecstatic!
        {32767, 32767, -999999999, -10000, true},   // Excellent, Ecstatic!
    };
    std::vector<pet::PetRecord> records;
    for (const Row& row : rows) {
        pet::PetRecord r;
        r.behaviour = row.behaviour;
        r.mood = row.mood;
        r.ageshown = row.ageshown;
        r.foodamount = row.foodamount;
        r.lifetime = 100;
        r.age = row.dead ? 100 : 99;
        records.push_back(r);
    }
    return records;
}

// The pixels a one-line text takes from the left edge of its control.
int linewidth(const QFontMetrics& m, const QString& line) {
    return qMax(m.horizontalAdvance(line), m.boundingRect(line).right() + 1);
}

// Room for a push button's caption inside its frame and margins, as the style lays it out.
QRect captionroom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// Checks one label's text against the label, wrapped where the label wraps.
void checklabel(const QLabel& label, const QString& what) {
    const QFontMetrics m = label.fontMetrics();
    const QString text = label.text();
    const QString where = QStringLiteral("%1 \"%2\" in %3 (%4 x %5) with %6")
                              .arg(label.objectName(), text, what)
                              .arg(label.width())
                              .arg(label.height())
                              .arg(QFontInfo(label.font()).family());
    if (label.wordWrap()) {
        const QRect box = m.boundingRect(QRect(0, 0, label.width(), 10000),
                                         Qt::TextWordWrap | label.alignment(), text);
        QVERIFY2(box.width() <= label.width() && box.height() <= label.height(), qPrintable(where));
        return;
    }
    QVERIFY2(linewidth(m, text) <= label.width(), qPrintable(where));
    QVERIFY2(m.height() <= label.height(), qPrintable(where));
}

void checkbutton(const QPushButton& button) {
    const QFontMetrics m = button.fontMetrics();
    const QStringList lines = button.text().split(QLatin1Char('\n'));
    const QString where =
        QStringLiteral("%1 \"%2\" with %3")
            .arg(button.objectName(), button.text(), QFontInfo(button.font()).family());
    QRect room = captionroom(button);
    if (qobject_cast<const windows::FaceButton*>(&button)) {
        // The caption's lines keep to the room the wrapping allows them; a glyph may lean a
        // pixel into the margin but stays inside the one-pixel bevel.
        const int inside = windows::FaceButton::captionwidth(button.width());
        for (const QString& line : lines)
            QVERIFY2(m.horizontalAdvance(line) <= inside, qPrintable(where));
        room = QRect(0, 0, button.width() - 2, button.height() - 2);
    }
    for (const QString& line : lines)
        QVERIFY2(linewidth(m, line) <= room.width(), qPrintable(where));
    QVERIFY2(m.lineSpacing() * static_cast<int>(lines.size()) <= room.height() + m.leading(),
             qPrintable(where));
}

}  // namespace

class TextsFitTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { windows::usefontfallback(windows::fontfallback()); }

    void everyTextFitsItsControl_data() {
        QTest::addColumn<const presentation::FontFallback*>("fallback");
        QTest::newRow("MS Sans Serif") << static_cast<const presentation::FontFallback*>(nullptr);
        for (const presentation::FontFallback& f : presentation::kFontFallbacks)
            QTest::newRow(std::string(f.family).c_str()) << &f;
    }

    void everyTextFitsItsControl() {
        QFETCH(const presentation::FontFallback*, fallback);
        const std::string_view family = fallback ? fallback->family : presentation::kFontFamily;
        const QString name =
            QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
        if (!windows::installed(family)) {
            if (std::find(std::begin(kProprietary), std::end(kProprietary), family) !=
                std::end(kProprietary))
                QSKIP(qPrintable(name + QStringLiteral(" (proprietary) is not installed here")));
            QFAIL(qPrintable(name + QStringLiteral(" is not installed (tools/install-deps.sh "
                                                   "installs it)")));
        }
        windows::usefontfallback(fallback);

        const std::vector<pet::PetRecord> records = extremerecords();
        QSet<QString> behaviours;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const guitest::RecordStatistics r(records[i]);
            auto stats = std::make_unique<windows::Form2>(r);
            stats->show();
            QCOMPARE(QFontInfo(stats->font()).family(),
                     QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
            const QString what = QStringLiteral("record %1").arg(i);
            for (const QLabel* label : stats->findChildren<QLabel*>()) {
                checklabel(*label, what);
                if (label->objectName() == QLatin1String("lbehaviour")) behaviours << label->text();
            }
            auto* command1 = stats->findChild<QPushButton*>(QStringLiteral("Command1"));
            for (const char* caption :
                 {presentation::kNotOnTopCaption, presentation::kOnTopCaption}) {
                stats->setontopcaption(QString::fromLatin1(caption));
                checkbutton(*command1);
            }
            checkbutton(*stats->findChild<QPushButton*>(QStringLiteral("Close")));
        }
        QCOMPARE(behaviours.size(), 4);  // the table reaches every word

        windows::Form3 options;
        const QList<QPushButton*> buttons = options.findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 4);
        for (const QPushButton* button : buttons) checkbutton(*button);
    }
};

QTEST_MAIN(TextsFitTest)
#include "textsfit_test.moc"
