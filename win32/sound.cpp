#include "sound.h"

#include <windows.h>
// windows.h first
#include <mmsystem.h>

#include "owners.h"
#include "presentation/wavecheck.h"
#include "resource.h"
#include "text.h"

namespace win32 {

namespace {

const void* builtinsound() {
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(IDR_SOUND), MAKEINTRESOURCEW(10));
    if (!found) return nullptr;
    HGLOBAL loaded = LoadResource(nullptr, found);
    return loaded ? LockResource(loaded) : nullptr;
}

}  // namespace

std::vector<std::uint8_t> readsoundfile(const wchar_t* name) {
    std::vector<std::uint8_t> bytes;
    const File file = openfile(CreateFileW(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return bytes;
    LARGE_INTEGER size{};
    if (GetFileType(file.get()) == FILE_TYPE_DISK && GetFileSizeEx(file.get(), &size) &&
        size.QuadPart > 0 && size.QuadPart <= static_cast<LONGLONG>(presentation::kLargestSound)) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD got = 0;
        if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) ||
            got != bytes.size())
            bytes.clear();
    }
    return bytes;
}

Sound::~Sound() {
    if (m_played) PlaySoundW(nullptr, nullptr, 0);
}

void Sound::play() {
    // The player keeps reading the memory of a playing sound: stop it before the buffer goes.
    if (m_played) PlaySoundW(nullptr, nullptr, 0);
    m_played = true;
    m_file = readsoundfile(widen(presentation::kSoundFile).c_str());
    // PlaySound reports success for many files it cannot play, so the bytes are checked here and
    // played from memory: what was checked is what plays. Where it does report a failure, the
    // built-in copy plays instead.
    constexpr DWORD kFlags = SND_MEMORY | SND_ASYNC | SND_NODEFAULT;
    if (presentation::iscompletewave(m_file) &&
        PlaySoundW(reinterpret_cast<LPCWSTR>(m_file.data()), nullptr, kFlags))
        return;
    if (const void* copy = builtinsound()) PlaySoundW(static_cast<LPCWSTR>(copy), nullptr, kFlags);
}

}  // namespace win32
