#pragma once
// A list box that holds no copy of its entries: the list box is made with LBS_NODATA and fixed
// owner draw, knows only how many rows it has, and each row it shows is drawn from the entries'
// source on demand, as every toolkit shows a row (ListRow), so a hall of fame of a million
// records fills it at once and costs nothing per record. LB_GETTEXT and LB_GETTEXTLEN are
// answered with the rows as shown, so whoever reads the list as a list box (a screen reader, a
// test) still reads it.

#include "win32api.h"

#include <string>

#include "listitems.h"

class OwnerDataList {
public:
    // Takes over the list box's text messages; list must live no longer than this object.
    explicit OwnerDataList(HWND list);
    ~OwnerDataList();
    OwnerDataList(const OwnerDataList&) = delete;
    OwnerDataList& operator=(const OwnerDataList&) = delete;

    // The whole list in one step, in order; the rows are drawn once it is in.
    void SetEntries(ListItems entries);
    // Row height as a list box with strings has it in that font, so lists side by side align.
    void FitRowsTo(HFONT font);
    // WM_DRAWITEM for one row, on the list's own colours.
    void DrawRow(const DRAWITEMSTRUCT& row, COLORREF text, COLORREF back) const;

private:
    static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    bool Holds(WPARAM index) const { return index < entries_.size(); }
    std::wstring Row(WPARAM index) const;

    HWND list_;
    ListItems entries_;
};
