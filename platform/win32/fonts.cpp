#include "fonts.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "utf16.h"

LONG FontHeight(double points, int dpi) {
    return -static_cast<LONG>(std::lround(points * dpi / 72.0));
}

namespace {

int CALLBACK FoundFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// The text's size in that font, wrapped within area's width where wrap asks.
SIZE TextSize(HFONT font, std::wstring_view text, SIZE area, bool wrap) {
    const MemoryDc dc;
    const Selected selected(dc.Get(), font);
    RECT needed{0, 0, area.cx, 0};
    const UINT format = DT_CALCRECT | DT_NOPREFIX | (wrap ? DT_WORDBREAK : DT_SINGLELINE);
    ::DrawTextW(dc.Get(), text.data(), static_cast<int>(text.size()), &needed, format);
    return {needed.right - needed.left, needed.bottom - needed.top};
}

bool Fits(SIZE needed, SIZE area) { return needed.cx <= area.cx && needed.cy <= area.cy; }

}  // namespace

bool IsFontInstalled(std::string_view family) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(wanted.lfFaceName, Wide(family).c_str(), LF_FACESIZE - 1);
    bool found = false;
    const MemoryDc dc;
    ::EnumFontFamiliesExW(dc.Get(), &wanted, FoundFamily, reinterpret_cast<LPARAM>(&found), 0);
    if (found) return true;
    // A face the system draws under another name of its own (its font substitutes) is there
    // too: the face it gives back for the name is the name itself.
    const UniqueFont font(::CreateFontIndirectW(&wanted));
    const Selected selected(dc.Get(), font.get());
    wchar_t used[LF_FACESIZE] = {};
    ::GetTextFaceW(dc.Get(), LF_FACESIZE, used);
    return _wcsicmp(used, wanted.lfFaceName) == 0;
}

HFONT FontCache::Get(const FontDesign& font, int stretch) {
    UniqueFont& made = fonts_[Key(font.face, font.points, font.bold, font.italic, stretch)];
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
    const std::wstring face = Wide(Face(font.face));
    std::wcsncpy(description.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    made.reset(::CreateFontIndirectW(&description));
    if (stretch < 100 && made) {
        const MemoryDc dc;
        TEXTMETRICW metrics{};
        {
            const Selected selected(dc.Get(), made.get());
            ::GetTextMetricsW(dc.Get(), &metrics);
        }
        description.lfWidth = std::max<LONG>(1, metrics.tmAveCharWidth * stretch / 100);
        made.reset(::CreateFontIndirectW(&description));
    }
    return made.get();
}

// The dialog font is the system's own name for its font, which no search finds.
const std::string& FontCache::Face(const std::string& face) {
    auto known = faces_.find(face);
    if (known == faces_.end()) {
        const bool system = face == SystemDialogFont().face;
        known = faces_.emplace(face, system ? face : ChooseFace(face, IsFontInstalled)).first;
    }
    return known->second;
}

HFONT FontCache::Fitting(const FontDesign& font, std::wstring_view text, SIZE area, bool wrap) {
    const HFONT own = Get(font);
    if (text.empty() || Face(font.face) == font.face) return own;
    if (Fits(TextSize(own, text, area, wrap), area)) return own;
    const SIZE oneLine = TextSize(own, text, area, false);
    const int lines = wrap ? std::max<LONG>(1, area.cy / std::max<LONG>(1, oneLine.cy)) : 1;
    const int stretch = CondensedStretch(
        static_cast<int>(oneLine.cx), static_cast<int>(lines * area.cx),
        [&](int tried) { return Fits(TextSize(Get(font, tried), text, area, wrap), area); });
    return Get(font, stretch);
}

std::optional<FontDesign> FontCache::Asked(HFONT font) const {
    for (const auto& [key, made] : fonts_) {
        if (made.get() == font) {
            const auto& [face, points, bold, italic, stretch] = key;
            return FontDesign{face, points, bold, italic};
        }
    }
    return std::nullopt;
}
