#include "messagebox.h"

#include <commctrl.h>

#include "handles.h"
#include "utf16.h"

namespace {

struct Captions {
    std::wstring ok;
    std::wstring yes;
    std::wstring no;
    bool yesNo = false;
    bool renamed = false;
};

// The box being opened on this thread; a box opened under another keeps its own.
thread_local Captions* opening = nullptr;

bool IsDialog(HWND window) {
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, 16);
    return std::wstring_view(name) == L"#32770";
}

void Rename(HWND box, int button, const std::wstring& caption) {
    if (const HWND control = ::GetDlgItem(box, button)) ::SetWindowTextW(control, caption.c_str());
}

// As the system's own Spanish box marks them: "&Sí" and "&No", so that S and N answer it.
std::wstring WithAccessKey(const std::wstring& caption) {
    if (caption.empty() || caption.find(L'&') != std::wstring::npos) return caption;
    return L"&" + caption;
}

// A yes/no box has no Cancel button, so the system would ignore Escape and the close button
// (or answer Cancel); both mean No.
LRESULT CALLBACK CancelMeansNo(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        return ::DefSubclassProc(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(::GetDlgItem(box, IDNO)));
    }
    if (message == WM_NCDESTROY) ::RemoveWindowSubclass(box, CancelMeansNo, id);
    return ::DefSubclassProc(box, message, wParam, lParam);
}

LRESULT CALLBACK RenameButtons(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && opening && !opening->renamed) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        if (IsDialog(box)) {
            opening->renamed = true;
            if (opening->yesNo) {
                Rename(box, IDYES, WithAccessKey(opening->yes));
                Rename(box, IDNO, WithAccessKey(opening->no));
                ::EnableMenuItem(::GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
                ::SetWindowSubclass(box, CancelMeansNo, 1, 0);
            } else {
                Rename(box, IDOK, opening->ok);
            }
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

UINT MessageBoxFlags(MessageBoxKind kind) {
    switch (kind) {
        case MessageBoxKind::ok:
            return MB_OK;
        case MessageBoxKind::okCritical:
            return MB_OK | MB_ICONHAND;
        case MessageBoxKind::okExclamation:
            return MB_OK | MB_ICONEXCLAMATION;
        case MessageBoxKind::okInformation:
            return MB_OK | MB_ICONASTERISK;
        case MessageBoxKind::yesNoDefaultNo:
            return MB_YESNO | MB_DEFBUTTON2;
    }
    return MB_OK;
}

MessageBoxResult ShowSystemMessageBox(HWND owner, const MessageBoxRequest& request) {
    const bool yesNo = request.kind == MessageBoxKind::yesNoDefaultNo;
    Captions captions{Wide(request.okText), Wide(request.yesText), Wide(request.noText), yesNo};
    Captions* const outer = opening;
    opening = &captions;
    const UniqueHook hook(
        ::SetWindowsHookExW(WH_CBT, RenameButtons, nullptr, ::GetCurrentThreadId()));

    const UINT flags = MessageBoxFlags(request.kind) | (owner ? MB_APPLMODAL : MB_TASKMODAL);
    const int answer =
        ::MessageBoxW(owner, Wide(request.text).c_str(), Wide(request.title).c_str(), flags);
    opening = outer;
    if (!yesNo) return MessageBoxResult::ok;
    return answer == IDYES ? MessageBoxResult::yes : MessageBoxResult::no;
}
