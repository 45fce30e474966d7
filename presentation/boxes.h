// The message boxes of the toy: each one's title, icon, buttons, default button and how much of
// the program waits for it. Every front end builds its boxes from this table; the texts come
// with each box (strings.h).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "presentation/frontend.h"
#include "presentation/layout.h"
#include "presentation/strings.h"

namespace presentation {

enum class Box {
    ResetQuestion,        // the i key: start a new pet?
    QuitUnsavedQuestion,  // X or a close could not save: quit all the same?
    SessionEndQuestion,   // the session ends and the pet could not be saved: end all the same?
    Report,               // something went wrong; nothing waits for the answer
    FolderBusy,           // another toy looks after this folder's pet
    CannotStart,          // the menu's launcher could not prepare the pet's folder
    SystemFolder,         // started in the Windows or system folder, where no pet lives
};

enum class BoxIcon { None, Information, Warning, Critical };
enum class BoxButtons { Ok, YesNo };
enum class BoxButton { Ok, Yes, No };

enum class Modality {
    Program,  // no window of the toy can be used while it is open
    Window,   // the main window waits for it; the companion windows can be used
    Alone,    // no window of the toy exists
};

struct BoxLook {
    Box box;
    std::string_view title;
    BoxIcon icon;
    BoxButtons buttons;
    BoxButton defaultbutton;
    Modality modality;
};

inline constexpr std::array<BoxLook, 7> kBoxes = {{
    {Box::ResetQuestion, kResetTitle, BoxIcon::None, BoxButtons::YesNo, BoxButton::Yes,
     Modality::Program},
    {Box::QuitUnsavedQuestion, kMainCaption, BoxIcon::Warning, BoxButtons::YesNo, BoxButton::No,
     Modality::Program},
    {Box::SessionEndQuestion, kMainCaption, BoxIcon::Warning, BoxButtons::YesNo, BoxButton::No,
     Modality::Program},
    {Box::Report, kMainCaption, BoxIcon::Warning, BoxButtons::Ok, BoxButton::Ok, Modality::Window},
    {Box::FolderBusy, kMainCaption, BoxIcon::Information, BoxButtons::Ok, BoxButton::Ok,
     Modality::Alone},
    {Box::CannotStart, kMainCaption, BoxIcon::Critical, BoxButtons::Ok, BoxButton::Ok,
     Modality::Alone},
    {Box::SystemFolder, kMainCaption, BoxIcon::Warning, BoxButtons::Ok, BoxButton::Ok,
     Modality::Alone},
}};

constexpr bool boxesinorder() {
    for (std::size_t i = 0; i < kBoxes.size(); ++i)
        if (kBoxes[i].box != static_cast<Box>(i)) return false;
    return true;
}
static_assert(boxesinorder(), "kBoxes is indexed by Box");

constexpr bool defaultsamongbuttons() {
    for (const BoxLook& b : kBoxes)
        if ((b.buttons == BoxButtons::Ok) != (b.defaultbutton == BoxButton::Ok)) return false;
    return true;
}
static_assert(defaultsamongbuttons(), "a box's default button is one of its buttons");

constexpr const BoxLook& boxlook(Box box) {
    return kBoxes[static_cast<std::size_t>(box)];
}

// The box a question of the controller is asked in.
constexpr Box questionbox(Question question) {
    return question == Question::Reset ? Box::ResetQuestion : Box::QuitUnsavedQuestion;
}

}  // namespace presentation
