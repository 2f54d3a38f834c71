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

bool SystemDrawsFace(std::string_view face) {
    return face == SystemDialogFont().face || IsFontInstalled(face);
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

const std::string& FontCache::Face(const std::string& face) {
    auto known = faces_.find(face);
    if (known == faces_.end()) {
        known = faces_.emplace(face, ChooseFace(face, SystemDrawsFace)).first;
    }
    return known->second;
}

std::optional<int> FontCache::StretchOf(HFONT font) const {
    for (const auto& [key, made] : fonts_) {
        if (made.get() == font) return std::get<4>(key);
    }
    return std::nullopt;
}
