// Qt widgets made from the shared control tables.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <span>
#include <string_view>

#include "presentation/layout.h"
#include "presentation/look.h"

class QLabel;
class QPushButton;
class QWidget;

namespace windows {

QString qtext(std::string_view text);
QRect qrect(const presentation::Rect& r);
QColor qcolour(const presentation::Colour& c);
// The window flags of a kind of frame.
Qt::WindowFlags windowflags(presentation::Frame frame);

// The control's font: the family with its size and weight.
QFont controlfont(const presentation::Control& control);

// A label, an ordinary push button or an orange care button (caption wrapped onto centred
// lines where it is too wide) as the table describes it. Labels and ordinary buttons get their
// fonts from setfonts (choosing a font reads the system's font list, which a hidden window can
// do without); a care button has its font from the start, to wrap its caption.
QLabel* makelabel(QWidget* parent, const presentation::Control& control);
QPushButton* makebutton(QWidget* parent, const presentation::Control& control);
// Gives each control the font of its entry in the table, in the table's order.
void setfonts(QWidget* const* widgets, std::span<const presentation::Control> table);

// Return and Enter press the window's focused button, as Space does.
void pressfocusedonreturn(QWidget& window);

// Sets the tab order of the controls that take focus and gives the first one the focus.
void setfocusorder(QWidget* const* widgets, std::span<const std::size_t> order);

}  // namespace windows
