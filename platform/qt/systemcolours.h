#pragma once
// The designs' colours on Qt: RGB as given, the Windows system colours taken from the palette
// of the user's desktop so they follow its scheme.

#include <QColor>
#include <QPalette>
#include <optional>

#include "colour.h"
#include "readablecolours.h"

// The role of the application's palette that holds a system colour; none for the menus', which
// styles may keep in a palette of their own.
std::optional<QPalette::ColorRole> SystemColourRole(SystemColour colour);
QColor SystemColourValue(SystemColour colour);
QColor ToQColor(const Colour& colour);

// The scheme's colours as the readable-colour rule takes them: the system colours above, and
// the palette's Dark, Shadow, Light and Midlight, in which Qt draws a sunken edge.
SchemeColours CurrentScheme();
