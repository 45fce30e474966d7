// Where the program was started. Windows starts a program in the Windows folder when it cannot
// enter the folder its shortcut names (a path too long, a name it cannot hold); a pet kept
// there would be a new one, and the one in the intended folder would never be loaded.
#pragma once

#include <string>

namespace win32 {

// The working directory when it is the Windows folder or the system folder (compared
// case-insensitively, as full long paths without a trailing backslash), else empty.
std::wstring systemfolderstart();

// Says in a box where the program was started and that the pet lives where it is started.
void showsystemfolder(const std::wstring& folder);

}  // namespace win32
