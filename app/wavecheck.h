// Whether bytes hold a complete RIFF WAVE sound that the sound player can load.
#pragma once

#include <QByteArray>

namespace app {

// True for little-endian RIFF WAVE data whose RIFF size fits the bytes, with a "fmt " chunk of
// PCM or float samples before a "data" chunk that is wholly present. The player waits for ever
// for bytes that a cut-short file promises, so such files must never reach it.
bool iscompletewave(const QByteArray& bytes);

}  // namespace app
