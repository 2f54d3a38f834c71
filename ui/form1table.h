#pragma once
// The main window as its designer drew it: every control, its place in twips, captions,
// colours, fonts, first state and tab order, the two grids of 100 cells, the 40 coordinate
// labels and the menus. What the controls do is Form1's.

#include "windowdesign.h"

WindowDesign Form1Table();
