#pragma once
// Fonts by the names the window designs give them. A family the system lacks is drawn by its
// stand-in from the shared table, at its own width unless the control's text would not fit.

#include <QFont>
#include <QSize>

#include "windowdesign.h"

class QWidget;

// The font of design over base; an empty face keeps base's family, size and style.
QFont NamedFont(const FontDesign& design, const QFont& base);

// What a widget's text needs, in pixels in the font it is drawn in, and the room it has: on
// one line, its width and the height its letters take; wrapped (a label that wraps, a check
// box), within its width and every line's letters within its height; a button, the width of
// its face with the text on it.
struct TextRoom {
    QSize needed;
    QSize room;
    bool Fits() const { return needed.width() <= room.width() && needed.height() <= room.height(); }
};
TextRoom RoomForText(const QWidget* widget);

// Whether the design's face is drawn by another one on this system.
bool IsStandInFace(const FontDesign& design);

// Condenses the widget's font just as far as its text needs to fit its place, and no further;
// text that fits keeps the face's own width.
void CondenseToFit(QWidget* widget);

// The program's fonts: the dialog font wherever a window names none, as on Windows; the
// desktop's own menu and message fonts for the menus and the notices, as Windows draws those
// in the system's, which follow the user's settings.
void SetProgramFonts();
