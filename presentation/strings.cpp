/*
 * Turns the storage layer's codes, paths, damage details and lock states, as well as command-line
 * problems, into the sentences shown to the user. filemessage is the base sentence that the quit,
 * end-session, autosave and startup texts extend with a question or an explanation. Each switch
 * returns an empty string for states that need no words, and so does the trailing return for any
 * value outside the enumerators.
 */
#include "presentation/strings.h"

namespace presentation {

namespace {

std::string inquotes(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text);
    quoted += '"';
    return quoted;
}

// The system's words, or what storage found itself.
std::string reasonof(const storage::Status& s) {
    // notafile takes precedence, so a path that exists but is no regular file reports that rather
    // than the stored reason.
    return s.notafile ? "not a regular file" : s.reason;
}

}  // namespace

// The record number is formatted once before the switch and used by every case that names it.
std::string damagewords(const storage::Damage& damage) {
    const std::string record = std::to_string(damage.record);
    switch (damage.kind) {
        case storage::Damage::Kind::None:
            return {};
        case storage::Damage::Kind::ValueCut:
            return "the file ends inside the value of record " + record;
        case storage::Damage::Kind::TextTooLong:
            return "the text in record " + record + " claims " + std::to_string(damage.length) +
                   " bytes, more than its record holds";
        case storage::Damage::Kind::TextPastEnd:
            return "the text in record " + record + " runs past the end of the file";
    }
    return {};
}

std::string filemessage(const storage::Status& s) {
    using Code = storage::Status::Code;
    switch (s.code) {
        case Code::Ok:
            return {};
        case Code::CannotOpen:
            return "Could not open the pet file " + inquotes(s.path) + ": " + reasonof(s);
        case Code::ReadFailed:
            return "Could not read the pet file " + inquotes(s.path) + ": " + reasonof(s);
        case Code::WriteFailed:
            // The obstacle, when present, is quoted and placed between the path and the reason,
            // e.g. path, then the blocking item, then the system's words.
            return "Could not save the pet to " + inquotes(s.path) + ": " +
                   (s.obstacle.empty() ? "" : inquotes(s.obstacle) + ": ") + reasonof(s);
        case Code::Damaged:
            return "The pet file " + inquotes(s.path) + " is damaged (" + damagewords(s.damage) +
                   "); the pet was loaded as far as it could be read.";
        // The sentence is built in several pieces, so the path named here is the copy that could
        // not be made, not the pet file.
        case Code::CopyFailed:
            return "Could not keep the damaged pet file as " + inquotes(s.path) +
                   ", so it was not " +
                   "saved over: " + (s.obstacle.empty() ? "" : inquotes(s.obstacle) + ": ") +
                   reasonof(s);
    }
    return {};
}

std::string lockmessage(const storage::FolderLock& lock) {
    using State = storage::FolderLock::State;
    switch (lock.state()) {
        case State::Released:
        case State::Held:
            return {};
        case State::Busy:
            // When owner() is 0, the "(process ...)" part is left out; with owner 1234 the
            // sentence ends "(process 1234).".
            return "The pet in " + inquotes(lock.folder()) + " is already open in another program" +
                   (lock.owner() ? " (process " + std::to_string(lock.owner()) + ")"
                                 : std::string()) +
                   ".";
        case State::ReadOnly:
            return "The folder " + inquotes(lock.folder()) + " takes no lock file (" +
                   lock.reason() + "), so the pet may not be saved there.";
        case State::Failed:
            return "Could not lock the pet's folder with " + inquotes(lock.path()) + ": " +
                   lock.reason();
    }
    return {};
}

std::string quitunsavedquestion(const storage::Status& failure) {
    return filemessage(failure) + "\n\nQuit without saving? Your tuvik will be lost.";
}

std::string endsessionunsavedquestion(const storage::Status& failure) {
    return filemessage(failure) + "\n\nEnd the session without saving? Your tuvik will be lost.";
}

std::string autosavefailedreport(const storage::Status& failure) {
    return filemessage(failure) +
           "\n\nYour tuvik goes on, but a crash would lose its play since the last save. The "
           "toy tries again every minute and says nothing more until a save works.";
}

std::string systemfolderreport(const std::string& folder) {
    return "The toy was started in " + folder +
           ", a folder of Windows itself.\n\nYour tuvik lives in the folder the toy is started "
           "in, and it cannot live here. Windows starts a program here when it cannot enter the "
           "folder its shortcut names: check the shortcut's \"Start in\" folder, or start the "
           "toy from the folder of your tuvik.";
}

// The order is fixed: the file message first, then whether the pet goes on, then, for a damaged
// file only, the name of the copy formed by appending kDamagedSuffix to the path.
std::string startupreport(const storage::Status& status, bool petgoeson) {
    std::string report = filemessage(status);
    report += petgoeson ? "\n\nYour tuvik goes on from what could be read."
                        : "\n\nThe toy starts without a tuvik; press i for a new one.";
    if (status.code == storage::Status::Code::Damaged)
        report += "\n\nBefore it is first saved over, the damaged file is kept as " +
                  inquotes(status.path + storage::kDamagedSuffix) + ".";
    return report;
}

// For program "prog" and error "x", this gives "prog: x", then a new line, then "Try 'prog --help'
// for more information.", ending in a new line.
std::string commandlineerror(std::string_view program, std::string_view error) {
    const std::string name(program);
    return name + ": " + std::string(error) + "\nTry '" + name + " --help' for more information.\n";
}

// The argument is quoted in single quotes and passed on as the error text of commandlineerror.
std::string unexpectedargument(std::string_view program, std::string_view argument) {
    return commandlineerror(program, "unexpected argument '" + std::string(argument) + "'");
}

std::string cannotopenxdisplay(std::string_view name) {
    return "cannot open the X display " + std::string(name);
}

}  // namespace presentation
