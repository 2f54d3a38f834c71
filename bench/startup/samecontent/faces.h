#pragma once
// The game's windows were drawn in Windows faces. Where the system lacks one, it is drawn in
// the same stand-in as the game draws: Comic Neue for the comic face, Liberation Sans (Arial's
// widths) for the sans faces, DejaVu Sans after it.

#include <QFont>

// The face where the system has it, else its first stand-in that the system has. A caption
// that the stand-in draws too wide for its place asks for a narrower stretch; the face itself
// keeps its own width.
QFont DesignFont(const char* face, qreal points, bool bold = false, bool italic = false,
                 int standInStretch = 100);

// The dialog font for every widget but the menus and the notices, which keep the fonts that
// the desktop's theme gives them.
void SetProgramFonts();
