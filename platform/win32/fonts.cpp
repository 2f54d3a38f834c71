#include "fonts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

#include "handles.h"
#include "utf16.h"

FontDesign EffectiveFont(const FontDesign& control, const FontDesign& window) {
    if (!control.face.empty()) return control;
    const FontDesign base = window.face.empty() ? SystemDialogFont() : window;
    if (control.points <= 0) return base;
    return {base.face, control.points, control.bold, control.italic};
}

namespace {

// The designs' fonts are narrower than the usual stand-ins, whose captions would overflow
// their controls: where the system puts another face in, it is drawn condensed, as on Linux.
// The dialog font is the system's own, and Arial's stand-ins keep its metrics.
LONG CondensedWidth(HFONT font, const std::string& face) {
    constexpr LONG kSubstitutePercent = 80;
    if (face == SystemDialogFont().face || _stricmp(face.c_str(), "Arial") == 0) return 0;
    const MemoryDc dc;
    const Selected selected(dc.Get(), font);
    wchar_t used[LF_FACESIZE] = {};
    ::GetTextFaceW(dc.Get(), LF_FACESIZE, used);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc.Get(), &metrics);
    if (_wcsicmp(used, Wide(face).c_str()) == 0) return 0;
    return std::max<LONG>(1, metrics.tmAveCharWidth * kSubstitutePercent / 100);
}

}  // namespace

LONG FontHeight(double points, int dpi) {
    return -static_cast<LONG>(std::lround(points * dpi / 72.0));
}

HFONT FontCache::Get(const FontDesign& font, bool condenseSubstitute) {
    UniqueFont& made =
        fonts_[Key(font.face, font.points, font.bold, font.italic, condenseSubstitute)];
    if (made) return made.get();

    LOGFONTW description{};
    description.lfHeight = FontHeight(font.points, dpi_);
    // Regular weight unless bold; the ANSI character set, as the designs' fonts had.
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = font.italic ? TRUE : FALSE;
    description.lfCharSet = ANSI_CHARSET;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = Wide(font.face);
    std::wcsncpy(description.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    made.reset(::CreateFontIndirectW(&description));
    if (const LONG width = condenseSubstitute ? CondensedWidth(made.get(), font.face) : 0;
        width > 0) {
        description.lfWidth = width;
        made.reset(::CreateFontIndirectW(&description));
    }
    return made.get();
}
