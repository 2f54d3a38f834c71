#include "captionmargin.h"

#include <commctrl.h>

#include <string>

namespace {

constexpr UINT_PTR kSubclassId = 0x4F4E;  // any number of this program's own

// The ground the window answers the label's colour message with, the caption over it in the
// label's font, inset on the aligned sides.
void Paint(HWND label) {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(label, &paint);
    RECT area;
    ::GetClientRect(label, &area);
    const auto ground = reinterpret_cast<HBRUSH>(::SendMessageW(
        ::GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
        reinterpret_cast<LPARAM>(label)));
    ::FillRect(dc, &area, ground ? ground : ::GetSysColorBrush(COLOR_BTNFACE));

    const auto font = reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = font ? ::SelectObject(dc, font) : nullptr;
    SIZE x{};
    ::GetTextExtentPoint32W(dc, L"x", 1, &x);
    const int margin = x.cx / 2;

    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(label)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(label, text.data(), static_cast<int>(text.size()))));
    const LONG_PTR style = ::GetWindowLongPtrW(label, GWL_STYLE);
    UINT format = DT_NOPREFIX | DT_TOP;
    switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            format |= DT_CENTER | DT_WORDBREAK;
            break;
        case SS_RIGHT:
            format |= DT_RIGHT | DT_WORDBREAK;
            area.right -= margin;
            break;
        case SS_LEFTNOWORDWRAP:
            format |= DT_LEFT | DT_SINGLELINE;
            area.left += margin;
            break;
        default:
            format |= DT_LEFT | DT_WORDBREAK;
            area.left += margin;
            break;
    }
    area.top += margin;
    ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
    if (previous) ::SelectObject(dc, previous);
    ::EndPaint(label, &paint);
}

LRESULT CALLBACK LabelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR, DWORD_PTR) {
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

void KeepCaptionOffBorder(HWND label) {
    ::SetWindowSubclass(label, LabelProcedure, kSubclassId, 0);
}
