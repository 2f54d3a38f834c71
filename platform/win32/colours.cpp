#include "colours.h"

COLORREF ColourRef(const Colour& colour) {
    if (colour.system) return ::GetSysColor(static_cast<int>(*colour.system));
    return RGB(colour.rgb.red, colour.rgb.green, colour.rgb.blue);
}

SchemeColours SystemScheme() {
    const auto rgb = [](int index) {
        const COLORREF colour = ::GetSysColor(index);
        return Rgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    };
    const auto system = [&](SystemColour colour) { return rgb(static_cast<int>(colour)); };
    return {system(SystemColour::menu),
            system(SystemColour::window),
            system(SystemColour::windowText),
            system(SystemColour::highlightText),
            system(SystemColour::btnFace),
            system(SystemColour::btnText),
            rgb(COLOR_3DSHADOW),
            rgb(COLOR_3DDKSHADOW),
            rgb(COLOR_3DHILIGHT),
            rgb(COLOR_3DLIGHT)};
}

HBRUSH BrushCache::Get(COLORREF colour) {
    UniqueBrush& brush = brushes_[colour];
    if (!brush) brush.reset(::CreateSolidBrush(colour));
    return brush.get();
}
