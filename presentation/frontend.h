// What the main window's controller asks of a front end. Each front end (a toolkit's windows,
// a test's fake) implements it; the controller decides everything else.
#pragma once

#include <string>

#include "display/dotgrid.h"

namespace presentation {

enum class Companion { Statistics, Options };
enum class Question { None, Reset, QuitUnsaved };

class Frontend {
  public:
    virtual ~Frontend() = default;

    // These dots look different now; repaint their squares.
    virtual void repaintdots(const display::DotGrid::ChangeSet& dots) = 0;
    // What the dot screen shows now, in words (see screenwords): handed over once after every
    // change of the pet (start-up, tick, key, care action, answer), for assistive technology.
    virtual void screenchanged(const std::string& words) = 0;
    // Show the main window, after the start-up sequence has drawn its first picture.
    virtual void showwindow() = 0;
    // The one-second clock. Starting a running clock keeps its period.
    virtual void startclock() = 0;
    virtual void stopclock() = 0;
    // Play the alert sound once, without waiting for it.
    virtual void soundcue() = 0;

    // Ask a Yes/No question, in the box questionbox(question) of boxes.h. The answer comes back
    // through Controller::answer, before or after this returns.
    virtual void ask(Question question, const std::string& text) = 0;
    // Take back an open question without an answer (the program is ending).
    virtual void withdraw(Question question) = 0;
    // Ask Yes/No and wait for the answer (Box::SessionEndQuestion): the end of a session waits
    // for it.
    virtual bool confirm(const std::string& text) = 0;
    // A report (Box::Report); nothing waits for it.
    virtual void inform(const std::string& text) = 0;
    // A report with an OK button that is closed before this returns: the last word of a program
    // that ends without starting.
    virtual void informandwait(const std::string& text) = 0;
    // A line for whoever started the program, when nobody may be at the screen.
    virtual void log(const std::string& line) = 0;

    // The statistics refresh: create the statistics window hidden when it does not exist, and
    // recompute its texts. Visibility, position and focus stay.
    virtual void loadform2() = 0;
    // Show a companion window modeless, creating it first when absent; an open one is raised.
    virtual void showcompanion(Companion window) = 0;
    // Destroy a companion window; nothing when it is not open.
    virtual void closecompanion(Companion window) = 0;

    // Another toy looks after the pet of this folder: bring its window forward, where the
    // platform lets one program do that for another.
    virtual void bringforward() = 0;

    // Keep the main window above all others, or not.
    virtual void ontop() = 0;
    virtual void notontop() = 0;

    // Close the main window; the program ends with this status once the handler returns.
    virtual void quit(int status) = 0;
};

}  // namespace presentation
