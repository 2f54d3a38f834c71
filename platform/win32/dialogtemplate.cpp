#include "dialogtemplate.h"

DialogTemplate::DialogTemplate(DWORD style, short width, short height, std::wstring_view font,
                               WORD points) {
    AddDword(style | DS_SETFONT);
    AddDword(0);  // extended style
    countAt_ = words_.size();
    Add(0);  // control count
    for (const short value : {short{0}, short{0}, width, height}) Add(static_cast<WORD>(value));
    Add(0);        // no menu
    Add(0);        // the standard dialog class
    AddText(L"");  // the title is set when the dialog opens
    Add(points);
    AddText(font);
}

void DialogTemplate::AddControl(WORD classAtom, WORD id, DWORD style, short left, short top,
                                short width, short height) {
    AlignToDword();
    AddDword(style | WS_CHILD | WS_VISIBLE);
    AddDword(0);
    for (const short value : {left, top, width, height}) Add(static_cast<WORD>(value));
    Add(id);
    Add(0xFFFF);
    Add(classAtom);
    AddText(L"");  // captions too are set when the dialog opens
    Add(0);        // no creation data
    ++words_[countAt_];
}

void DialogTemplate::AddDword(DWORD value) {
    Add(LOWORD(value));
    Add(HIWORD(value));
}

void DialogTemplate::AddText(std::wstring_view text) {
    for (const wchar_t c : text) Add(static_cast<WORD>(c));
    Add(0);
}

void DialogTemplate::AlignToDword() {
    if (words_.size() % 2 != 0) Add(0);
}
