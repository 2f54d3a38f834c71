#pragma once
// Colours as the Win32 controls take them: an RGB value, or a system colour read from the
// user's scheme each time it is drawn; and one brush per colour, made once and kept.

#include "win32api.h"

#include <map>

#include "colour.h"
#include "handles.h"
#include "readablecolours.h"

COLORREF ColourRef(const Colour& colour);

// The user's scheme as the readable-colour rule takes it, with the lines of a sunken edge.
SchemeColours SystemScheme();

class BrushCache {
public:
    HBRUSH Get(COLORREF colour);

private:
    std::map<COLORREF, UniqueBrush> brushes_;
};
