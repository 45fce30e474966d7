#include "tests/gui/guifixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

#include "presentation/strings.h"
#include "storage/savefile.h"

namespace guitest {

WorkDir::WorkDir() : m_previous(QDir::currentPath()) {
    if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
        qFatal("cannot work in a temporary directory");
}

WorkDir::~WorkDir() {
    QDir::setCurrent(m_previous);
}

pet::PetRecord runningpet(bool troublepending, const std::string& eventtype) {
    pet::PetRecord r;
    r.time = 300;
    r.lifetime = 20000;
    r.eventtime = 299;
    r.sleeptime = 1500;
    r.eventtype = eventtype;
    r.age = 1234;
    r.ageshown = 1234;
    r.sickflag = troublepending ? pet::kTrue : pet::kFalse;
    r.foodamount = 6;
    r.mood = 6;
    r.behaviour = 6;
    return r;
}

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

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QImage picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace guitest
