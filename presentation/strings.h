// Every sentence the toy says to its user outside the windows' own controls.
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

// The texts of the boxes about the pet file (boxes.h gives their titles and buttons).
std::string quitunsavedquestion(const storage::Status& failure);
std::string endsessionunsavedquestion(const storage::Status& failure);
std::string autosavefailedreport(const storage::Status& failure);
// Why a toy started in the Windows or system folder closes again at once; folder is where it
// was started.
std::string systemfolderreport(const std::string& folder);
// Why a second toy started on a folder closes again at once.
std::string folderbusyreport(const storage::FolderLock& lock);
// The report after the window appears when the file could not be read (or was damaged);
// petgoeson says whether a living pet came out of it all the same.
std::string startupreport(const storage::Status& status, bool petgoeson);

}  // namespace presentation
