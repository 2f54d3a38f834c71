#pragma once
// Fonts by the names the window designs give them. A family the system lacks is drawn by its
// stand-in from the shared table, at its own width unless the control's text would not fit.

#include <QFont>

#include "windowdesign.h"

class QWidget;

// The font of design over base; an empty face keeps base's family, size and style.
QFont NamedFont(const FontDesign& design, const QFont& base);

// Whether the design's face is drawn by another one on this system.
bool IsStandInFace(const FontDesign& design);

// Condenses the widget's font just as far as its text needs to fit its place, and no further;
// text that fits keeps the face's own width.
void CondenseToFit(QWidget* widget);
