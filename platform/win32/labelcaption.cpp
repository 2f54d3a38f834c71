#include "labelcaption.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "utf16.h"

namespace {

struct Ink {
    int first;  // the first and last columns the text's letters mark, from its pen position
    int last;
};

// Where the letters of one line really fall: the widths the system gives add up to more than
// it draws, which would set a centred line off to the left.
Ink InkOf(HFONT font, const std::wstring& text, SIZE line) {
    const int width = line.cx + line.cy;  // room for letters that lean past their advance
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -line.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC dc = ::CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    Ink ink{0, line.cx - 1};
    if (bitmap && line.cy > 0) {
        const HGDIOBJ previousBitmap = ::SelectObject(dc, bitmap);
        const HGDIOBJ previousFont = font ? ::SelectObject(dc, font) : nullptr;
        RECT all{0, 0, width, line.cy};
        ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        ::SetTextColor(dc, RGB(0, 0, 0));
        ::SetBkMode(dc, TRANSPARENT);
        ::TextOutW(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
        ::GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits);
        int first = width;
        int last = -1;
        for (int y = 0; y < line.cy; ++y) {
            for (int x = 0; x < width; ++x) {
                if ((pixels[y * width + x] & 0xFFFFFF) == 0xFFFFFF) continue;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        if (last >= first) ink = {first, last};
        if (previousFont) ::SelectObject(dc, previousFont);
        ::SelectObject(dc, previousBitmap);
    }
    if (bitmap) ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return ink;
}

// The ink of a text in a font, found once: centred captions are painted again and again with
// the same few texts (the coordinates, a cell's mark, the turn), and each finding draws the
// text off screen. Keyed by the font's description, which outlives any handle to it.
Ink KnownInkOf(HFONT font, const std::wstring& text, SIZE line) {
    LOGFONTW described{};
    if (font) ::GetObjectW(font, sizeof(described), &described);
    std::wstring key(reinterpret_cast<const wchar_t*>(&described),
                     sizeof(described) / sizeof(wchar_t));
    key += text;
    static std::unordered_map<std::wstring, Ink> known;
    if (const auto found = known.find(key); found != known.end()) return found->second;
    if (known.size() >= 512) known.clear();  // a long game's messages, all told once
    return known.emplace(std::move(key), InkOf(font, text, line)).first->second;
}

constexpr UINT_PTR kSubclassId = 0x4F4E;  // any number of this program's own

// The ground the window answers the label's colour message with, the caption over it in the
// label's font: off a border by half the width of an "x" on the sides it is aligned to, and a
// centred line by where its letters fall.
void Paint(HWND label) {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(label, &paint);
    RECT area;
    ::GetClientRect(label, &area);
    const auto ground = reinterpret_cast<HBRUSH>(
        ::SendMessageW(::GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                       reinterpret_cast<LPARAM>(label)));
    ::FillRect(dc, &area, ground ? ground : ::GetSysColorBrush(COLOR_BTNFACE));

    const auto font = reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = font ? ::SelectObject(dc, font) : nullptr;
    int margin = 0;
    if ((::GetWindowLongPtrW(label, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0) {
        SIZE x{};
        ::GetTextExtentPoint32W(dc, L"x", 1, &x);
        margin = x.cx / 2;
    }
    const std::wstring text = WideWindowText(label);

    UINT format = DT_NOPREFIX | DT_TOP | DT_WORDBREAK;
    switch (::GetWindowLongPtrW(label, GWL_STYLE) & SS_TYPEMASK) {
        case SS_CENTER:
            format |= DT_CENTER;
            break;
        case SS_RIGHT:
            format |= DT_RIGHT;
            area.right -= margin;
            break;
        case SS_LEFTNOWORDWRAP:
            format = DT_NOPREFIX | DT_TOP | DT_SINGLELINE | DT_LEFT;
            area.left += margin;
            break;
        default:
            area.left += margin;
            break;
    }
    area.top += margin;
    ::SetBkMode(dc, TRANSPARENT);
    SIZE line{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &line);
    if ((format & DT_CENTER) && !text.empty() && line.cx <= area.right - area.left) {
        const Ink ink = KnownInkOf(font, text, line);
        const int inkWidth = ink.last - ink.first + 1;
        ::TextOutW(dc, area.left + (area.right - area.left - inkWidth) / 2 - ink.first, area.top,
                   text.c_str(), static_cast<int>(text.size()));
    } else {
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
    }
    if (previous) ::SelectObject(dc, previous);
    ::EndPaint(label, &paint);
}

LRESULT CALLBACK LabelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    switch (message) {
        case WM_PAINT:
            Paint(label);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the painting fills the ground
        case WM_SETTEXT: {
            const LRESULT result = ::DefSubclassProc(label, message, wParam, lParam);
            ::InvalidateRect(label, nullptr, FALSE);
            return result;
        }
        case WM_NCDESTROY:
            ::RemoveWindowSubclass(label, LabelProcedure, kSubclassId);
            break;
        default:
            break;
    }
    return ::DefSubclassProc(label, message, wParam, lParam);
}

}  // namespace

void PaintCaptionItself(HWND label) { ::SetWindowSubclass(label, LabelProcedure, kSubclassId, 0); }
