// Fuzz target: the save-file reader fed arbitrary bytes, then a few hundred clock ticks and
// care actions with draws taken from the same bytes, then a save and a read of what was saved.
// The life and its many saves run on files held in memory; the last save is made once more on
// the disk. Checked inside: a file is reported damaged exactly when it is; a life tick never
// leaves the food negative; the saves in memory and on the disk agree; the saved file reads
// back as the record that was saved, and an older file's bytes after record 17 are carried over.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "memfiles.h"
#include "pet/nullhost.h"
#include "pet/tuvik.h"
#include "storage/savefile.h"
#include "tempdir.h"
#include "tests/support/bytes.h"

namespace {

namespace fs = std::filesystem;

using pet::NullHost;

// The input read again as choices, from its last byte backwards (so that the front of a save
// file, which the reader looks at, and the choices change apart); zeros once it is used up.
class Choices {
  public:
    Choices(const std::uint8_t* data, std::size_t size) : m_data(data), m_left(size) {}
    std::uint32_t bits(int count) {
        std::uint32_t v = 0;
        for (int i = 0; i < count; i += 8) v = (v << 8) | (m_left ? m_data[--m_left] : 0u);
        return v;
    }

  private:
    const std::uint8_t* m_data;
    std::size_t m_left;
};

// Draws from the input: 24 bits each, as the real generator makes them.
class InputRandom final : public pet::RandomSource {
  public:
    explicit InputRandom(Choices& in) : m_in(in) {}
    float draw() override { return static_cast<float>(m_in.bits(24)) * 0x1p-24f; }
    void seedfromclock() override {}

  private:
    Choices& m_in;
};

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Everything the file stores: all fields but dummy (record 1 in, record 4 out) and isontop.
bool samestored(pet::PetRecord a, pet::PetRecord b) {
    a.dummy = b.dummy = 0;
    a.isontop = b.isontop = 0;
    return a == b;
}

// One clock tick or a direct life tick, with the food rule checked around it.
void tick(pet::Tuvik& t, bool direct) {
    const pet::PetRecord before = t.record();
    if (direct) {
        t.timertriggered();
    } else {
        t.clocktick();
        if (t.record().time <= 8) return;  // no life tick on this one
    }
    const pet::PetRecord& after = t.record();
    const bool asleep = before.sleeping == pet::kTrue;
    const bool fellasleep = !asleep && after.sleeping == pet::kTrue;
    // An awake tick ends with the food at 0 or more; no tick makes it negative.
    if (!asleep && !fellasleep) check(after.foodamount >= 0, "food negative after an awake tick");
    if (before.foodamount >= 0) check(after.foodamount >= 0, "a tick made the food negative");
}

void run(const std::uint8_t* data, std::size_t size, bool writefile) {
    const fs::path& dir = fuzzing::tempdir();
    const fs::path file = dir / storage::kFileName;
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::vector<std::uint8_t> savedinmemory;

    Choices in(data, size);
    NullHost host;
    InputRandom random(in);
    pet::Tuvik t(host, random, file);
    {
        fuzzing::MemFiles memory;
        if (writefile) memory.put(file, bytes);

        // Start-up reads the file: damaged exactly when the reader had to make something up.
        const storage::Status loaded = t.startup();
        const std::span<const std::uint8_t> read(bytes.data(), std::min(size, storage::kFileSize));
        const bool damaged = storage::damage(read).any();
        check(damaged ? loaded.code == storage::Status::Code::Damaged : loaded.ok(), "load status");
        pet::PetRecord decoded;
        storage::decode(read, decoded);
        if (decoded.time <= 5) decoded.time = 0;
        check(t.record() == decoded, "start-up record");

        // A few hundred steps of the pet's life, chosen by the input.
        for (int step = 0; step < 300; ++step) {
            switch (in.bits(8) % 16) {
                case 9:
                    tick(t, true);
                    break;
                case 10:
                    t.reset(in.bits(8) % 2 == 0);
                    break;
                case 11:
                    t.rightkeypressed();
                    break;
                case 12:
                    t.feedaction();
                    break;
                case 13:
                    t.petaction();
                    break;
                case 14:
                    t.spankaction();
                    break;
                case 15:
                    t.exitsave();
                    break;
                default:
                    tick(t, false);
                    break;
            }
        }

        check(t.savedata().ok(), "save in memory");
        savedinmemory = memory.get(file);
        // A damaged file was kept, as it was, before the first save over it.
        check(memory.count() == (damaged ? 2u : 1u), "only the pet file (and its copy) in memory");
        if (damaged) check(memory.get(storage::damagedcopy(file)) == bytes, "damaged file kept");
    }

    // The same save on the disk, then read back what was saved.
    std::error_code ec;
    fs::remove(file, ec);
    if (writefile) testsupport::writebytes(file, bytes);
    check(t.savedata().ok(), "save");
    const std::vector<std::uint8_t> saved = testsupport::readbytes(file);
    check(saved == savedinmemory, "the saves in memory and on the disk agree");
    check(saved.size() == std::max(storage::kFileSize, size), "saved size");
    if (size > storage::kFileSize)
        check(std::equal(saved.begin() + storage::kFileSize, saved.end(),
                         bytes.begin() + storage::kFileSize),
              "bytes after record 17 carried over");
    check(!storage::damage(saved).any(), "saved file damaged");
    pet::PetRecord back;
    check(storage::loaddata(back, file).ok(), "read back");
    pet::PetRecord expected = t.record();
    if (expected.eventtype.size() > storage::kMaxText) expected.eventtype.resize(storage::kMaxText);
    check(samestored(back, expected), "read back what was saved");
    check(back.dummy == static_cast<std::int16_t>(storage::kMagic & 0xFFFF),
          "record 1 read into dummy");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    run(data, size, /*writefile=*/true);
    if (size == 0) run(data, size, /*writefile=*/false);  // no file at all
    return 0;
}
