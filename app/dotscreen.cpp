#include "app/dotscreen.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "presentation/layout.h"
#include "presentation/strings.h"
#include "windows/controls.h"

namespace app {

namespace {

QAccessibleInterface* accessiblefor(const QString& classname, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (classname == QLatin1String("app::DotScreen"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // Plain widgets as top-level windows would otherwise be mere fillers.
    if (widget->isWindow() &&
        (classname == QLatin1String("app::Form1") || classname == QLatin1String("windows::Form2") ||
         classname == QLatin1String("windows::Form3")))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

DotScreen::DotScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dotscreen"));
    const presentation::Rect& r = presentation::kScreenOpening;
    setGeometry(r.left, r.top, r.width, r.height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Reachable with Tab, so that a screen reader can rest on it and follow its changes.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleDescription(windows::qtext(presentation::kDotScreenDescription));
}

void DotScreen::setwords(const QString& words) {
    if (words != accessibleName()) setAccessibleName(words);  // sends NameChanged
}

void installaccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&accessiblefor);
        return true;
    }();
    (void)installed;
}

}  // namespace app
