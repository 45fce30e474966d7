// The toy without its window: the pet record, the dot screen, the clock's phases, the life tick
// and every key and button action. The desktop program forwards clicks and timer ticks here and
// paints the grid; everything that decides something is decided here.
#pragma once

#include <filesystem>

#include "display/dotgrid.h"
#include "display/picturetable.h"
#include "pet/host.h"
#include "pet/random.h"
#include "pet/record.h"
#include "storage/savefile.h"

namespace pet {

// What the X key did about saving.
struct ExitSave {
    bool saved = false;      // savedata ran (time was above 1)
    storage::Status status;  // its outcome; ok when nothing had to be written
};

class Tuvik {
  public:
    Tuvik(Host& host, RandomSource& random, std::filesystem::path savefile = storage::kFileName);

    PetRecord& record() { return m_record; }
    const PetRecord& record() const { return m_record; }
    display::DotGrid& grid() { return m_grid; }
    const display::DotGrid& grid() const { return m_grid; }
    bool clockrunning() const { return m_clockrunning; }

    // Start-up: place and clear the dots, read the save file, then resume the pet (time above
    // 5) or wait for a new one. Returns how reading went.
    storage::Status startup();
    // The X key's save rule: save when time is above 1.
    ExitSave exitsave();

    // The dot screen.
    void setupdots() { m_grid.setupdots(); }
    void doton(double xcoord, double ycoord) { m_grid.doton(xcoord, ycoord); }
    void dotoff(double xcoord, double ycoord) { m_grid.dotoff(xcoord, ycoord); }
    void dotonswap(double ycoord, double xcoord) { m_grid.dotonswap(ycoord, xcoord); }
    void dotoffswap(double ycoord, double xcoord) { m_grid.dotoffswap(ycoord, xcoord); }
    void alldotsoff() { m_grid.alldotsoff(); }

    // A letter, picture or icon of display::kPictures.
    void draw(const display::Picture& picture) { display::draw(m_grid, picture); }

    // The clock's tick handler, the greeting and the life tick.
    void clocktick();
    void testdots();
    void timertriggered();

    // The i key once the confirmation is answered; start gives a new pet its schedule.
    void reset(bool confirmed);
    void start();
    // The R key.
    void rightkeypressed();
    // The options window's care buttons.
    void feedaction();
    void petaction();
    void spankaction();

    // The save file in the pet's directory. A file that loaded as damaged is kept beside it
    // (storage::keepdamaged) before the first save over it; while that fails, nothing is saved.
    storage::Status loaddata();
    storage::Status savedata();

  private:
    void startclock();
    void stopclock();
    void nexttroublekind();
    float draw() { return m_random.draw(); }

    Host& m_host;
    RandomSource& m_random;
    std::filesystem::path m_savefile;
    PetRecord m_record;
    display::DotGrid m_grid;
    bool m_clockrunning = false;
    bool m_keepdamaged = false;  // the file loaded as damaged and has not been kept yet
};

}  // namespace pet
