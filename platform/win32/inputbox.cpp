#include "inputbox.h"

#include "dialogtemplate.h"
#include "utf16.h"

namespace {

struct Prompt {
    const InputBoxRequest& request;
    std::string typed;
};

INT_PTR CALLBACK PromptProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            auto* prompt = reinterpret_cast<Prompt*>(lParam);
            ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            const InputBoxRequest& request = prompt->request;
            ::SetWindowTextW(dialog, Wide(request.title).c_str());
            ::SetDlgItemTextW(dialog, kInputBoxPrompt, Wide(request.prompt).c_str());
            ::SetDlgItemTextW(dialog, IDOK, Wide(request.okText).c_str());
            ::SetDlgItemTextW(dialog, IDCANCEL, Wide(request.cancelText).c_str());
            ::SetFocus(::GetDlgItem(dialog, kInputBoxField));
            return FALSE;  // the focus is set
        }
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            if (id != IDOK && id != IDCANCEL) return FALSE;
            if (id == IDOK) {
                auto* prompt = reinterpret_cast<Prompt*>(::GetWindowLongPtrW(dialog, DWLP_USER));
                prompt->typed = WindowText(::GetDlgItem(dialog, kInputBoxField));
            }
            ::EndDialog(dialog, id);
            return TRUE;
        }
        default:
            return FALSE;
    }
}

// In dialog units: the prompt at the top left with the two buttons beside it, the field
// across the bottom.
DialogTemplate PromptTemplate() {
    constexpr WORD kButton = 0x0080;
    constexpr WORD kEdit = 0x0081;
    constexpr WORD kStatic = 0x0082;
    DialogTemplate dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 260, 80,
                          L"MS Shell Dlg", 8);
    dialog.AddControl(kStatic, kInputBoxPrompt, SS_LEFT | SS_NOPREFIX, 7, 7, 180, 44);
    dialog.AddControl(kButton, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 195, 7, 58, 14);
    dialog.AddControl(kButton, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 195, 25, 58, 14);
    dialog.AddControl(kEdit, kInputBoxField,
                      ES_AUTOHSCROLL | ES_LEFT | WS_BORDER | WS_TABSTOP | WS_GROUP, 7, 58, 246, 14);
    return dialog;
}

}  // namespace

std::optional<std::string> ShowSystemInputBox(HWND owner, const InputBoxRequest& request) {
    const DialogTemplate dialog = PromptTemplate();
    Prompt prompt{request, {}};
    const INT_PTR answer =
        ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), dialog.Get(), owner, PromptProcedure,
                                  reinterpret_cast<LPARAM>(&prompt));
    if (answer != IDOK) return std::nullopt;
    return prompt.typed;
}
