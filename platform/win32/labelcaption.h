#pragma once
// A label that draws its caption itself where the system's static control would draw it
// otherwise than the Qt build: a bordered label keeps its caption off the border by half the
// width of an "x" in its font, on the sides it is aligned to, where the static control would
// draw on the border's first inner pixel; a centred line stands where its letters are
// centred, where the static control's widths, larger than what it draws, would set it off to
// the left.

#include "win32api.h"

// Takes over the label's painting for the rest of its life.
void PaintCaptionItself(HWND label);
