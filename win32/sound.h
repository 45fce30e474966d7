// The alert sound: sound1.mus from the working directory when it is a complete WAVE file,
// else the copy built into the program. Played once, asynchronously.
#pragma once

#include <cstdint>
#include <vector>

namespace win32 {

class Sound {
  public:
    ~Sound();
    void play();

  private:
    std::vector<std::uint8_t> m_file;  // what is playing from the file, kept while it plays
    bool m_played = false;
};

// The whole file, or nothing when it cannot be read or is larger than a sound may be.
std::vector<std::uint8_t> readsoundfile(const wchar_t* name);

}  // namespace win32
