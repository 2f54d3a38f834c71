#pragma once
// The menus' separators as tall as Windows draws them, with their line in the middle, so that
// two in a row read as two; Qt's own are two pixels each and run together into one double
// line.

class QMenu;

void SpaceSeparators(QMenu* menu);
