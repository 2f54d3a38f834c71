// The user's input as each toolkit hands it up, and whether it counts: clicks, checks, typing,
// menus, the close button, the keys, a reader's press, the focus on the window's return.

#include "formservices.h"
#include "formwindow.h"

namespace {

bool IsOption(const ControlDesign& design) { return design.kind == ControlKind::optionButton; }

bool HasCheck(ControlKind kind) {
    return kind == ControlKind::checkBox || kind == ControlKind::optionButton;
}

// The character after a single ampersand, lower-cased; "&&" writes an ampersand itself.
bool MarksKey(std::string_view caption, int character) {
    const auto lower = [](int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    for (std::size_t at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != '&') continue;
        if (caption[at + 1] == '&') {
            ++at;
            continue;
        }
        return lower(static_cast<unsigned char>(caption[at + 1])) == lower(character);
    }
    return false;
}

}  // namespace

void FormWindow::RaiseClick(std::size_t control) {
    const ControlDesign& design = *model_.At(control).design;
    Raise([&design](WindowEvents& e) { e.Click(design.name, design.index); });
}

void FormWindow::Clicked(std::size_t control) {
    if (!TakesInput() || !model_.Usable(control)) return;
    const ControlKind kind = model_.At(control).design->kind;
    if (HasCheck(kind)) {
        Checked(control, kind == ControlKind::optionButton || model_.At(control).value == 0);
        return;
    }
    if (kind == ControlKind::label || kind == ControlKind::commandButton) RaiseClick(control);
}

void FormWindow::Checked(std::size_t control, bool on) {
    ControlState& state = model_.At(control);
    if (!TakesInput() || !model_.Usable(control)) {
        // The toolkit turned it; the model did not.
        if (state.design->kind == ControlKind::optionButton) {
            ShowOptionValues();
        } else {
            backend_->SetChecked(control, state.value != 0);
        }
        return;
    }
    if (state.design->kind == ControlKind::checkBox) {
        model_.SetCheckValue(control, on ? 1 : 0);
        backend_->SetChecked(control, state.value != 0);
        return;
    }
    // An option the user presses is on, whatever it was: clicking the one that is on keeps it.
    const bool wasOff = model_.TurnOptionOn(control);
    ShowOptionValues();
    if (wasOff) RaiseClick(control);
}

void FormWindow::Typed(std::size_t control, std::string_view text) {
    ControlState& state = model_.At(control);
    if (text == state.caption) return;
    if (!TakesInput() || !model_.Usable(control)) {
        backend_->SetCaption(control, state.caption);
        return;
    }
    state.caption = text;
}

void FormWindow::MenuChosen(std::size_t menu) {
    // A function key reaches a hidden item too; the user could not have chosen it.
    if (!TakesInput() || !model_.MenuReachable(menu)) return;
    const std::string name = model_.Design().menus[menu].name;
    Raise([&name](WindowEvents& e) { e.MenuClick(name); });
}

bool FormWindow::CloseAsked() {
    if (services_.IsEnding() || closed_) return true;
    if (!TakesInput()) return false;
    if (!Raise([](WindowEvents& e) { e.Unload(); })) return true;
    Close();
    return true;
}

// The characters a key types that the preview hears: the printable ones, and Backspace, Tab
// (with Shift too), Enter and Escape; not those of Ctrl with a letter.
bool FormWindow::KeyTyped(int character) {
    if (!TakesInput()) return true;
    if (!model_.Design().keyPreview) return false;
    const bool heard = character == 8 || character == 9 || character == 13 || character == 27 ||
                       (character >= 32 && character != 127);
    if (!heard) return false;
    if (!Raise([character](WindowEvents& e) { e.KeyPress(character); })) return true;
    return !IsOpen() || services_.IsEnding();
}

bool FormWindow::DialogKey(bool enter) {
    if (!TakesInput()) return true;
    const std::optional<std::size_t> button =
        enter ? model_.EnterTarget(backend_->Focused()) : model_.EscapeTarget();
    if (!button) return false;
    RaiseClick(*button);
    return true;
}

bool FormWindow::AccessKey(int character) {
    if (!TakesInput()) return false;
    for (std::size_t i = 0; i < model_.Count(); ++i) {
        const ControlState& state = model_.At(i);
        const ControlKind kind = state.design->kind;
        const bool pressable = kind == ControlKind::commandButton || HasCheck(kind);
        if (!pressable || !model_.Usable(i) || !MarksKey(state.caption, character)) continue;
        Clicked(i);
        return true;
    }
    return false;
}

void FormWindow::TabKey(bool forward) {
    if (!TakesInput()) return;
    if (const auto next = model_.NextTabStop(backend_->Focused(), forward)) backend_->Focus(next);
}

bool FormWindow::ArrowKey(std::size_t option, bool forward) {
    if (!TakesInput() || !IsOption(*model_.At(option).design)) return false;
    const std::optional<std::size_t> next = model_.NextOption(option, forward);
    if (!next) return false;
    backend_->Focus(next);
    Checked(*next, true);
    return true;
}

bool FormWindow::ReaderMayPress(std::size_t control) const {
    return model_.At(control).design->pressable && TakesInput() && model_.Usable(control);
}

void FormWindow::ReaderPressed(std::size_t control) {
    if (ReaderMayPress(control)) RaiseClick(control);
}

std::optional<std::size_t> FormWindow::FocusOnReturn(std::optional<std::size_t> last) const {
    if (last && model_.Usable(*last)) return last;
    return model_.FirstFocus();
}
