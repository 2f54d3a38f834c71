#pragma once
// A dialog described in memory, in the layout DialogBoxIndirect reads, so a dialog needs no
// resource script: the frame, then its controls in dialog units.

#include "win32api.h"

#include <string_view>
#include <vector>

class DialogTemplate {
public:
    DialogTemplate(DWORD style, short width, short height, std::wstring_view font, WORD points);

    // classAtom: 0x0080 button, 0x0081 edit, 0x0082 static.
    void AddControl(WORD classAtom, WORD id, DWORD style, short left, short top, short width,
                    short height);

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Add(WORD word) { words_.push_back(word); }
    void AddDword(DWORD value);
    void AddText(std::wstring_view text);
    void AlignToDword();

    std::vector<WORD> words_;
    std::size_t countAt_;
};
