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

class FontCache {
public:
    explicit FontCache(int dpi) : dpi_(dpi) {}
    // At stretch percent of its own width; 100 is the face's own.
    HFONT Get(const FontDesign& font, int stretch = 100);
    // The font in which text fits into area (wrapped where wrap asks): the font itself, or its
    // stand-in condensed just as far as the text needs. A face the system holds is never
    // condensed.
    HFONT Fitting(const FontDesign& font, std::wstring_view text, SIZE area, bool wrap);
    // The font that this cache made as that handle, as it was asked for, before its stand-in
    // and its condensing; none for a handle it did not make.
    std::optional<FontDesign> Asked(HFONT font) const;

private:
    const std::string& Face(const std::string& face);

    using Key = std::tuple<std::string, double, bool, bool, int>;
    int dpi_;
    std::map<Key, UniqueFont> fonts_;
    std::map<std::string, std::string> faces_;  // each design's face to the one asked for
};
