#pragma once
// Fonts by the names the window designs give them. A family the system lacks is drawn by its
// stand-in from the shared table.

#include <QFont>
#include <string_view>

#include "windowdesign.h"

// The font of design over base, at stretch percent of its width (100: its own); an empty face
// keeps base's family, size and style.
QFont NamedFont(const FontDesign& design, const QFont& base, int stretch = 100);

// Whether the system holds a family of that name.
bool IsFontInstalled(std::string_view family);

// The program's fonts: the dialog font wherever a window names none, as on Windows; the
// desktop's own menu and message fonts for the menus and the notices, as Windows draws those
// in the system's, which follow the user's settings.
void SetProgramFonts();
