/*
 * Walks the RIFF chunks of a byte array to decide whether it holds a complete WAVE sound: the
 * header's size must fit the bytes, and a usable format chunk must come before a non-empty data
 * chunk that ends within that size.
 */
#include "app/wavecheck.h"

#include <QtEndian>

namespace app {

namespace {

quint32 u32at(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 u16at(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

bool goodformat(const QByteArray& b, qsizetype body, quint32 size) {
    // Sixteen bytes cover the tag, channels, rate and bits read below; since the body already fits
    // the bytes, these reads stay inside them.
    if (size < 16) return false;
    const quint16 tag = u16at(b, body);
    const quint16 channels = u16at(b, body + 2);
    const quint32 rate = u32at(b, body + 4);
    const quint16 bits = u16at(b, body + 14);
    const bool pcm = tag == 1 || tag == 3 || tag == 0xFFFE;  // integer, float, extensible
    return pcm && channels > 0 && rate > 0 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

}  // namespace

bool iscompletewave(const QByteArray& b) {
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return false;
    const qint64 end = 8 + qint64(u32at(b, 4));
    if (end > b.size()) return false;
    bool format = false;
    qint64 at = 12;
    // Eight bytes are needed for a chunk's id and size; fewer left before the end means no data
    // chunk was found.
    while (at + 8 <= end) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = u32at(b, at + 4);
        const qint64 body = at + 8;
        if (body + qint64(size) > end) return false;
        if (id == "fmt ") format = goodformat(b, body, size);
        if (id == "data") return format && size > 0;
        // A 3-byte chunk at 12 moves the walk to 12 + 8 + 3 + 1 = 24.
        at = body + size + (size & 1);  // chunks are padded to even lengths
    }
    return false;
}

}  // namespace app
