#include "colours.h"

COLORREF ColourRef(const Colour& colour) {
    if (colour.system) return ::GetSysColor(static_cast<int>(*colour.system));
    return RGB(colour.rgb.red, colour.rgb.green, colour.rgb.blue);
}

HBRUSH BrushCache::Get(COLORREF colour) {
    UniqueBrush& brush = brushes_[colour];
    if (!brush) brush.reset(::CreateSolidBrush(colour));
    return brush.get();
}
