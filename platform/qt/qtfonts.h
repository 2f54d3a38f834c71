#pragma once
// Fonts by the names the window designs give them. A missing family is drawn by the system's
// substitute, condensed: the designs' fonts are narrower than the usual stand-ins, whose
// captions would overflow their controls.

#include <QFont>

#include "windowdesign.h"

// The font of design over base; an empty face keeps base's family, size and style.
QFont NamedFont(const FontDesign& design, const QFont& base);
