#pragma once
// The designs' colours on Qt: RGB as given, the Windows system colours taken from the palette
// of the user's desktop so they follow its scheme.

#include <QColor>

#include "colour.h"

QColor SystemColourValue(SystemColour colour);
QColor ToQColor(const Colour& colour);
