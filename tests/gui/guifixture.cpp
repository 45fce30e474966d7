/*
 * Implements the widget tests' helpers: a scratch working directory named for the running test
 * function, a sample running pet, saving and reading that pet through the storage layer, finding
 * and answering visible message boxes, flushing deferred deletions and events, the expected colour
 * of each dot's ring, and grabs of widgets as RGB32 images.
 */
#include "tests/gui/guifixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

#include "presentation/strings.h"
#include "storage/savefile.h"
#include "tests/support/pets.h"

namespace guitest {

// Outside a test function there is no function name, so the folder is named "gui".
WorkDir::WorkDir()
    : ScratchWorkDir(QTest::currentTestFunction() ? QTest::currentTestFunction() : "gui") {}

pet::PetRecord runningpet(bool troublepending, const std::string& eventtype) {
    pet::PetRecord r = testsupport::livingpet();
    r.time = 300;
    r.eventtime = 299;
    r.sleeptime = 1500;
    r.eventtype = eventtype;
    r.sickflag = troublepending ? pet::kTrue : pet::kFalse;
    r.age = r.ageshown = 1234;
    r.foodamount = r.mood = r.behaviour = 6;
    return r;
}

// A failed save stops the whole run with the storage layer's message, rather than failing one
// check.
void savepet(const pet::PetRecord& r) {
    const storage::Status s = storage::savedata(r, storage::kFileName);
    if (!s.ok()) qFatal("%s", presentation::filemessage(s).c_str());
}

pet::PetRecord readpet() {
    pet::PetRecord r;
    const storage::Status s = storage::loaddata(r, storage::kFileName);
    if (!s.ok()) qFatal("%s", presentation::filemessage(s).c_str());
    return r;
}

QMessageBox* openbox(const QWidget& owner, const QString& name) {
    auto* box = owner.findChild<QMessageBox*>(name);
    return box && box->isVisible() ? box : nullptr;
}

void answer(QMessageBox* box, QMessageBox::StandardButton button) {
    QAbstractButton* b = box->button(button);
    if (!b) qFatal("the box has no such button");
    QTest::mouseClick(b, Qt::LeftButton);
}

// Deferred deletions are sent explicitly because processEvents alone does not run them outside a
// running event loop.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Every look other than Unlit and SwitchedOff gives black, the lit ring.
QRgb ring(display::DotLook look) {
    switch (look) {
        case display::DotLook::Unlit:
            return qRgb(0xC6, 0xDC, 0xF4);
        case display::DotLook::SwitchedOff:
            return qRgb(0x7A, 0x9C, 0x9E);
        default:
            return qRgb(0, 0, 0);
    }
}

QImage picture(QWidget& widget) {
    // RGB32 gives every pixel full alpha, so pixels compare equal to plain qRgb values.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace guitest
