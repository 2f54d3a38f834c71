#include "fontstandins.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

using namespace std::string_view_literals;

// Debian's Comic Neue was drawn as the comic face's stand-in. Liberation Sans keeps Arial's
// widths, which are close to those of the narrow sans faces here; DejaVu Sans is wider and
// comes second.
constexpr std::array kComic{"Comic Neue"sv, "Liberation Sans"sv, "DejaVu Sans"sv};
constexpr std::array kNarrowSans{"Liberation Sans"sv, "DejaVu Sans"sv};

constexpr std::array<FontStandIns, 6> kTable{{
    {"Comic Sans MS", FontKind::casual, kComic},
    {"Tahoma", FontKind::sans, kNarrowSans},
    {"Arial", FontKind::sans, kNarrowSans},
    {"MS Sans Serif", FontKind::sans, kNarrowSans},
    {"MS Shell Dlg", FontKind::sans, kNarrowSans},
    // A plain stroked lettering for titles.
    {"Technical", FontKind::sans, kNarrowSans},
}};

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

FontDesign SystemDialogFont() { return {"MS Shell Dlg", 8, false, false}; }

FontDesign EffectiveFont(const FontDesign& control, const FontDesign& window) {
    if (!control.face.empty()) return control;
    const FontDesign base = window.face.empty() ? SystemDialogFont() : window;
    if (control.points <= 0) return base;
    return {base.face, control.points, control.bold, control.italic};
}

const FontStandIns* FindFontStandIns(std::string_view face) {
    const auto found = std::find_if(kTable.begin(), kTable.end(), [face](const FontStandIns& row) {
        return SameName(row.face, face);
    });
    return found == kTable.end() ? nullptr : &*found;
}

std::string ChooseFace(std::string_view face, const FontInstalled& installed) {
    if (face.empty() || installed(face)) return std::string(face);
    if (const FontStandIns* row = FindFontStandIns(face)) {
        for (const std::string_view standIn : row->standIns) {
            if (installed(standIn)) return std::string(standIn);
        }
    }
    return std::string(face);
}

bool IsStandIn(std::string_view face, const FontInstalled& installed) {
    return !face.empty() && !installed(face);
}

int StretchToFit(int needed, int available) {
    if (needed <= available || needed <= 0) return 100;
    if (available <= 0) return kNarrowestStretch;
    // Rounded down, so that the text fits rather than overflows by a pixel.
    return std::max(kNarrowestStretch, available * 100 / needed);
}

int CondensedStretch(int needed, int available, const std::function<bool(int stretch)>& fitsAt) {
    for (int stretch = std::min(99, StretchToFit(needed, available));; stretch -= 2) {
        const int tried = std::max(stretch, kNarrowestStretch);
        if (fitsAt(tried) || tried == kNarrowestStretch) return tried;
    }
}
