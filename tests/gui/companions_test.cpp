// The statistics and options windows: their controls, keys and buttons; the caption wrapping of
// the care buttons.
#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "tests/gui/guifixture.h"
#include "windows/captionwrap.h"
#include "windows/facebutton.h"
#include "windows/form2.h"
#include "windows/form3.h"

using guitest::picture;
using guitest::settle;

namespace {

// One expected control: found by object name, then compared on geometry in its parent, font
// family, point size and weight, and on its caption unless the expected text is left empty.
struct Control {
    const char* name;
    QRect place;
    QString text;  // empty: computed
    double points;
    bool bold;
};

// Each row's checks carry the control's name as their message. A failing QVERIFY2 returns from
// this helper only, so the calling test goes on with its own later checks, already marked failed.
void checkcontrols(const QWidget& window, std::initializer_list<Control> table) {
    for (const Control& c : table) {
        auto* w = window.findChild<QWidget*>(QLatin1String(c.name));
        QVERIFY2(w, c.name);
        QVERIFY2(w->geometry() == c.place, c.name);
        QVERIFY2(w->font().family() == QStringLiteral("MS Sans Serif"), c.name);
        // The sizes 8.25 and 9.75 are not whole points, so the size is compared as a floating
        // value with a tolerance rather than as an integer.
        QVERIFY2(qFuzzyCompare(w->font().pointSizeF(), c.points), c.name);
        QVERIFY2(w->font().bold() == c.bold, c.name);
        // An empty expected text skips the caption check: the caption depends on the record or the
        // wrapping and is checked, if at all, elsewhere.
        if (c.text.isEmpty()) continue;
        QString text;
        // Only a label or a push button yields a caption; any other widget leaves the text empty,
        // so a non-empty expected text for it fails.
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* b = qobject_cast<QPushButton*>(w)) text = b->text();
        QVERIFY2(text == c.text, c.name);
    }
}

// The focus chain among the controls that take focus, from the one holding it.
QStringList focusorder(QWidget& window, int steps) {
    // Each step records the name of the focus holder and then presses Tab on it, so the list
    // starts with the control that held focus. With 3 steps from Close, "Close, Command1, Close"
    // shows the chain wraps after two controls. With no focus holder, the step records an empty
    // name.
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    (void)window;
    return names;
}

}  // namespace

// Each test function runs in a fresh working directory. Each window is made with new and ends
// either by an explicit delete or by being closed, since it deletes itself on close.
class CompanionsTest : public QObject {
    Q_OBJECT

  private:
    // Made in init and dropped in cleanup, so each test function gets its own scratch directory.
    std::unique_ptr<guitest::WorkDir> m_dir;

  private slots:
    void init() { m_dir = std::make_unique<guitest::WorkDir>(); }
    // Deferred deletions of closed windows run first, while the test's directory is still the
    // working directory, and only then is the old directory restored.
    void cleanup() {
        settle();
        m_dir.reset();
    }

    void statisticsControlsFollowTheTable() {
        // With troublepending false, the running pet's values of 6 show as "60%", and its age
        // shows as "2 Years".
        const guitest::RecordStatistics r(guitest::runningpet(false));
        auto* stats = new windows::Form2(r);
        stats->show();  // the fonts come as the window first shows
        QCOMPARE(stats->windowTitle(), QStringLiteral("Statistics"));
        QCOMPARE(stats->size(), QSize(330, 247));
        QVERIFY(stats->testAttribute(Qt::WA_DeleteOnClose));
        // Label1, Label4 and Label2 have their text left out of the table. Label1 is checked below
        // only for the words it must contain.
        checkcontrols(*stats,
                      {
                          {"Label1", {7, 9, 272, 27}, {}, 12, true},
                          {"Label3", {7, 43, 80, 16}, "Statistics:", 8.25, false},
                          {"lAge", {26, 63, 146, 16}, "Age: 2 Years", 8.25, false},
                          {"lbehaviour", {192, 64, 129, 17}, "Behaviour: Good", 8.25, false},
                          {"lFood", {24, 88, 163, 25}, "Food amount: 60%", 8.25, false},
                          {"lhappy", {192, 88, 137, 17}, "Mood: Happy", 8.25, false},
                          {"Command1", {9, 108, 70, 24}, "Not on top", 8.25, false},
                          {"lDead", {7, 142, 211, 27}, "tuvik is alive!", 8.25, true},
                          {"Label4", {8, 172, 298, 36}, {}, 9.75, false},
                          {"Close", {240, 216, 73, 25}, "Close", 8.25, false},
                          {"Label2", {3, 227, 178, 21}, {}, 8.25, false},
                      });
        QVERIFY(
            stats->findChild<QLabel*>(QStringLiteral("Label1"))->text().contains("Tuvik Works"));
        QCOMPARE(stats->findChild<QLabel*>(QStringLiteral("Label4"))->alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        // Orange behind the transparent labels.
        QCOMPARE(picture(*stats).pixel(320, 3), qRgb(255, 128, 0));
        QCOMPARE(picture(*stats).pixel(100, 50),
                 qRgb(255, 128, 0));  // inside Label3, after its text
        delete stats;
    }

    // Equal minimum and maximum sizes fix the window at 237 x 101. Only the close button is
    // offered in the frame.
    void optionsControlsFollowTheTable() {
        auto* options = new windows::Form3();
        QCOMPARE(options->windowTitle(), QStringLiteral("tuvik options!"));
        QCOMPARE(options->minimumSize(), QSize(237, 101));
        QCOMPARE(options->maximumSize(), QSize(237, 101));
        const Qt::WindowFlags flags = options->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(options->testAttribute(Qt::WA_DeleteOnClose));
        // The care buttons' captions are left empty here because they are wrapped to the button
        // width; the next test checks them.
        checkcontrols(*options, {
                                    {"bnFeed", {16, 16, 57, 41}, {}, 8.25, false},
                                    {"bnspank", {80, 16, 73, 41}, {}, 8.25, false},
                                    {"bnPet", {160, 16, 65, 41}, {}, 8.25, false},
                                    {"Command1", {152, 72, 73, 25}, "Cancel", 8.25, false},
                                });
        // The point (5, 5) lies clear of every control, so it shows the window's own orange. The
        // pixel (2, 2) of each face button shows the same orange.
        const QImage window = picture(*options);
        QCOMPARE(window.pixel(5, 5), qRgb(255, 128, 0));
        for (const char* name : {"bnFeed", "bnspank", "bnPet"}) {
            auto* b = options->findChild<windows::FaceButton*>(QLatin1String(name));
            QVERIFY2(b, name);
            QCOMPARE(picture(*b).pixel(2, 2), qRgb(255, 128, 0));
        }
        delete options;
    }

    // Turning the line breaks back into spaces must give the plain caption, so wrapping only
    // breaks lines at spaces. The accessible name keeps the unwrapped caption.
    void careCaptionsAreWrappedOntoLinesThatFit() {
        auto* options = new windows::Form3();
        const QStringList captions = {"feed tuvik", "Spank that tuvik!", "Pet the tuvik"};
        const QStringList names = {"bnFeed", "bnspank", "bnPet"};
        bool anywrapped = false;
        for (int i = 0; i < 3; ++i) {
            auto* b = options->findChild<QPushButton*>(names[i]);
            const QString shown = b->text();
            QCOMPARE(QString(shown).replace('\n', ' '), captions[i]);
            QCOMPARE(b->accessibleName(), captions[i]);
            // A line may be wider than the room only when it is a single word that cannot be
            // broken.
            const int room = windows::FaceButton::captionwidth(b->width());
            for (const QString& line : shown.split('\n'))
                QVERIFY2(b->fontMetrics().horizontalAdvance(line) <= room || !line.contains(' '),
                         qPrintable(line));
            anywrapped |= shown.contains('\n');
        }
        QVERIFY(anywrapped);  // "Spank that tuvik!" cannot fit one line of 73 pixels
        delete options;
    }

    // For example, "Pet the tuvik" with room for 8 x's: "Pet the" is 7 characters and fits, while
    // adding " tuvik" would make 13, so "tuvik" goes to the next line. With room for 3, every word
    // of "Spank that tuvik!" is wider than the room, so each word stands alone on its line.
    void wrapcaptionBreaksAtSpacesOnly_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("chars");  // room, in widths of "x"
        QTest::addColumn<QString>("lines");
        QTest::newRow("fits") << "feed tuvik" << 40 << "feed tuvik";
        QTest::newRow("two lines") << "Pet the tuvik" << 8 << "Pet the\ntuvik";
        QTest::newRow("long word alone") << "Spank that tuvik!" << 3 << "Spank\nthat\ntuvik!";
        QTest::newRow("spaces collapse") << "  a   b " << 40 << "a b";
        QTest::newRow("empty") << "" << 5 << "";
    }
    void wrapcaptionBreaksAtSpacesOnly() {
        QFETCH(QString, caption);
        QFETCH(int, chars);
        QFETCH(QString, lines);
        // In a monospaced font, n characters take n times the advance of "x", so the room in the
        // table maps exactly to pixels. The style hint picks another monospaced font if this
        // family is absent.
        QFont mono(QStringLiteral("DejaVu Sans Mono"));
        mono.setStyleHint(QFont::Monospace);
        const QFontMetrics m(mono);
        QCOMPARE(windows::wrapcaption(caption, m, chars * m.horizontalAdvance('x')), lines);
    }

    // Only Close and Command1 take focus, and focus starts on Close. Escape closes the window,
    // which deletes itself once settle runs its deferred deletion, and the QPointer then reads
    // null.
    void statisticsFocusOrderAndEscape() {
        const guitest::RecordStatistics r;
        QPointer<windows::Form2> stats = new windows::Form2(r);
        stats->show();
        stats->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(stats));
        QCOMPARE(focusorder(*stats, 3), QStringList({"Close", "Command1", "Close"}));
        QTest::keyClick(stats, Qt::Key_Escape);
        settle();
        QVERIFY(!stats);
    }

    void optionsFocusOrderCancelAndEscape() {
        QPointer<windows::Form3> options = new windows::Form3();
        QSignalSpy feed(options.data(), &windows::Form3::feedclicked);
        options->show();
        options->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(options));
        // Cancel is second in the chain, between the feed and spank buttons, and after bnPet the
        // chain wraps back to bnFeed.
        QCOMPARE(focusorder(*options, 5),
                 QStringList({"bnFeed", "Command1", "bnspank", "bnPet", "bnFeed"}));
        QTest::keyClick(options, Qt::Key_Escape);
        settle();
        QVERIFY(!options);

        // A fresh window, since Escape destroyed the first one.
        options = new windows::Form3();
        options->show();
        QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        settle();
        QVERIFY(!options);
        QCOMPARE(feed.count(), 0);  // cancelling runs no action
    }

    // Return and Enter press the focused button as Space does: the care button under focus runs
    // its action, the on-top button toggles.
    void returnAndEnterPressTheFocusedButton() {
        // Focus starts on bnFeed. Return on it emits feedclicked once. The keypad Enter needs
        // KeypadModifier to be sent as the keypad key. After that, the feed count stays at 1, so
        // only the focused button reacts.
        auto* options = new windows::Form3();
        QSignalSpy feed(options, &windows::Form3::feedclicked);
        QSignalSpy spank(options, &windows::Form3::spankclicked);
        options->show();
        options->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(options));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("bnFeed"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(feed.count(), 1);
        options->findChild<QPushButton*>(QStringLiteral("bnspank"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(spank.count(), 1);
        QCOMPARE(feed.count(), 1);
        delete options;

        // A default record is enough here: only the on-top button's signal is checked.
        const guitest::RecordStatistics r;
        auto* stats = new windows::Form2(r);
        QSignalSpy toggled(stats, &windows::Form2::command1clicked);
        stats->show();
        stats->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(stats));
        stats->findChild<QPushButton*>(QStringLiteral("Command1"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(toggled.count(), 1);
        delete stats;
    }

    // The on-top button is checked while the toy is kept on top, also in a new window whose
    // caption reads "Not on top"; a toggle the main window ignores is taken back, and a toggle
    // that clicks nothing (a screen reader's) runs the on-top toggle as a click does.
    void onTopButtonIsCheckedWhileOnTop() {
        // The window reads the record through this source, so changes made through r below are
        // what keptontop reports.
        guitest::RecordStatistics source;
        pet::PetRecord& r = source.record;
        r.isontop = pet::kTrue;
        auto* stats = new windows::Form2(source);
        auto* command1 = stats->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(command1->isCheckable());
        QVERIFY(command1->isChecked());
        QCOMPARE(command1->text(), QStringLiteral("Not on top"));
        // Label in name: the name a person using speech input says is the caption they see.
        QCOMPARE(command1->accessibleName(), QString());
        // With no accessible name set, the name a screen reader gets comes from the button's
        // caption.
        QCOMPARE(QAccessible::queryAccessibleInterface(command1)->text(QAccessible::Name),
                 QStringLiteral("Not on top"));
        QCOMPARE(QAccessible::queryAccessibleInterface(command1)->text(QAccessible::Description),
                 QStringLiteral("Keeps the toy above all other windows while checked"));

        // When set, the handler below leaves the record alone, acting like a main window that
        // ignores the toggle.
        bool ignore = false;
        // The handler plays the main window: it flips isontop and sets the caption from the
        // presentation strings, "on top" while kept on top and "Not on top" otherwise.
        connect(stats, &windows::Form2::command1clicked, stats, [&] {
            if (ignore) return;
            r.isontop = r.isontop == pet::kTrue ? pet::kFalse : pet::kTrue;
            stats->setontopcaption(QString::fromLatin1(r.isontop == pet::kTrue
                                                           ? presentation::kOnTopCaption
                                                           : presentation::kNotOnTopCaption));
        });
        // The button starts checked, so the click unchecks it and the handler turns isontop off.
        command1->click();
        QCOMPARE(r.isontop, pet::kFalse);
        QVERIFY(!command1->isChecked());
        // toggle() changes the checked state without a click, yet the handler still runs, so
        // isontop turns on again.
        command1->toggle();
        QCOMPARE(r.isontop, pet::kTrue);
        QVERIFY(command1->isChecked());
        QCOMPARE(command1->text(), QStringLiteral("on top"));
        QCOMPARE(QAccessible::queryAccessibleInterface(command1)->text(QAccessible::Name),
                 QStringLiteral("on top"));
        QVERIFY(QAccessible::queryAccessibleInterface(command1)->state().checked);
        // With the handler ignoring it, this click leaves isontop at true, and the button ends
        // checked again to match the record.
        ignore = true;
        command1->click();
        QCOMPARE(r.isontop, pet::kTrue);
        QVERIFY(command1->isChecked());
        delete stats;
    }
};

// The widgets need a full QApplication, not the GUI-less one.
QTEST_MAIN(CompanionsTest)
#include "companions_test.moc"
