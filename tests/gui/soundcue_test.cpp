// The alert sound, heard: a private PulseAudio server with a null sink takes the cues, and its
// monitor is recorded, so the tests check what comes out of the speaker, not what the player
// says. Which sound played is told apart by length: the built-in copy lasts 0.35 s, the local
// test tone 0.15 s. Without a sound server the cue stays silent and writes at most one line.
#include "app/soundcue.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "tests/gui/guifixture.h"

namespace {

constexpr int kRate = 22050;    // the recording's rate (that of the built-in copy too)
constexpr int kLoud = 500;      // a sample above this is sound, below it silence
constexpr double kSlack = 0.1;  // a recorded sound's share it may differ by (resampling)

void put16(QByteArray& b, int v) {
    b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}
void put32(QByteArray& b, qint64 v) {
    put16(b, int(v & 0xFFFF));
    put16(b, int((v >> 16) & 0xFFFF));
}

// A mono WAVE file of a 110 Hz square wave: 16-bit samples by default, or 24-bit, which the
// toy accepts as complete but libcanberra's reader cannot decode.
QByteArray tone(double seconds, int bits = 16) {
    const int frames = int(seconds * kRate);
    const int bytes = bits / 8;
    QByteArray b("RIFF");
    put32(b, 36 + qint64(frames) * bytes);
    b.append("WAVEfmt ");
    put32(b, 16);
    put16(b, 1);
    put16(b, 1);
    put32(b, kRate);
    put32(b, qint64(kRate) * bytes);
    put16(b, bytes);
    put16(b, bits);
    b.append("data");
    put32(b, qint64(frames) * bytes);
    for (int i = 0; i < frames; ++i) {
        const int v = (i / 100) % 2 ? 8000 : -8000;
        if (bits == 24) b.append(char(0));
        put16(b, v);
    }
    return b;
}

QByteArray builtincopy() {
    QFile f(QStringLiteral(":/sound1.mus"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Seconds of sound in 16-bit little-endian mono at kRate: the loud samples, counted, so that a
// gap the sound server leaves when it falls behind does not count.
double loudtime(const QByteArray& pcm, qsizetype from = 0) {
    qsizetype loud = 0;
    for (qsizetype i = from; i + 1 < pcm.size(); i += 2)
        if (std::abs(int(qint16(quint8(pcm[i]) | (quint8(pcm[i + 1]) << 8)))) > kLoud) ++loud;
    return double(loud) / kRate;
}

// The length of the built-in copy's sound, measured like a recording.
double builtinlength() {
    const QByteArray wav = builtincopy();
    const qsizetype data = wav.indexOf("data");
    return data < 0 ? 0.0 : loudtime(wav, data + 8);
}

// Records the null sink's monitor as 16-bit mono at kRate.
class Recorder {
  public:
    bool start(const QString& server) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), server);
        m_parec.setProcessEnvironment(env);
        m_parec.start(
            QStringLiteral("parec"),
            {QStringLiteral("--device=tuvik.monitor"), QStringLiteral("--raw"),
             QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
             QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--latency-msec=20")});
        // The monitor sends silence from the start: the first bytes mean it is recording.
        return m_parec.waitForStarted(5000) &&
               QTest::qWaitFor([this] { return !take().isEmpty(); }, 5000);
    }
    ~Recorder() {
        m_parec.kill();
        m_parec.waitForFinished(5000);
    }
    // Everything recorded so far.
    const QByteArray& take() {
        m_pcm += m_parec.readAllStandardOutput();
        return m_pcm;
    }
    // Whether a sound has come and gone again for half a second.
    bool soundover() {
        const QByteArray& pcm = take();
        qsizetype last = -1;
        for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
            if (std::abs(int(qint16(quint8(pcm[i]) | (quint8(pcm[i + 1]) << 8)))) > kLoud) last = i;
        return last >= 0 && (pcm.size() - last) / 2 > kRate / 2;
    }
    // Whether at least this many seconds of sound have been recorded.
    bool heardfor(double seconds) { return loudtime(take()) >= seconds; }
    // The largest sample recorded.
    int peak() {
        int most = 0;
        const QByteArray& pcm = take();
        for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
            most =
                std::max(most, std::abs(int(qint16(quint8(pcm[i]) | (quint8(pcm[i + 1]) << 8)))));
        return most;
    }

  private:
    QProcess m_parec;
    QByteArray m_pcm;
};

class SoundCueTest : public QObject {
    Q_OBJECT

    testsupport::ScratchDir m_home{"pulseaudio"};  // the server's home and runtime directory
    QProcess m_server;
    QString m_address;  // unix:<socket>

    // The server's home, or a file in it.
    QString home(const char* name = "") const {
        return QString::fromStdString((m_home.path() / name).string());
    }

  private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() &&
                     !QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty(),
                 "needs pulseaudio and pulseaudio-utils (tools/install-deps.sh)");
        const QString socket = home("native");
        m_address = QStringLiteral("unix:") + socket;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home());
        env.remove(QStringLiteral("PULSE_SERVER"));
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The server ends with the test, even when the test is killed or crashes.
        m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // A server of its own, even as root (--system=false), that stays until it is killed or
        // has had no client for a minute.
        m_server.start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
             QStringLiteral("--disallow-exit"), QStringLiteral("--exit-idle-time=60"),
             QStringLiteral("--disable-shm"), QStringLiteral("--log-level=error"),
             QStringLiteral("-n"),
             QStringLiteral("--load=module-null-sink sink_name=tuvik rate=44100"),
             QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                 socket});
        QVERIFY(m_server.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket) || m_server.state() != QProcess::Running,
                                 10000);
        QVERIFY2(m_server.state() == QProcess::Running, "the sound server did not start");
        // The cues and the recorder find the server through this; no cookie of the user's own
        // is read or written.
        qputenv("PULSE_COOKIE", home("cookie").toLocal8Bit());
        QVERIFY(builtinlength() > 0.2);
    }

    void cleanupTestCase() {
        m_server.kill();
        m_server.waitForFinished(5000);
    }

    void withoutServerTheCueIsSilentAndSaysSoOnce_data() {
        QTest::addColumn<QByteArray>("driver");  // CANBERRA_DRIVER; empty: the library's choice
        QTest::newRow("first that opens") << QByteArray();
        QTest::newRow("ALSA, whose library talks on standard error") << QByteArray("alsa");
    }
    void withoutServerTheCueIsSilentAndSaysSoOnce() {
        QFETCH(QByteArray, driver);
        guitest::WorkDir dir;
        if (driver.isEmpty()) {
            qunsetenv("CANBERRA_DRIVER");
        } else {
            qputenv("CANBERRA_DRIVER", driver);
        }
        // A server address where nothing listens; ALSA, tried next, finds no sound card here
        // (on a machine with one, the cue may be heard: either way nothing more is said).
        qputenv("PULSE_SERVER", ("unix:" + home("nobody")).toLocal8Bit());
        QTemporaryFile err;
        QVERIFY(err.open());
        std::fflush(stderr);
        const int saved = ::dup(2);
        ::dup2(err.handle(), 2);
        app::SoundCue cue;
        for (int i = 0; i < 4; ++i) cue.play();
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        qunsetenv("CANBERRA_DRIVER");
        err.seek(0);
        const QByteArray said = err.readAll();
        QVERIFY2(said.count('\n') <= 1 && (said.isEmpty() || said.startsWith("virtual-tuvik: ")),
                 said.constData());
    }

    void heardIsTheLocalFileOrTheBuiltInCopy_data() {
        QTest::addColumn<QByteArray>("local");  // contents of sound1.mus; empty: no file
        QTest::addColumn<bool>("builtin");
        QTest::newRow("no file") << QByteArray() << true;
        QTest::newRow("a tone") << tone(0.15) << false;
        QTest::newRow("not a sound") << QByteArray("not a sound") << true;
        QTest::newRow("cut short") << tone(0.15).left(60) << true;
        QTest::newRow("24-bit, which the player cannot read") << tone(0.15, 24) << true;
    }
    void heardIsTheLocalFileOrTheBuiltInCopy() {
        QFETCH(QByteArray, local);
        QFETCH(bool, builtin);
        guitest::WorkDir dir;
        if (!local.isEmpty()) {
            QFile f(QStringLiteral("sound1.mus"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(local);
        }
        qputenv("PULSE_SERVER", m_address.toLocal8Bit());
        Recorder rec;
        QVERIFY(rec.start(m_address));
        app::SoundCue cue;
        cue.play();
        QTRY_VERIFY_WITH_TIMEOUT(cue.playing(), 5000);  // play() did not wait for the sound
        QTRY_VERIFY_WITH_TIMEOUT(rec.soundover(), 5000);
        const double heard = loudtime(rec.take());
        // Which of the two was heard: the one its length is nearer to. A loaded machine may lose
        // a little of the recording, never add to it.
        const double expected = builtin ? builtinlength() : 0.15;
        const double other = builtin ? 0.15 : builtinlength();
        QVERIFY2(
            std::abs(heard - expected) < std::abs(heard - other) && heard < (1 + kSlack) * expected,
            qPrintable(QStringLiteral("heard %1 s, expected %2 s").arg(heard).arg(expected)));
        QCOMPARE(cue.source().scheme(), builtin ? QStringLiteral("qrc") : QStringLiteral("file"));
    }

    void aCueWhileOnePlaysStartsTheSoundAgain() {
        guitest::WorkDir dir;
        QFile f(QStringLiteral("sound1.mus"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tone(0.3));
        f.close();
        qputenv("PULSE_SERVER", m_address.toLocal8Bit());
        Recorder rec;
        QVERIFY(rec.start(m_address));
        app::SoundCue cue;
        cue.play();
        QTRY_VERIFY_WITH_TIMEOUT(rec.heardfor(0.1), 5000);
        cue.play();
        QTRY_VERIFY_WITH_TIMEOUT(rec.soundover(), 5000);
        // The second cue played whole after at least 0.1 s of the first: longer than one tone.
        const double heard = loudtime(rec.take());
        QVERIFY2(heard > 0.33 && heard < 0.6,
                 qPrintable(QStringLiteral("heard %1 s of a 0.3 s tone").arg(heard)));
        // The first was cut where the second began: two tones on top of each other would add
        // up to twice the tone's amplitude of 8000 (resampling overshoots it by a fifth).
        QVERIFY2(rec.peak() < 12000, qPrintable(QString::number(rec.peak())));
    }
};

}  // namespace

QTEST_MAIN(SoundCueTest)
#include "soundcue_test.moc"
