// Helpers of the widget tests: a private working directory per test, saved pets, and the
// message boxes the windows open.
#pragma once

#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>

#include "pet/record.h"
#include "pet/statistics.h"
#include "presentation/statisticssource.h"

namespace guitest {

// Makes a fresh temporary directory the working directory, and restores the old one after.
class WorkDir {
  public:
    WorkDir();
    ~WorkDir();
    QString path() const { return m_dir.path(); }

  private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// A living pet past its greeting, with the given trouble pending (sickflag -1) or none.
pet::PetRecord runningpet(bool troublepending, const std::string& eventtype = "poo");

// What a statistics window asks, answered from a record the test holds and changes.
struct RecordStatistics final : presentation::StatisticsSource {
    explicit RecordStatistics(pet::PetRecord r = {}) : record(std::move(r)) {}
    pet::StatsTexts statstexts() const override { return pet::statstexts(record); }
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

// The widget as it is drawn on screen, children included, at one image pixel per pixel.
QImage picture(QWidget& widget);

}  // namespace guitest
