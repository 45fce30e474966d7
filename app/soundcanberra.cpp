// The alert sound through libcanberra, the desktop's event-sound library: PulseAudio (or
// PipeWire's PulseAudio server) where its back end is installed and a server runs, ALSA
// otherwise.
#include <canberra.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "app/logline.h"
#include "app/soundcue.h"
#include "presentation/identity.h"

#ifdef TUVIK_QUIET_ALSA
#include <alsa/asoundlib.h>
#endif

namespace app {

namespace {

constexpr std::uint32_t kCueId = 1;  // every cue shares it, so a new one can cancel the last

#ifdef TUVIK_QUIET_ALSA
// ALSA's library writes its complaints (no sound card, no such device) to standard error;
// whether a cue was heard is the toy's own business to report.
void quietalsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// The built-in copy as a file canberra can open: an anonymous file in memory, reached through
// /proc/self/fd. Nothing is written to disk or left behind after a crash, no directory needs to
// be writable, and no other program can see or replace it. Returns -1 when it cannot be made.
int builtinfile() {
    QFile resource(builtinsound().path().prepend(QLatin1Char(':')));
    if (!resource.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = resource.readAll();
    const int fd = memfd_create(soundname().toUtf8().constData(), MFD_CLOEXEC);
    if (fd < 0) return -1;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n <= 0) {
            ::close(fd);
            return -1;
        }
        done += n;
    }
    return fd;
}

}  // namespace

struct SoundCue::Player {
    ~Player() {
        if (context) ca_context_destroy(context);
        if (builtinfd >= 0) ::close(builtinfd);
    }

    // Opens the library's connection to the sound system; 0 or a canberra error.
    int open() {
        if (context) return CA_SUCCESS;
#ifdef TUVIK_QUIET_ALSA
        snd_lib_error_set_handler(&quietalsa);
#endif
        int r = ca_context_create(&context);
        const std::string name(presentation::kProduct);
        const std::string id(presentation::kAppId);
        const std::string icon(presentation::kCommand);
        if (r == CA_SUCCESS)
            r = ca_context_change_props(context, CA_PROP_APPLICATION_NAME, name.c_str(),
                                        CA_PROP_APPLICATION_ID, id.c_str(),
                                        CA_PROP_APPLICATION_ICON_NAME, icon.c_str(), nullptr);
        if (r == CA_SUCCESS) r = ca_context_open(context);
        if (r != CA_SUCCESS) close();
        return r;
    }
    // Drops the connection; the next cue opens a new one, so a sound server started later (or
    // restarted) is found.
    void close() {
        if (context) ca_context_destroy(context);
        context = nullptr;
    }

    int playfile(const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        ca_context_cancel(context, kCueId);  // a cue still playing starts again from the beginning
        const std::string description = std::string(presentation::kProduct) + " alert";
        return ca_context_play(context, kCueId, CA_PROP_MEDIA_FILENAME, name.constData(),
                               CA_PROP_MEDIA_ROLE, "event", CA_PROP_EVENT_DESCRIPTION,
                               description.c_str(), CA_PROP_CANBERRA_CACHE_CONTROL, "never",
                               nullptr);
    }

    int playbuiltin() {
        if (builtinfd < 0) builtinfd = builtinfile();
        if (builtinfd < 0) return CA_ERROR_OOM;
        return playfile(QStringLiteral("/proc/self/fd/%1").arg(builtinfd));
    }

    // Says once per run that the toy is silent.
    void silent(int error) {
        close();
        if (told) return;
        told = true;
        logline(std::string("the alert sound cannot be played: ") + ca_strerror(error));
    }

    ca_context* context = nullptr;
    int builtinfd = -1;  // the built-in copy in memory, made on its first cue
    QUrl source;
    bool told = false;
};

SoundCue::SoundCue(QObject* parent) : QObject(parent), m_player(std::make_unique<Player>()) {
    setObjectName(QStringLiteral("MediaPlayer1"));
}

SoundCue::~SoundCue() = default;

QUrl SoundCue::source() const {
    return m_player->source;
}

bool SoundCue::playing() const {
    int playing = 0;
    return m_player->context && ca_context_playing(m_player->context, kCueId, &playing) == 0 &&
           playing != 0;
}

void SoundCue::play() {
    Player& p = *m_player;
    if (const int r = p.open(); r != CA_SUCCESS) {
        p.silent(r);
        return;
    }
    const QFileInfo local(localsound());
    const bool triedlocal = m_local.playable(local);
    if (triedlocal) {
        p.source = QUrl::fromLocalFile(local.absoluteFilePath());
        if (p.playfile(local.absoluteFilePath()) == CA_SUCCESS) return;
    }
    // The copy plays when there is no usable local file, or the library could not play it (an
    // encoding its reader lacks, such as 24-bit or float samples; the file went away).
    p.source = builtinsound();
    if (const int r = p.playbuiltin(); r != CA_SUCCESS) {
        p.silent(r);
        return;
    }
    if (triedlocal) m_local.refuse();  // the copy plays where the file did not: keep to the copy
}

}  // namespace app
