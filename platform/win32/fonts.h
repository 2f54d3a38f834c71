#pragma once
// Fonts by face name, as the designs name them; where a face is missing the system's font
// mapper puts its own substitute in. Each distinct font is made once and shared.

#include "win32api.h"

#include <map>
#include <string>
#include <tuple>

#include "fontstandins.h"
#include "handles.h"
#include "windowdesign.h"

// The control's own font where it names a face; else the window's face (or the system's)
// with the control's size and style where it gives a size, else the window's font whole.
FontDesign EffectiveFont(const FontDesign& control, const FontDesign& window);

// The font's height in logical units at that DPI: negative, a character height in points.
LONG FontHeight(double points, int dpi);

class FontCache {
public:
    explicit FontCache(int dpi) : dpi_(dpi) {}
    // condenseSubstitute: a control's own face, which the system may have replaced by a wider
    // one; the window's font is left as the system gives it.
    HFONT Get(const FontDesign& font, bool condenseSubstitute);

private:
    using Key = std::tuple<std::string, double, bool, bool, bool>;
    int dpi_;
    std::map<Key, UniqueFont> fonts_;
};
