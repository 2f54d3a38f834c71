#include "ownerdatalist.h"

#include <commctrl.h>

#include <cstring>
#include <string_view>
#include <utility>

#include "formbackend.h"
#include "handles.h"
#include "utf16.h"

namespace {

constexpr UINT_PTR kSubclassId = 1;
// A list box with strings leaves this much room before each entry's text.
constexpr int kTextIndent = 2;

}  // namespace

OwnerDataList::OwnerDataList(HWND list) : list_(list) {
    ::SetWindowSubclass(list_, Procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

OwnerDataList::~OwnerDataList() {
    if (list_) ::RemoveWindowSubclass(list_, Procedure, kSubclassId);
}

void OwnerDataList::SetEntries(ListItems entries) {
    entries_ = std::move(entries);
    ::SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(list_, LB_RESETCONTENT, 0, 0);
    ::SendMessageW(list_, LB_SETCOUNT, entries_.size(), 0);
    ::SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    ::RedrawWindow(list_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}

void OwnerDataList::FitRowsTo(HFONT font) {
    TEXTMETRICW metrics{};
    {
        const WindowDc dc(list_);
        const Selected chosen(dc.Get(), font);
        ::GetTextMetricsW(dc.Get(), &metrics);
    }
    ::SendMessageW(list_, LB_SETITEMHEIGHT, 0, metrics.tmHeight);
}

void OwnerDataList::DrawRow(const DRAWITEMSTRUCT& row, COLORREF text, COLORREF back) const {
    const bool selected = (row.itemState & ODS_SELECTED) != 0;
    const COLORREF ground = selected ? ::GetSysColor(COLOR_HIGHLIGHT) : back;
    const COLORREF ink = selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : text;
    const UniqueBrush brush(::CreateSolidBrush(ground));
    ::FillRect(row.hDC, &row.rcItem, brush.get());
    if (Holds(row.itemID)) {
        const std::wstring wide = Row(row.itemID);
        RECT place = row.rcItem;
        place.left += kTextIndent;
        ::SetTextColor(row.hDC, ink);
        ::SetBkMode(row.hDC, TRANSPARENT);
        ::DrawTextW(row.hDC, wide.data(), static_cast<int>(wide.size()), &place,
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    }
    if ((row.itemState & ODS_FOCUS) != 0) ::DrawFocusRect(row.hDC, &row.rcItem);
}

std::wstring OwnerDataList::Row(WPARAM index) const { return Wide(ListRow(entries_, index)); }

LRESULT CALLBACK OwnerDataList::Procedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self) {
    auto& owner = *reinterpret_cast<OwnerDataList*>(self);
    switch (message) {
        case WM_NCDESTROY:
            ::RemoveWindowSubclass(list, Procedure, kSubclassId);
            owner.list_ = nullptr;
            return ::DefSubclassProc(list, message, wParam, lParam);
        // A row reads as it shows.
        case LB_GETTEXTLEN:
            if (owner.Holds(wParam)) return static_cast<LRESULT>(owner.Row(wParam).size());
            return LB_ERR;
        case LB_GETTEXT:
            if (owner.Holds(wParam)) {
                const std::wstring wide = owner.Row(wParam);
                auto* buffer = reinterpret_cast<wchar_t*>(lParam);
                if (!buffer) return LB_ERR;
                std::memcpy(buffer, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
                return static_cast<LRESULT>(wide.size());
            }
            return LB_ERR;
        default:
            return ::DefSubclassProc(list, message, wParam, lParam);
    }
}
