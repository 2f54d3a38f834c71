#include "styles.h"

namespace {

DWORD LabelAlignment(TextAlignment alignment, bool wordWrap) {
    switch (alignment) {
        case TextAlignment::right:
            return SS_RIGHT;
        case TextAlignment::centre:
            return SS_CENTER;
        case TextAlignment::left:
            break;
    }
    return wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
}

DWORD ButtonAlignment(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::right:
            return BS_RIGHT;
        case TextAlignment::centre:
            return BS_CENTER;
        case TextAlignment::left:
            break;
    }
    return BS_LEFT;
}

}  // namespace

Styles WindowStyles(const WindowDesign& window, bool owned) {
    Styles styles;
    switch (window.frame) {
        case WindowFrame::fixedSingle:
            styles.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
            break;
        case WindowFrame::fixedDialog:
            styles.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
            styles.extended = WS_EX_DLGMODALFRAME;
            break;
        case WindowFrame::noTitle:
            styles.style = WS_POPUP | WS_DLGFRAME;
            break;
    }
    if (window.frame != WindowFrame::noTitle) {
        if (window.minButton) styles.style |= WS_MINIMIZEBOX;
        if (window.maxButton) styles.style |= WS_MAXIMIZEBOX;
    }
    styles.style |= WS_CLIPCHILDREN;
    // An owned window has no task-bar button unless it asks for one; an unowned window that
    // should have none is given a hidden owner.
    if (owned && window.taskBar) styles.extended |= WS_EX_APPWINDOW;
    return styles;
}

const wchar_t* ControlClassName(ControlKind kind) {
    switch (kind) {
        case ControlKind::label:
            return L"STATIC";
        case ControlKind::checkBox:
        case ControlKind::optionButton:
        case ControlKind::commandButton:
            return L"BUTTON";
        case ControlKind::textBox:
            return L"EDIT";
        case ControlKind::listBox:
            return L"LISTBOX";
        case ControlKind::frame:
        case ControlKind::pictureBox:
        case ControlKind::image:
            return kPanelClass;
        case ControlKind::line:
            // A strip filled with its colour, stacked among the controls as they come. It
            // takes no click: what lies under it gets it.
            return L"STATIC";
    }
    return nullptr;
}

Styles ControlStyles(const ControlDesign& control, bool wraps) {
    Styles styles{WS_CHILD | WS_CLIPSIBLINGS, 0};
    if (control.border) styles.extended |= WS_EX_CLIENTEDGE;
    const DWORD lines = wraps ? BS_MULTILINE : 0;
    switch (control.kind) {
        case ControlKind::label:
            // A label shows its text as written: an ampersand is no access key.
            styles.style |= SS_NOTIFY | SS_NOPREFIX | LabelAlignment(control.alignment, wraps);
            break;
        case ControlKind::checkBox:
            styles.style |= BS_AUTOCHECKBOX | lines | ButtonAlignment(control.alignment);
            break;
        case ControlKind::optionButton:
            // Not an automatic one: the window keeps its one group of options.
            styles.style |= BS_RADIOBUTTON | lines | ButtonAlignment(control.alignment);
            break;
        case ControlKind::commandButton:
            styles.style |= (control.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | lines;
            break;
        case ControlKind::textBox:
            styles.style |= ES_AUTOHSCROLL | ES_LEFT;
            styles.extended |= WS_EX_CLIENTEDGE;
            break;
        case ControlKind::listBox:
            // Owner data: the list box keeps no copy of the entries (see OwnerDataList).
            styles.style |=
                LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | WS_VSCROLL | LBS_NODATA | LBS_OWNERDRAWFIXED;
            styles.extended |= WS_EX_CLIENTEDGE;
            break;
        case ControlKind::frame:
        case ControlKind::pictureBox:
        case ControlKind::image:
            styles.style |= WS_CLIPCHILDREN;
            break;
        case ControlKind::line:
            break;
    }
    return styles;
}
