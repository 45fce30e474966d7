// Every sentence the toy says to its user outside the statistics window's texts
// (statstexts.h): questions, reports, messages about the pet file and its folder, the words a
// screen reader reads, and what the command line prints. The core gives codes, paths and the
// system's reasons; the words are made here.
#pragma once

#include <string>
#include <string_view>

#include "storage/folderlock.h"
#include "storage/savefile.h"

namespace presentation {

// The reset question of the i key (its box: boxes.h).
inline constexpr std::string_view kResetTitle = "Reset tuvik?";
inline constexpr std::string_view kResetQuestion = "Do you really want to reset your tuvik?";

// The first line of the box of a menu start that cannot start; the launcher's reason follows.
inline constexpr std::string_view kCannotStart = "Virtual Tuvik cannot start.";

// Why a second toy started on a folder closes again at once.
inline constexpr std::string_view kFolderTakenReport =
    "Another Virtual Tuvik is already looking after the pet in this folder.\n\nOnly one toy at a "
    "time can look after a pet, so this one closes without touching it.";

// What went wrong with the pet file, in one sentence, e.g. "Could not save the pet to ...: No
// space left on device", with what stood in the way named before the reason when there is
// one. Empty when the status is ok.
std::string filemessage(const storage::Status& status);
// What a damaged file had wrong, e.g. "the file ends inside the value of record 5".
std::string damagewords(const storage::Damage& damage);
// Why the pet's folder could not be claimed, e.g. "The pet in ... is already open in another
// program (process 1234)."; empty when the lock is held or released.
std::string lockmessage(const storage::FolderLock& lock);

// The texts of the boxes about the pet file (boxes.h gives their titles and buttons).
std::string quitunsavedquestion(const storage::Status& failure);
std::string endsessionunsavedquestion(const storage::Status& failure);
std::string autosavefailedreport(const storage::Status& failure);
// Why a toy started in the Windows or system folder closes again at once; folder is where it
// was started.
std::string systemfolderreport(const std::string& folder);
// The report after the window appears when the file could not be read (or was damaged);
// petgoeson says whether a living pet came out of it all the same.
std::string startupreport(const storage::Status& status, bool petgoeson);

// For a screen reader: what the dot screen is (its name is what it shows, screenwords), and
// what the statistics window's on-top button does. The button's name is its caption, as seen
// and spoken; its checked state says whether the toy is kept on top.
inline constexpr std::string_view kDotScreenDescription = "The toy's dot screen";
inline constexpr std::string_view kOnTopDescription =
    "Keeps the toy above all other windows while checked";

// The command line: the program's description in --help, and the lines for a command line it
// cannot take (the name it was started by, then what was wrong).
inline constexpr std::string_view kProgramDescription =
    "A virtual pet on the desktop. The pet lives in ctuvik.dat in the working directory.";
std::string commandlineerror(std::string_view program, std::string_view error);
std::string unexpectedargument(std::string_view program, std::string_view argument);

// Why no display could be opened, in one line.
std::string cannotopenxdisplay(std::string_view name);
inline constexpr std::string_view kNoDisplayAnswers =
    "cannot open a display: no X server (DISPLAY) or Wayland compositor (WAYLAND_DISPLAY) "
    "answers";
inline constexpr std::string_view kDisplayNotSet = "cannot open a display: DISPLAY is not set";
inline constexpr std::string_view kNoWaylandCompositor = "cannot reach the Wayland compositor";

}  // namespace presentation
