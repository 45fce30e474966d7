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

std::string startupreport(const storage::Status& status, bool petgoeson) {
    return status.message() + (petgoeson
                                   ? "\n\nYour tuvik goes on from what could be read."
                                   : "\n\nThe toy starts without a tuvik; press i for a new one.");
}

}  // namespace presentation
