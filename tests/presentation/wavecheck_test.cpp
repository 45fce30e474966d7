// Which sound files the toy hands to a player: complete WAVE files of a plausible PCM format.
#include "presentation/wavecheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes v as four bytes, least significant first, the byte order of RIFF fields; put16 does the
// same with two.
void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A chunk is its four-byte id, its body length, the body, and one zero pad byte after an
// odd-length body; the length counts the body without the pad, so a 3-byte body takes 4 bytes of
// room.
Bytes chunk(const char* id, const Bytes& body) {
    Bytes c(id, id + 4);
    put32(c, static_cast<std::uint32_t>(body.size()));
    c.insert(c.end(), body.begin(), body.end());
    if (body.size() % 2) c.push_back(0);
    return c;
}

// The defaults describe plain PCM, 16-bit mono at 22050 Hz.
struct Format {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    int byterate = -1;    // -1: consistent with the rest
    int blockalign = -1;  // -1: consistent
};

Bytes fmt(const Format& f) {
    Bytes b;
    // Block size is channels times whole bytes per sample: 2 channels of 16 bits give 4; the
    // default byte rate for 16-bit mono at 22050 Hz is 22050 × 2 = 44100; 12 bits divide down to 1
    // byte.
    const std::uint32_t block = f.channels * (f.bits / 8u);
    put16(b, f.tag);
    put16(b, f.channels);
    put32(b, f.rate);
    put32(b, f.byterate < 0 ? f.rate * block : static_cast<std::uint32_t>(f.byterate));
    put16(b, static_cast<std::uint16_t>(f.blockalign < 0 ? block : f.blockalign));
    put16(b, f.bits);
    return b;
}

// An extensible format: the plain part with the extensible tag, then its extension with the
// valid bits and the sub-format's tag (1 PCM, 3 float, 6 A-law); extension 0 leaves it out.
Bytes extensible(Format f, std::uint16_t subformat, std::uint16_t valid,
                 std::uint16_t extension = 22) {
    f.tag = 0xFFFE;
    Bytes b = fmt(f);
    if (extension == 0) return b;
    put16(b, extension);
    put16(b, valid);
    put32(b, 0x3);  // front left and right
    put16(b, subformat);
    // With these 14 bytes after the sub-format tag the extension comes to 2 + 4 + 2 + 14 = 22
    // bytes, the default size, so any other extension argument makes the stated size disagree with
    // the bytes that follow.
    b.insert(b.end(),
             {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71});
    return b;
}

Bytes riff(const Bytes& chunks) {
    Bytes b{'R', 'I', 'F', 'F'};
    // The RIFF size counts the WAVE tag and every chunk after it, but not the eight bytes of the
    // RIFF id and size themselves.
    put32(b, static_cast<std::uint32_t>(4 + chunks.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The data body is samples bytes of 0x10; the default 200 is 100 blocks of 16-bit mono.
Bytes wavewith(const Bytes& format, std::size_t samples = 200) {
    return riff(chunk("fmt ", format) + chunk("data", Bytes(samples, 0x10)));
}
Bytes wave(const Format& f, std::size_t samples = 200) {
    return wavewith(fmt(f), samples);
}

struct Case {
    const char* name;
    Bytes bytes;
    bool accepted;
};

TEST(WaveCheck, AcceptsOnlyCompletePlausibleSounds) {
    const Bytes good = wave({});
    // Dropping the last byte leaves the data chunk claiming one byte more than the file holds.
    Bytes cut = good;
    cut.pop_back();
    // The data chunk is appended by hand so its size can claim 400 bytes while only 200 follow;
    // the RIFF size, taken before, covers the fmt chunk alone.
    Bytes overrun = riff(chunk("fmt ", fmt({})));
    overrun.insert(overrun.end(), {'d', 'a', 't', 'a'});
    put32(overrun, 400);
    overrun.resize(overrun.size() + 200, 0x10);
    // Sample counts are chosen so data holds 100 whole blocks (600 for 24-bit stereo, 800 for
    // 32-bit stereo, 1600 for eight 16-bit channels, 1800 for nine), so the field under test is
    // the only thing that can reject a case; rates of 8000 and 192000 Hz pass while their outer
    // neighbours fail.
    const Case cases[] = {
        {"16-bit mono at 22050 Hz", good, true},
        {"8-bit stereo at 8000 Hz", wave({1, 2, 8000, 8}), true},
        {"24-bit at 192000 Hz", wave({1, 2, 192000, 24}, 600), true},
        {"float at 48000 Hz", wave({3, 2, 48000, 32}, 800), true},
        {"extensible 16-bit PCM", wavewith(extensible({1, 2, 44100, 16}, 1, 16)), true},
        {"extensible 20 bits in 24", wavewith(extensible({1, 2, 44100, 24}, 1, 20), 600), true},
        {"extensible float", wavewith(extensible({1, 2, 48000, 32}, 3, 32), 800), true},
        {"extensible without its extension", wavewith(extensible({1, 2, 44100, 16}, 1, 16, 0)),
         false},
        {"extensible A-law", wavewith(extensible({1, 1, 8000, 8}, 6, 8)), false},
        {"extensible float of 16 bits", wavewith(extensible({1, 1, 22050, 16}, 3, 16)), false},
        {"extensible, extension said shorter", wavewith(extensible({1, 2, 44100, 16}, 1, 16, 20)),
         false},
        {"extensible, more valid bits than the sample",
         wavewith(extensible({1, 2, 44100, 16}, 1, 17)), false},
        {"extensible, no valid bits", wavewith(extensible({1, 2, 44100, 16}, 1, 0)), false},
        {"eight channels", wave({1, 8, 44100, 16}, 1600), true},
        {"odd chunk before fmt",
         riff(chunk("LIST", {1, 2, 3}) + chunk("fmt ", fmt({})) + chunk("data", Bytes(200, 0x10))),
         true},
        {"cut short", cut, false},
        {"data runs past the end", overrun, false},
        {"no fmt", riff(chunk("data", Bytes(200, 0x10))), false},
        {"data before fmt", riff(chunk("data", Bytes(200, 0x10)) + chunk("fmt ", fmt({}))), false},
        {"empty data", riff(chunk("fmt ", fmt({})) + chunk("data", {})), false},
        {"12-bit samples", wave({1, 1, 22050, 12}), false},
        {"float of 16 bits", wave({3, 1, 22050, 16}), false},
        {"compressed (ADPCM)", wave({2, 1, 22050, 16}), false},
        {"A-law", wave({6, 1, 8000, 8}), false},
        {"no channels", wave({1, 0, 22050, 16}), false},
        {"nine channels", wave({1, 9, 22050, 16}, 1800), false},
        {"65535 channels", wave({1, 65535, 22050, 16}), false},
        {"rate 1 Hz", wave({1, 1, 1, 16}), false},
        {"rate 8 Hz", wave({1, 1, 8, 16}), false},
        {"rate 40 Hz", wave({1, 1, 40, 16}), false},
        {"rate 7999 Hz", wave({1, 1, 7999, 16}), false},
        {"rate 192001 Hz", wave({1, 1, 192001, 16}), false},
        {"rate 4294967295 Hz", wave({1, 1, 4294967295u, 16}), false},
        {"block size wrong", wave({1, 2, 22050, 16, -1, 2}), false},
        {"byte rate wrong", wave({1, 1, 22050, 16, 1}), false},
        {"data shorter than a block", wave({1, 2, 22050, 16}, 2), false},
        {"fmt shorter than 16 bytes", riff(chunk("fmt ", Bytes(14, 1)) + chunk("data", Bytes(8))),
         false},
        {"chunk size near 4 GiB",
         riff(chunk("fmt ", fmt({})) + Bytes{'d', 'a', 't', 'a', 0xFF, 0xFF, 0xFF, 0xFF}), false},
        {"text", Bytes{'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(presentation::iscompletewave(c.bytes), c.accepted) << c.name;
}

TEST(WaveCheck, AcceptsTheBuiltInSound) {
    // TUVIK_SOUND names the built-in sound's file; the ASSERT ends the test if it cannot be
    // opened, before an empty buffer could be checked.
    std::ifstream in(TUVIK_SOUND, std::ios::binary);
    ASSERT_TRUE(in) << TUVIK_SOUND;
    // Reads the whole file as bytes, with no newline translation.
    const Bytes sound{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(presentation::iscompletewave(sound));
}

}  // namespace
