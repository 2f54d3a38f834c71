#pragma once
// The Windows system colours the window designs name, by their index, taken from the palette
// of the user's desktop so they follow its scheme.

#include <QColor>

#include "colour.h"


QColor SystemColourValue(SystemColour colour);
