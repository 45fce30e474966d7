// Every sentence the toy says to its user outside the windows' own controls.
#pragma once

#include <string>
#include <string_view>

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

// The texts of the boxes about the pet file (boxes.h gives their titles and buttons).
std::string quitunsavedquestion(const storage::Status& failure);
std::string endsessionunsavedquestion(const storage::Status& failure);
std::string autosavefailedreport(const storage::Status& failure);
// The report after the window appears when the file could not be read (or was damaged);
// petgoeson says whether a living pet came out of it all the same.
std::string startupreport(const storage::Status& status, bool petgoeson);

}  // namespace presentation
