#include "presentation/strings.h"

namespace presentation {

std::string quitunsavedquestion(const storage::Status& failure) {
    return failure.message() + "\n\nQuit without saving? Your tuvik will be lost.";
}

std::string endsessionunsavedquestion(const storage::Status& failure) {
    return failure.message() + "\n\nEnd the session without saving? Your tuvik will be lost.";
}

std::string autosavefailedreport(const storage::Status& failure) {
    return failure.message() +
           "\n\nYour tuvik goes on, but a crash would lose its play since the last save. The "
           "toy tries again every minute and says nothing more until a save works.";
}

std::string folderbusyreport(const storage::FolderLock& lock) {
    return lock.message() +
           "\n\nA tuvik already lives there. Only one toy at a time can look after it, so this "
           "one closes without touching it.";
}

std::string systemfolderreport(const std::string& folder) {
    return "The toy was started in " + folder +
           ", a folder of Windows itself.\n\nYour tuvik lives in the folder the toy is started "
           "in, and it cannot live here. Windows starts a program here when it cannot enter the "
           "folder its shortcut names: check the shortcut's \"Start in\" folder, or start the "
           "toy from the folder of your tuvik.";
}

std::string startupreport(const storage::Status& status, bool petgoeson) {
    return status.message() + (petgoeson
                                   ? "\n\nYour tuvik goes on from what could be read."
                                   : "\n\nThe toy starts without a tuvik; press i for a new one.");
}

}  // namespace presentation
