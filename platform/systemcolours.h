#pragma once
// The Windows system colours the window designs name, by their index, taken from the palette
// of the user's desktop so they follow its scheme.

#include <QColor>

enum class SystemColour {
    menu = 4,            // COLOR_MENU: the palette of QMenu
    window = 5,          // COLOR_WINDOW
    windowText = 8,      // COLOR_WINDOWTEXT
    highlightText = 14,  // COLOR_HIGHLIGHTTEXT
    btnFace = 15,        // COLOR_BTNFACE
    btnText = 18,        // COLOR_BTNTEXT
};

QColor SystemColourValue(SystemColour colour);
