#include "realboxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "inputbox.h"
#include "win32harness.h"

namespace win32test {

namespace {

constexpr int kMessageText = 0xFFFF;  // the message box's static that holds its text
constexpr UINT kLookEveryMs = 20;

RealBoxes*& Current() {
    static RealBoxes* current = nullptr;
    return current;
}

struct Child {
    HWND handle;
    LONG left;
};

// The shown children of a dialog of one class, left to right.
std::vector<HWND> ShownChildren(HWND dialog, const char* className) {
    struct Search {
        const char* className;
        std::vector<Child> found;
    } search{className, {}};
    ::EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (ClassOf(child) == s.className && ::IsWindowVisible(child)) {
                s.found.push_back({child, PlaceInParent(child).left});
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    std::stable_sort(search.found.begin(), search.found.end(),
                     [](const Child& a, const Child& b) { return a.left < b.left; });
    std::vector<HWND> handles;
    for (const Child& child : search.found) handles.push_back(child.handle);
    return handles;
}

// The system's own icons, which a message box shows by its style.
std::string IconName(HWND box) {
    for (const HWND child : ShownChildren(box, "Static")) {
        if ((::GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) continue;
        const auto icon = reinterpret_cast<HICON>(::SendMessageW(child, STM_GETICON, 0, 0));
        if (!icon) continue;
        const std::pair<LPCWSTR, const char*> known[] = {{IDI_HAND, "critical"},
                                                         {IDI_EXCLAMATION, "exclamation"},
                                                         {IDI_ASTERISK, "information"},
                                                         {IDI_QUESTION, "question"}};
        for (const auto& [id, name] : known) {
            if (icon == ::LoadIconW(nullptr, id)) return name;
        }
        return "other";
    }
    return "";
}

HWND FindDialog(const std::vector<HWND>& answered) {
    struct Search {
        const std::vector<HWND>& answered;
        HWND found = nullptr;
    } search{answered};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (ClassOf(window) != "#32770" || !::IsWindowVisible(window)) return TRUE;
            if (std::find(s.answered.begin(), s.answered.end(), window) != s.answered.end()) {
                return TRUE;
            }
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A button's caption as the player reads it: an access key's "&" is drawn as a line under
// the letter, "&&" as one "&".
std::string AsRead(const std::string& caption) {
    std::string read;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        read += caption[i];
    }
    return read;
}

SeenDialog Describe(HWND dialog) {
    SeenDialog seen;
    seen.title = Text(dialog);
    const HWND field = ::GetDlgItem(dialog, kInputBoxField);
    seen.prompt = field != nullptr;
    seen.text = Text(::GetDlgItem(dialog, seen.prompt ? kInputBoxPrompt : kMessageText));
    if (seen.prompt) seen.field = Text(field);
    seen.icon = IconName(dialog);
    for (const HWND button : ShownChildren(dialog, "Button")) {
        seen.buttons.push_back(AsRead(Text(button)));
        const bool drawnAsDefault =
            (::GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        if (drawnAsDefault && ::GetFocus() == button) seen.defaultButton = AsRead(Text(button));
    }
    seen.owner = ::GetWindow(dialog, GW_OWNER);
    seen.ownerEnabled = seen.owner && ::IsWindowEnabled(seen.owner);
    return seen;
}

void Press(HWND button) { ::SendMessageW(button, BM_CLICK, 0, 0); }

}  // namespace

RealBoxes::RealBoxes() {
    Current() = this;
    timer_ = ::SetTimer(nullptr, 0, kLookEveryMs, Look);
}

RealBoxes::~RealBoxes() {
    ::KillTimer(nullptr, timer_);
    Current() = nullptr;
}

std::vector<std::string> RealBoxes::Texts() const {
    std::vector<std::string> texts;
    for (const SeenDialog& dialog : shown) texts.push_back(dialog.text);
    return texts;
}

void CALLBACK RealBoxes::Look(HWND, UINT, UINT_PTR, DWORD) {
    RealBoxes* self = Current();
    if (!self) return;
    std::erase_if(self->answered_, [](HWND gone) { return !::IsWindow(gone); });
    const HWND dialog = FindDialog(self->answered_);
    if (!dialog) return;
    // Marked first: a box that opens under this one, in the loop of what runs meanwhile, is
    // answered in its turn, and this one is not taken again.
    self->answered_.push_back(dialog);
    self->Answer(dialog);
}

void RealBoxes::Answer(HWND dialog) {
    const SeenDialog seen = Describe(dialog);
    shown.push_back(seen);
    if (whileOpen) whileOpen(seen);
    // What ran meanwhile may have ended the program, and the box with it.
    if (!::IsWindow(dialog)) return;
    if (seen.prompt) {
        AnswerPrompt(dialog);
    } else {
        AnswerBox(dialog, seen);
    }
}

void RealBoxes::AnswerBox(HWND box, const SeenDialog& seen) {
    const bool question =
        std::find(seen.buttons.begin(), seen.buttons.end(), "Sí") != seen.buttons.end();
    std::string wanted = "Aceptar";
    if (question) {
        wanted = answers_.empty() ? "No" : answers_.front();
        if (!answers_.empty()) answers_.pop_front();
    }
    for (const HWND button : ShownChildren(box, "Button")) {
        if (AsRead(Text(button)) == wanted) {
            Press(button);
            return;
        }
    }
    ADD_FAILURE() << "the box \"" << seen.text << "\" has no button " << wanted;
    ::PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void RealBoxes::AnswerPrompt(HWND prompt) {
    if (names_.empty()) {
        Press(::GetDlgItem(prompt, IDCANCEL));
        return;
    }
    ::SetWindowTextW(::GetDlgItem(prompt, kInputBoxField), Wide(names_.front()).c_str());
    names_.pop_front();
    Press(::GetDlgItem(prompt, IDOK));
}

}  // namespace win32test
