#pragma once
// A bordered label keeps its caption off its border by half the width of an "x" in its font,
// on the sides it is aligned to, as the Qt build's framed labels do; the system's static
// control would draw it on the border's first inner pixel.

#include "win32api.h"

// Takes over the label's painting for the rest of its life.
void KeepCaptionOffBorder(HWND label);
