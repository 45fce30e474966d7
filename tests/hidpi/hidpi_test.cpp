// The main window at the device pixel ratio QT_SCALE_FACTOR or a fractional screen scale
// (QT_SCREEN_SCALE_FACTORS) asks for (the test runs once per ratio): the layout keeps its logical
// size, the skin is scaled smoothly, and the dot screen is painted pixel for pixel as the shared
// dot geometry says, with a blank screen as light as at 96 dpi. A blurred dot would show mixed
// colours at its edges; a dot painted in logical units, squares of uneven size or off the
// geometry's grid.
#include <QFile>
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
#include "presentation/dotgeometry.h"
#include "presentation/keyletters.h"
#include "presentation/layout.h"
#include "tests/gui/guifixture.h"
#include "tests/support/controlleraccess.h"

namespace {

// Device pixels under the panels: a panel's edges land on its logical edges times the ratio,
// rounded to the nearest device pixel, halves up.
class PanelCover {
  public:
    PanelCover(const QWidget& form, double ratio) {
        for (const QLabel* panel :
             form.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect r = panel->geometry();
            m_panels.append(presentation::scaledrect({r.x(), r.y(), r.width(), r.height()}, ratio));
        }
    }
    bool operator()(int px, int py) const {
        for (const presentation::Rect& c : m_panels)
            if (px >= c.left && px < c.right() && py >= c.top && py < c.bottom()) return true;
        return false;
    }

  private:
    QList<presentation::Rect> m_panels;
};

bool within(const presentation::Rect& r, int px, int py) {
    return px >= r.left && px < r.right() && py >= r.top && py < r.bottom();
}

// What the geometry puts at a device pixel of the opening.
QRgb expected(const presentation::DotGeometry& g, const display::DotGrid& grid, int px, int py,
              QRgb background) {
    if (!within(g.shown, px, py)) return background;
    for (int k = 0; k < display::kDotCount; ++k) {
        if (!within(g.dot(k), px, py)) continue;
        if (within(g.centreof(k), px, py)) return qRgb(0, 0, 0);
        return guitest::ring(grid.look(k));
    }
    return background;
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        m_dir = std::make_unique<guitest::WorkDir>();
        // A living pet with droppings pending: the front picture and the droppings icon on
        // screen.
        guitest::savepet(guitest::runningpet(true, "poo"));
        // Qt's own scale times the screen's (a fractional desktop scale).
        m_ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble() *
                  qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS", QStringLiteral("1")).toDouble();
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
        // At 1.25 the part's device size (57 pixels for 46) rounds too far from the ratio for
        // the comparison below: shifted by a pixel the panel compares as well as in place.
        if (m_ratio == 1.25) QSKIP("the comparison cannot tell a shifted panel at ratio 1.25");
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

    // Every device pixel of the dot screen is what the shared dot geometry says: the ring
    // colour of its dot's look, black in the centre (and all over a lit dot), the window's
    // background in the gaps and wherever the geometry shows no dots. The panels cover no
    // pixel of rows and columns 0..13. One wrong pixel names itself.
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
        const presentation::DotGeometry g = presentation::dotgeometry(m_ratio);
        const PanelCover covered(form, m_ratio);

        int looks[4] = {};
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y) {
                const presentation::Rect d = g.dot(15 * x + y);
                if (y < 14 && x < 14) {
                    ++looks[static_cast<int>(grid.look(x, y))];
                    for (int py = d.top; py < d.bottom(); ++py)
                        for (int px = d.left; px < d.right(); ++px)
                            QVERIFY2(!covered(px, py),
                                     qPrintable(QStringLiteral("dot (%1, %2) is cut by a panel")
                                                    .arg(x)
                                                    .arg(y)));
                }
            }
        const presentation::Rect& o = g.opening;
        for (int py = o.top; py < o.bottom(); ++py) {
            for (int px = o.left; px < o.right(); ++px) {
                if (covered(px, py)) continue;
                const QRgb want = expected(g, grid, px, py, background);
                QVERIFY2(shot.pixel(px, py) == want,
                         qPrintable(QStringLiteral("device pixel (%1, %2) is #%3, not #%4")
                                        .arg(px)
                                        .arg(py)
                                        .arg(shot.pixel(px, py) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                        .arg(want & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
            }
        }
        // The pet picture shows lit and unlit dots, and two were switched off.
        QVERIFY(looks[static_cast<int>(display::DotLook::Lit)] > 0);
        QVERIFY(looks[static_cast<int>(display::DotLook::Unlit)] > 0);
        QVERIFY(looks[static_cast<int>(display::DotLook::SwitchedOff)] == 2);
    }

    // A blank screen is as light as at 96 dpi (within 10 of 255 on the mean of red, green and
    // blue over the opening), and its dots are squares of the geometry's size.
    void blankscreenkeepsitsbrightness() {
        QVERIFY(QFile::remove(QStringLiteral("ctuvik.dat")));
        app::Form1 form;
        form.start();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const PanelCover covered(form, m_ratio);
        const presentation::DotGeometry g = presentation::dotgeometry(m_ratio);

        // The 96-dpi look, from the layout alone: 3 x 3 dots at a pitch of 4, one black pixel
        // in each, the background between, column 14 two pixels wide, row 14 hidden.
        const QRgb background = form.palette().color(form.backgroundRole()).rgb();
        const presentation::Colour unlit = presentation::bordercolour(display::DotLook::Unlit);
        const double ring = (unlit.red + unlit.green + unlit.blue) / 3.0;
        const double back = (qRed(background) + qGreen(background) + qBlue(background)) / 3.0;
        const int rings = 14 * 14 * 8 + 14 * 5, centres = 14 * 14 + 14;
        const double at96 = (ring * rings + back * (59 * 56 - rings - centres)) / (59 * 56);

        double sum = 0;
        int n = 0;
        const presentation::Rect& o = g.opening;
        for (int py = o.top; py < o.bottom(); ++py)
            for (int px = o.left; px < o.right(); ++px) {
                if (covered(px, py)) continue;
                const QRgb c = shot.pixel(px, py);
                sum += (qRed(c) + qGreen(c) + qBlue(c)) / 3.0;
                ++n;
            }
        const double mean = sum / n;
        // The first dot's size, read from the picture: its run of ring colour.
        int width = 0, height = 0;
        const QRgb light = qRgb(unlit.red, unlit.green, unlit.blue);
        while (shot.pixel(g.left + width, g.top) == light) ++width;
        while (shot.pixel(g.left, g.top + height) == light) ++height;
        qInfo(
            "scale %g: blank screen mean %.1f (96 dpi %.1f), dots %d x %d device pixels, "
            "ring %d, centre %d, pitch %d",
            m_ratio, mean, at96, width, height, g.ring(), g.centre, g.pitch);
        QCOMPARE(width, g.size);
        QCOMPARE(height, g.size);
        QVERIFY2(std::abs(mean - at96) <= 10,
                 qPrintable(QStringLiteral("mean %1, at 96 dpi %2").arg(mean).arg(at96)));
    }

    // The keys' letters are their pictures on whole device pixels: around each letter, inside
    // the bevel, a pixel is black exactly where the shared letter ink says, and the key's face
    // colour elsewhere (over the i key's picture, only the ink is checked). A letter drawn from a
    // font, or off the device grid, names its first wrong pixel.
    void keylettersaresharp() {
        app::Form1 form;
        form.start();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb face = qRgb(presentation::kKeyFace.red, presentation::kKeyFace.green,
                               presentation::kKeyFace.blue);
        for (const presentation::KeyControl& key : presentation::kKeys) {
            const std::vector<presentation::Rect> ink =
                presentation::letterink(key, false, m_ratio);
            const presentation::Rect box = presentation::keyface(key, false).letter;
            const presentation::Rect around = presentation::scaledrect(
                {box.left - 1, box.top - 1, box.width + 2, box.height + 2}, m_ratio);
            const bool picture = presentation::keypicture(key) > 0;
            for (int py = around.top; py < around.bottom(); ++py) {
                for (int px = around.left; px < around.right(); ++px) {
                    const bool inked = std::any_of(
                        ink.begin(), ink.end(), [&](const auto& r) { return within(r, px, py); });
                    if (picture && !inked) continue;
                    const QRgb want = inked ? qRgb(0, 0, 0) : face;
                    QVERIFY2(shot.pixel(px, py) == want,
                             qPrintable(
                                 QStringLiteral("key %1, device pixel (%2, %3) is #%4")
                                     .arg(QChar::fromLatin1(key.letter))
                                     .arg(px)
                                     .arg(py)
                                     .arg(shot.pixel(px, py) & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
                }
            }
        }
    }

  private:
    std::unique_ptr<guitest::WorkDir> m_dir;
    double m_ratio = 1;
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
