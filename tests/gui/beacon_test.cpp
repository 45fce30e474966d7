// The one-toy-per-folder beacon: a call reaches the copy listening for the same folder, however
// the folder is spelled, and no other; a name stays taken while its copy lives and is free as
// soon as it is gone.
#include "app/beacon.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

class BeaconTest : public QObject {
    Q_OBJECT

  private slots:
    void aCallReachesTheCopyOfItsFolderOnly_data() {
        QTest::addColumn<QString>("called");  // relative to the scratch folder
        QTest::addColumn<bool>("reached");
        QTest::newRow("the same folder") << QStringLiteral("pets") << true;
        QTest::newRow("through a link") << QStringLiteral("link") << true;
        QTest::newRow("with dots") << QStringLiteral("pets/../pets/.") << true;
        QTest::newRow("another folder") << QStringLiteral("other") << false;
        QTest::newRow("a folder inside") << QStringLiteral("pets/inner") << false;
    }
    void aCallReachesTheCopyOfItsFolderOnly() {
        QFETCH(QString, called);
        QFETCH(bool, reached);
        QTemporaryDir scratch;
        QDir dir(scratch.path());
        QVERIFY(dir.mkpath(QStringLiteral("pets/inner")) && dir.mkdir(QStringLiteral("other")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("pets")),
                            dir.filePath(QStringLiteral("link"))));

        app::Beacon beacon(dir.filePath(QStringLiteral("pets")));
        QVERIFY(beacon.listening());
        QSignalSpy spy(&beacon, &app::Beacon::called);
        QCOMPARE(app::Beacon::call(dir.filePath(called)), reached);
        if (reached) {
            QTRY_COMPARE(spy.count(), 1);
        } else {
            // The call came back unanswered: nothing is on its way to the event loop.
            QCoreApplication::processEvents();
            QCOMPARE(spy.count(), 0);
        }
    }

    void aNameIsTakenWhileItsCopyLives() {
        QTemporaryDir scratch;
        auto first = std::make_unique<app::Beacon>(scratch.path());
        QVERIFY(first->listening());
        app::Beacon second(scratch.path());
        QVERIFY(!second.listening());
        first.reset();
        QVERIFY(!app::Beacon::call(scratch.path()));
        app::Beacon third(scratch.path());
        QVERIFY(third.listening());
        QVERIFY(app::Beacon::call(scratch.path()));
    }
};

}  // namespace

QTEST_GUILESS_MAIN(BeaconTest)
#include "beacon_test.moc"
