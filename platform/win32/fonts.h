#pragma once
// Fonts by face name, as the designs name them; a face the system lacks is asked for by its
// stand-in from the shared table. Each distinct font is made once and shared.

#include "win32api.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "fontstandins.h"
#include "handles.h"
#include "windowdesign.h"

// The font's height in logical units at that DPI: negative, a character height in points.
LONG FontHeight(double points, int dpi);

// Whether the system holds a font family of that name.
bool IsFontInstalled(std::string_view family);
// Whether the system draws the face as named: one it holds, or its dialog font, which is the
// system's own name for its font and which no search finds.
bool SystemDrawsFace(std::string_view face);

class FontCache {
public:
    explicit FontCache(int dpi) : dpi_(dpi) {}
    // At stretch percent of its own width; 100 is the face's own.
    HFONT Get(const FontDesign& font, int stretch = 100);
    // The width in percent that this cache made that handle at; none for one it did not make.
    std::optional<int> StretchOf(HFONT font) const;

private:
    // The face asked for: the design's where the system holds it, else its stand-in. The
    // dialog font is the system's own name for its font, which no search finds.
    const std::string& Face(const std::string& face);

    using Key = std::tuple<std::string, double, bool, bool, int>;
    int dpi_;
    std::map<Key, UniqueFont> fonts_;
    std::map<std::string, std::string> faces_;  // each design's face to the one asked for
};
