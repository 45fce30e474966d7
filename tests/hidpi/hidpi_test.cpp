// The main window at the device pixel ratio QT_SCALE_FACTOR asks for (the test runs once per
// ratio): the layout keeps its logical size, and every dot is a sharp square on the device
// pixel grid: all dots the same size, each pixel exactly the ring colour, black or the window's
// background between the dots, the ring equally wide on all four sides. A blurred or smoothed
// dot would show mixed colours at its edges; a dot drawn off the grid, squares or rings of
// uneven size.
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/form1.h"
#include "tests/gui/guifixture.h"
#include "tests/support/controlleraccess.h"

class HiDpiTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        m_dir = std::make_unique<guitest::WorkDir>();
        // A living pet with droppings pending: the front picture and the droppings icon on
        // screen.
        guitest::savepet(guitest::runningpet(true, "poo"));
        m_ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    }
    void cleanup() { m_dir.reset(); }

    void layoutkeepsitslogicalsize() {
        app::Form1 form;
        form.start();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.devicePixelRatioF(), m_ratio);
        QCOMPARE(form.size(), QSize(158, 149));
        const QPixmap shot = form.grab();
        QCOMPARE(shot.devicePixelRatio(), m_ratio);
        QCOMPARE(shot.size(), QSize(qRound(158 * m_ratio), qRound(149 * m_ratio)));
        // The panels keep their places in logical pixels and show their images at the ratio.
        const struct {
            const char* name;
            QRect place;
        } panels[] = {{"Picture1", {0, 0, 49, 153}},
                      {"Picture3", {48, 0, 60, 39}},
                      {"Picture4", {48, 95, 60, 57}},
                      {"Picture2", {108, -1, 58, 153}}};
        for (const auto& p : panels) {
            auto* panel = form.findChild<QLabel*>(QLatin1String(p.name));
            QVERIFY2(panel, p.name);
            QCOMPARE(panel->geometry(), p.place);
        }
    }

    // Above ratio 1 the skin images are drawn scaled with interpolation (new in-between
    // colours at their edges, as nearest-neighbour scaling would never give) and still show
    // the image in its place: scaled back down, the left panel matches its source image
    // (about 1 per channel on average; shifted by one pixel it would differ by 3).
    void skinscalessmoothly() {
        if (m_ratio == 1) QSKIP("nothing is scaled at ratio 1");
        app::Form1 form;
        form.start();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage source =
            QImage(QStringLiteral(":/picture1.png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!source.isNull());
        const QRect part(0, 0, 46, 146);  // inside the left panel, clear of its clipped edges
        const QRect device(0, 0, qFloor(part.width() * m_ratio), qFloor(part.height() * m_ratio));

        QSet<QRgb> sourcecolours, showncolours;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x) sourcecolours.insert(source.pixel(x, y));
        for (int y = 0; y < device.height(); ++y)
            for (int x = 0; x < device.width(); ++x) showncolours.insert(shot.pixel(x, y));
        QVERIFY2(!(showncolours - sourcecolours).isEmpty(),
                 "only the source's colours: not interpolated");

        const QImage back =
            shot.copy(device).scaled(part.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        long long total = 0;
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x) {
                const QRgb a = back.pixel(x, y), b = source.pixel(x, y);
                total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                         std::abs(qBlue(a) - qBlue(b));
            }
        }
        const double mean = double(total) / (3.0 * part.width() * part.height());
        QVERIFY2(mean < 2,
                 qPrintable(QStringLiteral("differs from its image by %1 per channel").arg(mean)));
    }

    void dotpixelsaresharp() {
        app::Form1 form;
        form.start();
        // Two dots switched off by dotoffswap, for the third border colour.
        pet::Tuvik& tuvik = presentation::ControllerTestAccess::tuvik(form.controller());
        tuvik.dotoffswap(2, 1);
        tuvik.dotoffswap(12, 13);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const display::DotGrid& grid = form.controller().grid();
        const QRgb background = form.palette().color(form.backgroundRole()).rgb();
        const double r = m_ratio;

        // Logical areas covered by the panels; device pixels whose centre lies there are not
        // the dot screen's.
        QList<QRectF> covered;
        for (const QLabel* panel :
             form.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            covered.append(QRectF(panel->geometry()));
        auto hidden = [&](int px, int py) {
            const QPointF centre((px + 0.5) / r, (py + 0.5) / r);
            for (const QRectF& c : covered)
                if (c.contains(centre)) return true;
            return false;
        };
        // A logical edge may land on either neighbouring device pixel edge, never further.
        auto near = [&](int device, double logical) {
            return device == qFloor(logical * r) || device == qCeil(logical * r);
        };

        int sizes = -1, rings = -1, looks[4] = {};
        // Every dot of rows and columns 0..13 (row 14 and most of column 14 lie under the
        // panels), with the logical pixel of gap around it where that is not under a panel.
        for (int x = 0; x < 14; ++x) {
            for (int y = 0; y < 14; ++y) {
                const QString where = QStringLiteral("dot (%1, %2)").arg(x).arg(y);
                const int left = 50 + 4 * x, top = 40 + 4 * y;
                // Where a panel's edge falls inside a device pixel that the dot might reach
                // (row 13 at fractional ratios), the panel cuts the square: not checked.
                const QRectF reach(QPointF(qFloor(left * r) / r, qFloor(top * r) / r),
                                   QPointF(qCeil((left + 3) * r) / r, qCeil((top + 3) * r) / r));
                if (std::any_of(covered.begin(), covered.end(),
                                [&](const QRectF& c) { return c.intersects(reach); }))
                    continue;
                const display::DotLook look = grid.look(x, y);
                const QRgb ring = guitest::ring(look);
                ++looks[static_cast<int>(look)];
                // The device pixels lying wholly within the dot's 4 x 4 logical cell.
                const QRect cell(QPoint(qCeil((left - 1) * r), qCeil((top - 1) * r)),
                                 QPoint(qFloor((left + 4) * r) - 1, qFloor((top + 4) * r) - 1));
                // The square: every pixel of the cell that is not background.
                QRect square;
                for (int py = cell.top(); py <= cell.bottom(); ++py)
                    for (int px = cell.left(); px <= cell.right(); ++px)
                        if (!hidden(px, py) && shot.pixel(px, py) != background)
                            square |= QRect(px, py, 1, 1);
                QVERIFY2(!square.isEmpty(), qPrintable(where + QStringLiteral(": not drawn")));
                QVERIFY2(square.width() == square.height(),
                         qPrintable(where + QStringLiteral(": %1 x %2 device pixels")
                                                .arg(square.width())
                                                .arg(square.height())));
                QVERIFY2(near(square.left(), left) && near(square.top(), top) &&
                             near(square.right() + 1, left + 3) &&
                             near(square.bottom() + 1, top + 3),
                         qPrintable(where + QStringLiteral(": off the grid at (%1, %2) size %3")
                                                .arg(square.left())
                                                .arg(square.top())
                                                .arg(square.width())));
                if (sizes < 0) sizes = square.width();
                QVERIFY2(square.width() == sizes,
                         qPrintable(where + QStringLiteral(": another size")));

                // The ring's width, read along the square's middle row, for a coloured ring.
                int width = 0;
                const int middle = square.top() + square.height() / 2;
                while (width < square.width() && shot.pixel(square.left() + width, middle) == ring)
                    ++width;
                if (ring != qRgb(0, 0, 0)) {
                    QVERIFY2(
                        near(width, 1) && 2 * width < square.width(),
                        qPrintable(where + QStringLiteral(": ring %1 pixels wide").arg(width)));
                    if (rings < 0) rings = width;
                    QVERIFY2(width == rings,
                             qPrintable(where + QStringLiteral(": another ring width")));
                }
                // Every pixel: background around, the ring colour within the ring, black inside.
                for (int py = cell.top(); py <= cell.bottom(); ++py) {
                    for (int px = cell.left(); px <= cell.right(); ++px) {
                        if (hidden(px, py)) continue;
                        QRgb want = background;
                        if (square.contains(px, py)) {
                            const QRect inner = square.adjusted(rings, rings, -rings, -rings);
                            want = (ring == qRgb(0, 0, 0) || inner.contains(px, py)) ? qRgb(0, 0, 0)
                                                                                     : ring;
                        }
                        QVERIFY2(
                            shot.pixel(px, py) == want,
                            qPrintable(
                                where +
                                QStringLiteral(": device pixel (%1, %2) is #%3, not #%4")
                                    .arg(px)
                                    .arg(py)
                                    .arg(shot.pixel(px, py) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                    .arg(want & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
                    }
                }
            }
        }
        // At a whole ratio there is one right answer: 3 r pixels square, a ring r wide.
        if (r == std::floor(r)) {
            QCOMPARE(sizes, qRound(3 * r));
            QCOMPARE(rings, qRound(r));
        }
        // The pet picture shows lit and unlit dots, and two were switched off.
        QVERIFY(looks[static_cast<int>(display::DotLook::Lit)] > 0);
        QVERIFY(looks[static_cast<int>(display::DotLook::Unlit)] > 0);
        QVERIFY(looks[static_cast<int>(display::DotLook::SwitchedOff)] == 2);
    }

  private:
    std::unique_ptr<guitest::WorkDir> m_dir;
    double m_ratio = 1;
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
