// The sentences about the pet file, word for word: storage gives codes, paths and reasons, and
// every box and log line is worded from them here.
#include "presentation/strings.h"

#include <gtest/gtest.h>

namespace {

using Code = storage::Status::Code;
using Kind = storage::Damage::Kind;

// Builds a Status for the fixed path /home/u/ctuvik.dat; reason defaults to the out-of-space text
// and obstacle to empty, which adds no extra quoted name to the message.
storage::Status status(Code code, std::string reason = "No space left on device",
                       std::string obstacle = {}) {
    storage::Status s;
    s.code = code;
    s.path = "/home/u/ctuvik.dat";
    s.reason = std::move(reason);
    s.obstacle = std::move(obstacle);
    return s;
}

TEST(FileMessage, EveryOutcomeInItsWords) {
    // With notafile set the message says "not a regular file" in place of the reason, which is
    // left empty here.
    storage::Status notafile = status(Code::CannotOpen, "");
    notafile.notafile = true;
    storage::Status cut = status(Code::Damaged, "");
    cut.damage = {Kind::ValueCut, 5};
    storage::Status copy = status(Code::CopyFailed, "Permission denied");
    // For CopyFailed the message quotes path exactly as given, so the case puts the .damaged name
    // into it.
    copy.path += ".damaged";
    // Ok gives an empty message; a non-empty obstacle is quoted between the path and the reason; a
    // Damaged status carries its damagewords in parentheses.
    const struct {
        storage::Status status;
        const char* text;
    } cases[] = {
        {status(Code::Ok, ""), ""},
        {status(Code::CannotOpen, "Is a directory"),
         "Could not open the pet file \"/home/u/ctuvik.dat\": Is a directory"},
        {notafile, "Could not open the pet file \"/home/u/ctuvik.dat\": not a regular file"},
        {status(Code::ReadFailed, "Input/output error"),
         "Could not read the pet file \"/home/u/ctuvik.dat\": Input/output error"},
        {status(Code::WriteFailed),
         "Could not save the pet to \"/home/u/ctuvik.dat\": No space left on device"},
        {status(Code::WriteFailed, "Permission denied", "/home/u"),
         "Could not save the pet to \"/home/u/ctuvik.dat\": \"/home/u\": Permission denied"},
        {cut,
         "The pet file \"/home/u/ctuvik.dat\" is damaged (the file ends inside the value of "
         "record 5); the pet was loaded as far as it could be read."},
        {copy,
         "Could not keep the damaged pet file as \"/home/u/ctuvik.dat.damaged\", so it was not "
         "saved over: Permission denied"},
    };
    for (const auto& c : cases) EXPECT_EQ(presentation::filemessage(c.status), c.text);
}

// An empty Damage gives no words; TextTooLong carries a third value, the length the text claims,
// which the sentence repeats.
TEST(FileMessage, DamageInWords) {
    const struct {
        storage::Damage damage;
        const char* words;
    } cases[] = {
        {{}, ""},
        {{Kind::ValueCut, 17}, "the file ends inside the value of record 17"},
        {{Kind::TextTooLong, 9, 300},
         "the text in record 9 claims 300 bytes, more than its "
         "record holds"},
        {{Kind::TextPastEnd, 9}, "the text in record 9 runs past the end of the file"},
    };
    for (const auto& c : cases) EXPECT_EQ(presentation::damagewords(c.damage), c.words);
}

// Only a damaged file is promised a copy, and the copy is named where it will be.
TEST(StartupReport, ADamagedFileIsToldWhereItsCopyGoes) {
    // For a damaged file the report is the file message, then the sentence that the tuvik goes on,
    // then the copy's name: the status path with .damaged appended.
    storage::Status damaged = status(Code::Damaged, "");
    damaged.damage = {Kind::TextPastEnd, 9};
    const std::string kept =
        "\n\nBefore it is first saved over, the damaged file is kept as "
        "\"/home/u/ctuvik.dat.damaged\".";
    EXPECT_EQ(presentation::startupreport(damaged, true),
              presentation::filemessage(damaged) +
                  "\n\nYour tuvik goes on from what could be read." + kept);
    // Called with false for a file that could not be opened, the report ends instead with how to
    // start a new tuvik.
    EXPECT_EQ(presentation::startupreport(status(Code::CannotOpen, "Permission denied"), false),
              "Could not open the pet file \"/home/u/ctuvik.dat\": Permission denied\n\nThe toy "
              "starts without a tuvik; press i for a new one.");
}

}  // namespace
