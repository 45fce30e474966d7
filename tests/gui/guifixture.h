// Helpers of the widget tests: a private working directory per test, saved pets, the colours
// of the dots and the message boxes the windows open.
#pragma once

#include <QImage>
#include <QMessageBox>
#include <QWidget>

#include "display/dotgrid.h"
#include "pet/record.h"
#include "presentation/statisticssource.h"
#include "presentation/statstexts.h"
#include "tests/support/scratch.h"

namespace guitest {

// A scratch folder named for the running test function as the working directory; the old one
// comes back after.
class WorkDir : public testsupport::ScratchWorkDir {
  public:
    WorkDir();
};

// A living pet past its greeting, two years old, everything at 60%, its trouble come a tick ago:
// pending (sickflag -1) or, without troublepending, already dealt with.
pet::PetRecord runningpet(bool troublepending, const std::string& eventtype = "poo");

// What a statistics window asks, answered from a record the test holds and changes.
struct RecordStatistics final : presentation::StatisticsSource {
    explicit RecordStatistics(pet::PetRecord r = {}) : record(std::move(r)) {}
    presentation::StatsTexts statstexts() const override {
        return presentation::statstexts(record);
    }
    bool keptontop() const override { return record.isontop == pet::kTrue; }
    pet::PetRecord record;
};

// Writes the record as "ctuvik.dat" in the working directory.
void savepet(const pet::PetRecord& r);
// Reads "ctuvik.dat" back from the working directory.
pet::PetRecord readpet();

// The visible message box with this object name among the window's children, or null.
QMessageBox* openbox(const QWidget& owner, const QString& name);
// Clicks the box's standard button.
void answer(QMessageBox* box, QMessageBox::StandardButton button);

// Lets closed windows be destroyed and pending paint events run.
void settle();

// The colour of the ring around a dot's black centre: black when lit, pale blue when unlit,
// grey-green when switched off by dotoffswap.
QRgb ring(display::DotLook look);

// The widget as it is drawn on screen, children included, at one image pixel per pixel.
QImage picture(QWidget& widget);

}  // namespace guitest
