#include "fonts.h"

#include <cmath>
#include <cwchar>

#include "utf16.h"

FontSpec SystemDialogFont() { return {"MS Shell Dlg", 8, false, false}; }

FontSpec EffectiveFont(const FontSpec& control, const FontSpec& window) {
    if (!control.face.empty()) return control;
    const FontSpec base = window.face.empty() ? SystemDialogFont() : window;
    if (control.points <= 0) return base;
    return {base.face, control.points, control.bold, control.italic};
}

LONG FontHeight(double points, int dpi) {
    return -static_cast<LONG>(std::lround(points * dpi / 72.0));
}

HFONT FontCache::Get(const FontSpec& font) {
    UniqueFont& made = fonts_[Key(font.face, font.points, font.bold, font.italic)];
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
    return made.get();
}
