/*
 * Reads and writes whole files as raw bytes through binary streams, so no newline translation
 * changes them; a write truncates first and reports failure only after closing.
 */
#include "tests/support/bytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {

Bytes readbytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The empty braces make the end-of-stream iterator, and a stream that failed to open reaches
    // it at once, so the result is empty.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writebytes(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failed final write also shows in the check below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace testsupport
