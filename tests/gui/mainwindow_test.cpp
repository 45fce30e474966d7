// The main window: its skin, the dot screen it paints, the keys, the clock, and the ways out.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <memory>

#include "app/form1.h"
#include "presentation/strings.h"
#include "tests/gui/guifixture.h"
#include "tests/support/controlleraccess.h"
#include "tests/support/pets.h"
#include "windows/controls.h"

using guitest::answer;
using guitest::openbox;
using guitest::picture;
using guitest::ring;
using guitest::savepet;
using guitest::settle;

namespace {

// Dot squares are 3 pixels wide on a pitch of 4, starting at (50, 40). For example, dot (14, 14)
// covers x 106..108 and y 96..98.
QRect square(int x, int y) {
    return QRect(50 + 4 * x, 40 + 4 * y, 3, 3);
}

// The union of all 225 squares. Its bounding rectangle is the whole dot screen, which a partial
// repaint must not equal.
QRegion alldots() {
    QRegion r;
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 15; ++y) r += square(x, y);
    return r;
}

using Looks = std::array<display::DotLook, display::kDotCount>;

// A snapshot of every dot's look by its linear index, so that two moments can be compared after
// the grid has changed.
Looks looks(const display::DotGrid& grid) {
    Looks l;
    for (int k = 0; k < display::kDotCount; ++k) l[static_cast<std::size_t>(k)] = grid.look(k);
    return l;
}

// What the window should repaint between two states of the grid: one rectangle around the
// squares of the dots that look different, within the part of the screen the panels leave open.
QRegion repaintfor(const Looks& before, const Looks& after) {
    // Index k is read as column k / 15 and row k % 15. For example, k = 16 gives square(1, 1).
    QRect r;
    for (int k = 0; k < display::kDotCount; ++k)
        if (before[static_cast<std::size_t>(k)] != after[static_cast<std::size_t>(k)])
            r |= square(k / 15, k % 15);
    // The clip is the dot screen's own rectangle, which ends at y 94. A changed dot in row 14 (y
    // 96..98) therefore adds nothing: k = 14 gives square(0, 14), which the clip leaves empty.
    return r & QRect(49, 39, 59, 56);
}

// The pet record of a window's controller, for a test that sets a field directly.
pet::PetRecord& writable(app::Form1& form) {
    // The change goes straight into the controller's record and is seen at its next step, such as
    // a timer tick.
    return presentation::ControllerTestAccess::record(form.controller());
}

// A missing child stops the run at once, so callers never dereference null.
template <class T = QWidget>
T* child(const QWidget& parent, const char* name) {
    auto* w = parent.findChild<T*>(QLatin1String(name));
    if (!w) qFatal("no child %s", name);
    return w;
}

// Records the regions the window itself is asked to repaint.
class PaintSpy : public QObject {
  public:
    // The filter sits on the window itself, so only paint events sent to the window are counted,
    // not those of its children.
    explicit PaintSpy(QWidget& w) { w.installEventFilter(this); }
    QRegion painted;
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(e)->region();
            ++count;
        }
        // Returning false lets each paint event go on to the window, so the screen is still drawn.
        return false;
    }
};

}  // namespace

// Each test function gets its own scratch working directory, so the save file "ctuvik.dat" that
// the window reads and writes starts absent unless the test saves a pet first.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<guitest::WorkDir> m_dir;

    // Checks every pixel of every dot square against the model: the 3 x 3 squares of columns
    // 0..13, rows 0..13 show their border ring and black centre; column 14 shows two of its
    // three pixel columns and the right panel covers the third; row 14 lies under the panels.
    // With the panels hidden, every dot shows whole: nothing is left out by the painter.
    void comparescreen(app::Form1& form, bool panels = true) {
        // The panels are grabbed on their own so that their pixels can be the expected values
        // wherever they overlap the dot squares.
        const QImage screen = picture(form);
        const QImage bottom = picture(*child(form, "Picture4"));
        const QImage right = picture(*child(form, "Picture2"));
        const display::DotGrid& grid = form.controller().grid();
        for (int x = 0; x < 15; ++x) {
            for (int y = 0; y < 15; ++y) {
                const QRect sq = square(x, y);
                for (int px = sq.left(); px <= sq.right(); ++px) {
                    for (int py = sq.top(); py <= sq.bottom(); ++py) {
                        QRgb want;
                        // The right panel starts at window x 108 and y -1, so window pixel (px,
                        // py) is panel pixel (px - 108, py + 1). Column 14 spans x 106..108, so
                        // its third pixel column falls here.
                        if (panels && px >= 108) {
                            want = right.pixel(px - 108, py + 1);
                        } else if (panels && y == 14) {
                            want = bottom.pixel(px - 48, py - 95);
                        } else if (px == sq.left() + 1 && py == sq.top() + 1) {
                            want = qRgb(0, 0, 0);
                        } else {
                            want = ring(grid.look(x, y));
                        }
                        QVERIFY2(screen.pixel(px, py) == want,
                                 qPrintable(QStringLiteral("dot (%1, %2), pixel (%3, %4)")
                                                .arg(x)
                                                .arg(y)
                                                .arg(px)
                                                .arg(py)));
                    }
                }
            }
        }
    }

  private slots:
    void init() { m_dir = std::make_unique<guitest::WorkDir>(); }
    void cleanup() {
        settle();
        m_dir.reset();
    }

    // The geometry is fixed at 158 x 149 on a Tool window whose frame offers no system menu,
    // close, minimise or maximise.
    void windowHasItsFixedToolFrameAndPlace() {
        app::Form1 form;
        form.start();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Virtual Tuvik!"));
        QCOMPARE(form.geometry(), QRect(34, 301, 158, 149));
        QCOMPARE(form.minimumSize(), QSize(158, 149));
        QCOMPARE(form.maximumSize(), QSize(158, 149));
        const Qt::WindowFlags flags = form.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        for (Qt::WindowType none : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                    Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            QVERIFY(!(flags & none));
    }

    // Picture2 reaches x 166, past the window's width of 158, and starts one pixel above the
    // client area.
    void panelsShowTheirImagesUnscaledAndClipped_data() {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("image");
        QTest::newRow("Picture1") << QRect(0, 0, 49, 153) << ":/picture1.png";
        QTest::newRow("Picture2") << QRect(108, -1, 58, 153) << ":/picture2.png";
        QTest::newRow("Picture3") << QRect(48, 0, 60, 39) << ":/picture3.png";
        QTest::newRow("Picture4") << QRect(48, 95, 60, 57) << ":/picture4.png";
    }
    void panelsShowTheirImagesUnscaledAndClipped() {
        QFETCH(QRect, place);
        QFETCH(QString, image);
        app::Form1 form;
        QWidget* panel = child(form, QTest::currentDataTag());
        QCOMPARE(panel->geometry(), place);
        const QImage source = QImage(image).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!source.isNull());
        // The panel alone, without the keys it holds.
        QImage shown(panel->size(), QImage::Format_RGB32);
        // Rendering only the window background, without DrawChildren, leaves out the keys the
        // panel holds.
        panel->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        // Only the overlap of the image and the panel is compared; the panel clips any part of the
        // image that is larger.
        const QRect common = QRect(QPoint(0, 0), source.size()) & QRect(QPoint(0, 0), place.size());
        QCOMPARE(shown.copy(common), source.copy(common));
        // Where the image does not reach, the panel shows the button face.
        const QRgb face = form.palette().color(QPalette::Button).rgb();
        // The far right and bottom pixels are checked only when the panel is larger than its image
        // in that direction.
        if (place.width() > source.width()) QCOMPARE(shown.pixel(place.width() - 1, 0), face);
        if (place.height() > source.height()) QCOMPARE(shown.pixel(0, place.height() - 1), face);
    }

    void keysSitOnTheirPanels_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QRect>("inpanel");
        QTest::addColumn<QPoint>("inclient");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("face");  // a pixel inside the bevel, clear of caption and icon
        // The client position is the panel's position plus the key's place in it. For rightkey,
        // Picture4 at (48, 95) plus (34, 16) gives (82, 111). For Command2, Picture2 at (108, -1)
        // plus (33, 1) gives (141, 0).
        QTest::newRow("rightkey") << "Picture4" << QRect(34, 16, 15, 16) << QPoint(82, 111) << "R"
                                  << QPoint(2, 2);
        QTest::newRow("leftkey") << "Picture4" << QRect(12, 16, 16, 16) << QPoint(60, 111) << "L"
                                 << QPoint(2, 2);
        QTest::newRow("Command1") << "Picture4" << QRect(1, 38, 13, 13) << QPoint(49, 133) << "i"
                                  << QPoint(11, 11);
        QTest::newRow("Command2") << "Picture2" << QRect(33, 1, 15, 19) << QPoint(141, 0) << "X"
                                  << QPoint(2, 2);
    }
    void keysSitOnTheirPanels() {
        QFETCH(QString, panel);
        QFETCH(QRect, inpanel);
        QFETCH(QPoint, inclient);
        QFETCH(QString, caption);
        QFETCH(QPoint, face);
        app::Form1 form;
        auto* key = child<QPushButton>(form, QTest::currentDataTag());
        QCOMPARE(key->parentWidget()->objectName(), panel);
        QCOMPARE(key->geometry(), inpanel);
        QCOMPARE(key->mapTo(&form, QPoint(0, 0)), inclient);
        QCOMPARE(key->text(), caption);
        QVERIFY(!key->accessibleName().isEmpty());
        // Every key's face shows the same dark orange.
        QCOMPARE(picture(*key).pixel(face), qRgb(192, 64, 0));
    }

    void resumedDroppingsShowFrontPictureWithIcon() {
        // A pending trouble of type "poo" makes the grid show the droppings.
        savepet(guitest::runningpet(true, "poo"));
        app::Form1 form;
        form.start();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const display::DotGrid& grid = form.controller().grid();
        // The droppings reach the hidden row and the narrowed column, so both are exercised.
        QVERIFY(grid.lit(14, 5) && grid.lit(10, 14) && grid.lit(14, 14));
        QVERIFY(child<QTimer>(form, "Timer")->isActive());
        comparescreen(form);
        // Once the first comparison has failed, the second one would only repeat its messages,
        // since a failing check inside comparescreen returns only from the helper.
        if (QTest::currentTestFailed()) return;
        // Without the panels, every dot shows whole, so the same check proves the painter leaves
        // no dot out.
        child(form, "Picture2")->hide();
        child(form, "Picture4")->hide();
        comparescreen(form, false);
    }

    // The windows are frames to assistive technology; the dot screen is a picture named with
    // what it shows. (That each new name is announced is seen over AT-SPI in tests/xsession.)
    void screenReaderSeesFramesAndTheScreenInWords() {
        savepet(guitest::runningpet(true, "poo"));
        app::Form1 form;
        form.start();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(QAccessible::queryAccessibleInterface(&form)->role(), QAccessible::Window);
        QWidget* screen = child(form, "dotscreen");
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(screen);
        QCOMPARE(a->role(), QAccessible::Graphic);
        QCOMPARE(a->text(QAccessible::Name),
                 QStringLiteral("Your tuvik sits beside its droppings. Press R to clean up."));
        // The dot screen sits exactly on the clip used by repaintfor, from (49, 39) with size 59 x
        // 56.
        QCOMPARE(screen->geometry(), QRect(49, 39, 59, 56));
        // Clicks pass through the dot screen to whatever lies under it.
        QVERIFY(screen->testAttribute(Qt::WA_TransparentForMouseEvents));

        // R cleans up the droppings, and the pet walks.
        QTest::mouseClick(child(form, "rightkey"), Qt::LeftButton);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Your tuvik is walking."));

        // Petting a sad pet takes the exclamation mark away, and the words say so at once.
        writable(form).mood = 0;
        // A tick makes the grid show the mood, and the words follow within that same tick.
        form.timertick();
        QCOMPARE(a->text(QAccessible::Name),
                 QStringLiteral("Your tuvik is walking. An exclamation mark asks for care."));
        QTest::mouseClick(child(form, "rightkey"), Qt::LeftButton);  // the options window
        QTest::mouseClick(child(*form.form3(), "bnPet"), Qt::LeftButton);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Your tuvik is walking."));

        QTest::mouseClick(child(form, "leftkey"), Qt::LeftButton);
        QVERIFY(form.form2());
        QCOMPARE(QAccessible::queryAccessibleInterface(form.form2())->role(), QAccessible::Window);
    }

    void rightKeyClearsTroubleAndRepaintsOnlyChangedDots() {
        savepet(guitest::runningpet(true, "poo"));
        app::Form1 form;
        form.start();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage before = picture(form);
        // The spy is installed after the window was exposed, so the first full paint is not
        // counted.
        PaintSpy spy(form);
        Looks was = looks(form.controller().grid());

        // With a trouble pending, R deals with it instead of opening the options window.
        QTest::mouseClick(child(form, "rightkey"), Qt::LeftButton);
        QCOMPARE(form.controller().record().sickflag, pet::kFalse);
        QVERIFY(!form.form3());  // clearing a trouble opens no options window
        // Repaints arrive through the event loop, so the check waits for them.
        QTRY_VERIFY(spy.count > 0);
        QVERIFY(!spy.painted.isEmpty());
        // The window repaints exactly the rectangle around the changed dots, not the whole screen.
        QCOMPARE(spy.painted, repaintfor(was, looks(form.controller().grid())));
        comparescreen(form);
        QVERIFY(picture(form) != before);

        // A clock tick of the walking pet clears the grid and draws the pet again, and the
        // window repaints one rectangle around the dots that moved.
        for (int tick = 0; tick < 2; ++tick) {
            spy.painted = {};
            spy.count = 0;
            was = looks(form.controller().grid());
            form.timertick();
            const QRegion expected = repaintfor(was, looks(form.controller().grid()));
            QVERIFY(!expected.isEmpty());
            QTRY_VERIFY(spy.count > 0);
            QCOMPARE(spy.painted, expected);
            QCOMPARE(spy.painted.rectCount(), 1);
            QVERIFY(spy.painted != alldots().boundingRect());
            comparescreen(form);
        }
    }

    void clockRunsOnlyWhenTheCoreAsks() {
        {
            // With no save file the pet is waiting, and the clock does not run. Its interval of
            // 1000 ms is already set for when it starts.
            app::Form1 waiting;
            waiting.start();
            auto* timer = child<QTimer>(waiting, "Timer");
            QVERIFY(!timer->isActive());
            QCOMPARE(timer->interval(), 1000);
        }

        savepet(guitest::runningpet(false));
        app::Form1 running;
        running.start();
        QVERIFY(child<QTimer>(running, "Timer")->isActive());
        // An age past the lifetime makes the next tick the last one.
        writable(running).age = running.controller().record().lifetime + 1;
        running.timertick();  // the pet dies
        QVERIFY(!child<QTimer>(running, "Timer")->isActive());
    }

    void resetBoxAsksWithoutBlocking_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void resetBoxAsksWithoutBlocking() {
        QFETCH(bool, yes);
        savepet(guitest::runningpet(false));
        app::Form1 form;
        form.start();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const pet::PetRecord before = form.controller().record();

        // The click returns while the box is still open: it is not run in a nested loop.
        QTest::mouseClick(child(form, "Command1"), Qt::LeftButton);
        // The box can be found while the click has already returned.
        QMessageBox* box = openbox(form, QStringLiteral("resetbox"));
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Reset tuvik?"));
        QCOMPARE(box->text(), QStringLiteral("Do you really want to reset your tuvik?"));
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        // Modal for the whole program, and the clock's ticks fall away while it is open.
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        // A tick during the question changes nothing in the record.
        form.timertick();
        QCOMPARE(form.controller().record(), before);

        answer(box, yes ? QMessageBox::Yes : QMessageBox::No);
        settle();
        QVERIFY(!openbox(form, QStringLiteral("resetbox")));
        if (yes) {
            // Yes starts a new pet at time 1, and the clock keeps running.
            QCOMPARE(form.controller().record().time, std::int16_t{1});
            QVERIFY(child<QTimer>(form, "Timer")->isActive());
        } else {
            QCOMPARE(form.controller().record(), before);
            QVERIFY(child<QTimer>(form, "Timer")->isActive());  // the pet goes on
        }
    }

    void lettersClickTheKeys() {
        savepet(guitest::runningpet(false));
        app::Form1 form;
        QSignalSpy exited(&form, &app::Form1::exited);
        form.start();
        // The window is activated again before each letter, because the windows opened by earlier
        // letters take the activation.
        auto press = [&form](Qt::Key letter) {
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            QTest::keyClick(&form, letter);
        };
        press(Qt::Key_L);
        QVERIFY(form.form2() && form.form2()->isVisible());
        press(Qt::Key_R);
        QVERIFY(form.form3() && form.form3()->isVisible());
        press(Qt::Key_I);
        QMessageBox* box = openbox(form, QStringLiteral("resetbox"));
        QVERIFY(box);
        answer(box, QMessageBox::No);
        settle();
        press(Qt::Key_X);
        QCOMPARE(exited.count(), 1);
    }

    void statisticsWindowGoesThroughItsThreeStates() {
        savepet(guitest::runningpet(false));
        app::Form1 form;
        form.start();
        pet::PetRecord& r = writable(form);
        QVERIFY(!form.form2());  // absent

        form.loadform2();  // absent -> hidden, texts computed
        // A QPointer turns null once the window is destroyed, which the Close step below relies
        // on.
        QPointer<windows::Form2> stats = form.form2();
        QVERIFY(stats && !stats->isVisible());
        auto* food = child<QLabel>(*stats, "lFood");
        // Loading computes the texts from the record, where the food amount of 6 shows as 60%.
        QCOMPARE(food->text(), QStringLiteral("Food amount: 60%"));

        r.foodamount = 9;  // the L key shows the texts of the last refresh, not fresh ones
        QTest::mouseClick(child(form, "leftkey"), Qt::LeftButton);
        QCOMPARE(form.form2(), stats.data());
        QVERIFY(stats->isVisible());
        QCOMPARE(food->text(), QStringLiteral("Food amount: 60%"));

        form.loadform2();  // shown: recomputed, still shown
        // The food amount of 9 set earlier now shows as 90%.
        QCOMPARE(food->text(), QStringLiteral("Food amount: 90%"));
        QVERIFY(stats->isVisible());

        QTest::mouseClick(child(*stats, "Close"), Qt::LeftButton);
        settle();
        QVERIFY(!stats && !form.form2());  // destroyed

        QTest::mouseClick(child(form, "leftkey"), Qt::LeftButton);  // created anew
        QVERIFY(form.form2() && form.form2()->isVisible());
        // A window created anew computes its texts afresh.
        QCOMPARE(child<QLabel>(*form.form2(), "lFood")->text(), QStringLiteral("Food amount: 90%"));
    }

    void onTopButtonKeepsTheMainWindowOnTop() {
        app::Form1 form;
        form.start();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The native handle is kept so the checks below can show the window was not recreated.
        const WId handle = form.winId();
        QTest::mouseClick(child(form, "leftkey"), Qt::LeftButton);
        auto* button = child<QPushButton>(*form.form2(), "Command1");

        QTest::mouseClick(button, Qt::LeftButton);
        // The flag is checked on the native window, not just on the widget.
        QVERIFY(form.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(form.controller().record().isontop, pet::kTrue);
        QCOMPARE(button->text(), QStringLiteral("on top"));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!(form.windowHandle()->flags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(button->text(), QStringLiteral("Not on top"));
        // Neither change recreated or hid the window.
        QCOMPARE(form.winId(), handle);
        QVERIFY(form.isVisible());
    }

    // The controller's ontop and notontop, each given twice: the window stays in the state
    // last asked for, and is never recreated or hidden.
    void ontopAndNotontopHoldWhenRepeated() {
        app::Form1 form;
        form.start();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const WId handle = form.winId();
        // On top counts only when the native window and the widget agree on the flag.
        auto ontop = [&form] {
            return bool(form.windowHandle()->flags() & Qt::WindowStaysOnTopHint) &&
                   bool(form.windowFlags() & Qt::WindowStaysOnTopHint);
        };
        form.ontop();
        form.ontop();
        QVERIFY(ontop());
        form.notontop();
        QVERIFY(!ontop());
        form.notontop();
        QVERIFY(!ontop());
        QCOMPARE(form.winId(), handle);
        QVERIFY(form.isVisible());
    }

    void optionsWindowIsSingleAndFeedingClosesIt() {
        savepet(guitest::runningpet(false));
        app::Form1 form;
        form.start();
        QWidget* right = child(form, "rightkey");
        QTest::mouseClick(right, Qt::LeftButton);
        QPointer<windows::Form3> options = form.form3();
        QVERIFY(options && options->isVisible());
        QTest::mouseClick(right, Qt::LeftButton);
        QCOMPARE(form.form3(), options.data());
        // Two clicks of R must leave a single options window among all the top-level widgets.
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += qobject_cast<windows::Form3*>(w) != nullptr;
        QCOMPARE(count, 1);

        // Spanking and petting leave the options window open.
        QTest::mouseClick(child(*options, "bnspank"), Qt::LeftButton);
        QTest::mouseClick(child(*options, "bnPet"), Qt::LeftButton);
        settle();
        QVERIFY(options && options->isVisible());

        const std::int16_t food = form.controller().record().foodamount;
        // Feeding adds 2 to the food amount, for example from 6 to 8, and closes the options
        // window.
        QTest::mouseClick(child(*options, "bnFeed"), Qt::LeftButton);
        QCOMPARE(form.controller().record().foodamount, std::int16_t(food + 2));
        settle();
        QVERIFY(!options && !form.form3());
        // The feed's statistics refresh left the statistics window existing but hidden.
        QVERIFY(form.form2() && !form.form2()->isVisible());
    }

    void exitKeySavesAndClosesEveryWindow() {
        savepet(guitest::runningpet(false));
        app::Form1 form;
        QSignalSpy exited(&form, &app::Form1::exited);
        form.start();
        QTest::mouseClick(child(form, "leftkey"), Qt::LeftButton);
        QTest::mouseClick(child(form, "rightkey"), Qt::LeftButton);
        QPointer<QWidget> stats = form.form2();
        QPointer<QWidget> options = form.form3();
        // The change is made only in memory, after the windows are open, so reading it back from
        // the file proves that the exit saved it.
        writable(form).foodamount = 3;

        QTest::mouseClick(child(form, "Command2"), Qt::LeftButton);
        QCOMPARE(exited.count(), 1);
        QVERIFY(!form.isVisible());
        // The clock stops along with the window.
        QVERIFY(!child<QTimer>(form, "Timer")->isActive());
        settle();
        QVERIFY(!stats && !options);
        QCOMPARE(guitest::readpet().foodamount, std::int16_t{3});
    }

    void exitWithoutPetWritesNothing() {
        app::Form1 form;  // no save file: waiting, time 0
        QSignalSpy exited(&form, &app::Form1::exited);
        form.start();
        QTest::mouseClick(child(form, "Command2"), Qt::LeftButton);
        QCOMPARE(exited.count(), 1);
        // QFileInfo reports size 0 for a missing file as well, so this holds whether no file
        // exists or an empty one does.
        QCOMPARE(QFileInfo(QStringLiteral("ctuvik.dat")).size(), 0);
    }

    void windowManagerCloseDoesWhatXDoes() {
        savepet(guitest::runningpet(false));
        app::Form1 form;
        QSignalSpy exited(&form, &app::Form1::exited);
        form.start();
        form.loadform2();
        writable(form).mood = 2;
        // close() returning true means the close was accepted, and it goes the same way the X key
        // does.
        QVERIFY(form.close());
        QCOMPARE(exited.count(), 1);
        QVERIFY(!form.isVisible());
        settle();
        QVERIFY(!form.form2());
        // The mood of 2 set before closing is found in the file.
        QCOMPARE(guitest::readpet().mood, std::int16_t{2});
    }

    void quittingOtherwiseSavesToo() {
        savepet(guitest::runningpet(false));
        app::Form1 form;
        form.start();
        writable(form).behaviour = 9;
        form.savebeforequit();  // what the application's aboutToQuit runs
        QCOMPARE(guitest::readpet().behaviour, std::int16_t{9});
    }

    void failedSaveAsksBeforeQuitting() {
        savepet(guitest::runningpet(false));
        app::Form1 form;
        QSignalSpy exited(&form, &app::Form1::exited);
        form.start();
        // The save cannot replace a directory.
        QVERIFY(QFile::remove(QStringLiteral("ctuvik.dat")));
        // A directory with the save file's name makes the save fail.
        QVERIFY(QDir().mkdir(QStringLiteral("ctuvik.dat")));

        QTest::mouseClick(child(form, "Command2"), Qt::LeftButton);
        QMessageBox* box = openbox(form, QStringLiteral("savefailedbox"));
        QVERIFY(box);
        // The message gives the absolute path of the file that could not be written.
        QVERIFY2(
            box->text().contains(QDir::current().absoluteFilePath(QStringLiteral("ctuvik.dat"))),
            qPrintable(box->text()));
        // No is the default, so pressing Return keeps the pet running.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        // The controller takes nothing else while it asks: no window of the toy may be used.
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        answer(box, QMessageBox::No);  // keep the pet running
        settle();
        QCOMPARE(exited.count(), 0);
        QVERIFY(form.isVisible());
        QVERIFY(child<QTimer>(form, "Timer")->isActive());

        QVERIFY(!form.close());  // a window-manager close asks the same question
        box = openbox(form, QStringLiteral("savefailedbox"));
        QVERIFY(box);
        // Yes quits without saving.
        answer(box, QMessageBox::Yes);  // quit without saving
        QCOMPARE(exited.count(), 1);
        QVERIFY(!form.isVisible());
    }

    void sessionsDieEndsWithoutAsking() {
        savepet(guitest::runningpet(false));
        app::Form1 form;
        QSignalSpy exited(&form, &app::Form1::exited);
        form.start();
        QVERIFY(QFile::remove(QStringLiteral("ctuvik.dat")));
        QVERIFY(QDir().mkdir(QStringLiteral("ctuvik.dat")));
        // What Qt sends the application when the session manager says Die.
        QEvent quit(QEvent::Quit);
        // The event is sent directly, so the quit is handled before this line returns.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        settle();
        QVERIFY(!openbox(form, QStringLiteral("savefailedbox")));
        QCOMPARE(exited.count(), 1);
        // The exit still reports the failed save through status 1, without asking.
        QCOMPARE(form.exitstatus(), 1);
        QVERIFY(!form.isVisible());
    }

    void secondToyOnTheFolderStartsNothing() {
        savepet(guitest::runningpet(false));
        // The file's bytes are kept so the test can later show that the second toy left them
        // untouched.
        const QByteArray before = [] {
            QFile f(QStringLiteral("ctuvik.dat"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        app::Form1 first;
        QCOMPARE(first.start(), presentation::Controller::Start::Runs);
        // This change lives only in the first toy's memory until its close saves it.
        writable(first).mood = 1;
        {
            app::Form1 second;
            // The box waits for its OK: read it and press OK once it is up.
            QString told;
            // start() does not return until the box is answered, so a polling timer is started
            // first and looks for the box every 10 ms.
            QTimer answerer;
            QObject::connect(&answerer, &QTimer::timeout, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* box = qobject_cast<QMessageBox*>(w);
                    if (!box || !box->isVisible() ||
                        box->objectName() != QLatin1String("folderbusybox"))
                        continue;
                    told = box->text();
                    box->button(QMessageBox::Ok)->click();
                }
            });
            answerer.start(10);
            // The folder is already held by the first toy, so the second one stops at the report.
            QCOMPARE(second.start(), presentation::Controller::Start::FolderTaken);
            QCOMPARE(told, windows::qtext(presentation::kFolderTakenReport));
            QCOMPARE(second.exitstatus(), 0);
            QVERIFY(!second.isVisible());
            QVERIFY(!child<QTimer>(second, "Timer")->isActive());
            QCOMPARE(second.controller().record().time, std::int16_t{0});  // the file was not read
            QVERIFY(second.close());  // and closing it writes nothing
        }
        QFile f(QStringLiteral("ctuvik.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The second toy neither read nor wrote the file.
        QCOMPARE(f.readAll(), before);
        QVERIFY(first.close());
        // The first toy's close saves the mood of 1 it held in memory.
        QCOMPARE(guitest::readpet().mood, std::int16_t{1});
    }

    void unreadableSaveFileIsReportedOnceAfterShowing() {
        // A directory in place of the save file cannot be read, so start-up fails and leaves the
        // pet at time 0.
        QVERIFY(QDir().mkdir(QStringLiteral("ctuvik.dat")));
        app::Form1 form;
        form.start();
        QVERIFY(!form.startupstatus().ok());
        QCOMPARE(form.controller().record().time, std::int16_t{0});
        QVERIFY(!child<QTimer>(form, "Timer")->isActive());
        // The report comes only after the window has been shown, through the event loop, so the
        // check waits for it.
        QTRY_VERIFY(openbox(form, QStringLiteral("reportbox")));
        QMessageBox* box = openbox(form, QStringLiteral("reportbox"));
        QVERIFY(box->text().contains(QStringLiteral("ctuvik.dat")));
        QVERIFY(box->text().contains(QStringLiteral("without a tuvik")));
        box->accept();
        settle();
        // Showing the window again brings no second report.
        form.hide();
        form.show();
        settle();
        QVERIFY(!form.findChild<QMessageBox*>());
    }

    void damagedSaveFileWithALivingPetGoesOnAndSaysSo() {
        // A living pet at time 700, saved whole before the file is cut.
        pet::PetRecord r = testsupport::livingpet();
        r.time = 700;
        savepet(r);
        QFile file(QStringLiteral("ctuvik.dat"));
        QVERIFY(file.resize(2049));  // cut inside the last value
        app::Form1 form;
        form.start();
        QCOMPARE(form.startupstatus().code, storage::Status::Code::Damaged);
        // Unlike the unreadable file above, a damaged file still gives a living pet, and its clock
        // runs.
        QVERIFY(child<QTimer>(form, "Timer")->isActive());
        QTRY_VERIFY(openbox(form, QStringLiteral("reportbox")));
        QMessageBox* box = openbox(form, QStringLiteral("reportbox"));
        // The report says the pet goes on.
        QVERIFY(box->text().contains(QStringLiteral("goes on")));
        box->accept();
    }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
