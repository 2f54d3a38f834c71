// A window's making, showing and closing, and what its code sets and reads; its layout and
// its input are in formwindowlayout.cpp and formwindowinput.cpp.

#include "formwindow.h"

#include <utility>

#include "formservices.h"

namespace {

bool IsOption(const ControlDesign& design) { return design.kind == ControlKind::optionButton; }

}  // namespace

std::string_view ListRowText(std::string_view item) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < item.size(); ++at) {
        // A byte that starts a character; the continuation bytes of UTF-8 are 10xxxxxx.
        if ((static_cast<unsigned char>(item[at]) & 0xC0) == 0x80) continue;
        if (characters++ == kListRowCharacters) return item.substr(0, at);
    }
    return item;
}

std::string ListRow(const ListItems& items, std::size_t row) {
    // A character of UTF-8 takes four bytes at the most.
    const std::string start = items.Shown(row, 4 * kListRowCharacters);
    return std::string(ListRowText(start));
}

FormWindow::FormWindow(FormServices& services, const WindowDesign& design, WindowEvents& events,
                       FormWindow* owner)
    : services_(services), model_(design), events_(events), owner_(owner) {
    fitted_.assign(model_.Count(), std::nullopt);
    backend_ = services_.MakeBackend(*this, owner);
    services_.Add(this);
    Build();
}

FormWindow::~FormWindow() {
    alive_.reset();
    services_.Remove(this);
    // The backend goes with its window and takes its controls off the screen.
    backend_.reset();
}

void FormWindow::Build() {
    for (std::size_t i = 0; i < model_.Count(); ++i) backend_->MakeControl(i);
    backend_->MakeMenus();
    Layout();
    backend_->Built();
}

// --- Showing, loading and closing

bool FormWindow::TakesInput() const { return services_.InputReaches(*this); }

bool FormWindow::Raise(const std::function<void(WindowEvents&)>& event) {
    if (services_.IsEnding()) return true;
    const std::weak_ptr<void> alive = alive_;
    event(events_);
    return !alive.expired();
}

void FormWindow::LoadOnce() {
    if (model_.TakeLoad()) Raise([](WindowEvents& e) { e.Load(); });
}

void FormWindow::Show() { ShowAs(false); }

void FormWindow::ShowAs(bool modal) {
    if (services_.IsEnding() || closed_) return;
    if (shown_) {
        backend_->BringToFront();
        return;
    }
    const std::weak_ptr<void> alive = alive_;
    LoadOnce();
    // Load may have closed the window, deleted it, or ended the program.
    if (alive.expired() || services_.IsEnding() || closed_) return;
    shown_ = true;
    backend_->Show(modal);
    // The first stop as the window stands after its Load, whatever the toolkit chose.
    backend_->Focus(model_.FirstFocus());
}

void FormWindow::ShowModal() {
    if (services_.IsEnding() || closed_) return;
    if (shown_) {
        backend_->BringToFront();
        return;
    }
    const std::weak_ptr<void> alive = alive_;
    services_.PushModal(this);
    ShowAs(true);
    if (!alive.expired() && IsOpen()) backend_->RunModal();
    if (alive.expired()) return;
    services_.PopModal(this);
    // The keyboard goes back to the owner, as it does on Windows.
    if (owner_ && owner_->IsOpen() && !services_.IsEnding()) owner_->backend_->BringToFront();
}

void FormWindow::Close() {
    if (closed_) return;
    closed_ = true;
    // The others are let go first, so that the keyboard can pass to them.
    services_.PopModal(this);
    backend_->Close();
}

void FormWindow::Hold(bool on) {
    const bool was = holds_ > 0;
    holds_ += on ? 1 : -1;
    if ((holds_ > 0) != was) backend_->Hold(holds_ > 0);
}

// --- What the window's code sets and reads

void FormWindow::SetTitle(std::string_view title) {
    model_.SetTitle(title);
    backend_->SetTitle(title);
}

void FormWindow::SetCaption(ControlRef ref, std::string_view caption) {
    const std::size_t control = model_.IndexOf(ref);
    ControlState& state = model_.At(control);
    if (state.caption == caption) return;
    state.caption = caption;
    backend_->SetCaption(control, caption);
    if (state.design->fitText) {
        backend_->SetPlace(control, PlaceOf(control));
    } else {
        FitFont(control, PlaceOf(control));
    }
}

std::string FormWindow::Caption(ControlRef ref) const { return model_.Find(ref).caption; }

void FormWindow::SetBackColour(ControlRef ref, const Colour& colour) {
    const std::size_t control = model_.IndexOf(ref);
    model_.At(control).back = colour;
    backend_->SetColours(control, ColoursOf(control));
    // Images that stand in it show its new ground.
    for (std::size_t i = 0; i < model_.Count(); ++i) {
        if (model_.ContainerOf(i) == control && model_.At(i).design->kind == ControlKind::image) {
            backend_->SetColours(i, ColoursOf(i));
        }
    }
}

void FormWindow::KeepFocusReachable(std::size_t changed) {
    const std::optional<std::size_t> focused = backend_->Focused();
    if (!focused) return;
    bool inside = false;
    for (std::optional<std::size_t> at = *focused; at; at = model_.ContainerOf(*at)) {
        inside = inside || *at == changed;
    }
    if (!inside || model_.Usable(*focused)) return;
    backend_->Focus(model_.NextTabStop(*focused, true));
}

// A frame's state reaches every control that stands in it, however deep.
void FormWindow::ShowState(std::size_t changed) {
    for (std::size_t i = changed; i < model_.Count(); ++i) {
        bool inside = false;
        for (std::optional<std::size_t> at = i; at; at = model_.ContainerOf(*at)) {
            inside = inside || *at == changed;
        }
        if (!inside) continue;
        backend_->SetShown(i, model_.ShownOnScreen(i));
        backend_->SetEnabled(i, model_.EnabledOnScreen(i));
    }
}

void FormWindow::SetState(ControlRef ref, bool ControlState::*state, bool on) {
    const std::size_t control = model_.IndexOf(ref);
    if (model_.At(control).*state == on) return;
    model_.At(control).*state = on;
    if (!on) KeepFocusReachable(control);
    ShowState(control);
}

void FormWindow::SetEnabled(ControlRef ref, bool on) { SetState(ref, &ControlState::enabled, on); }

bool FormWindow::IsEnabled(ControlRef ref) const { return model_.Find(ref).enabled; }

void FormWindow::SetVisible(ControlRef ref, bool on) { SetState(ref, &ControlState::visible, on); }

bool FormWindow::IsVisible(ControlRef ref) const { return model_.Find(ref).visible; }

void FormWindow::ShowOptionValues() {
    for (std::size_t i = 0; i < model_.Count(); ++i) {
        if (IsOption(*model_.At(i).design)) backend_->SetChecked(i, model_.At(i).value != 0);
    }
}

void FormWindow::SetValue(ControlRef ref, int value) {
    const std::size_t control = model_.IndexOf(ref);
    ControlState& state = model_.At(control);
    switch (state.design->kind) {
        case ControlKind::optionButton:
            if (value == 0) {
                state.value = 0;
                backend_->SetChecked(control, false);
                return;
            }
            // Turned on by the program as by the user: its Click comes when it was off.
            if (model_.TurnOptionOn(control)) {
                ShowOptionValues();
                RaiseClick(control);
            }
            return;
        case ControlKind::checkBox:
            model_.SetCheckValue(control, value);
            backend_->SetChecked(control, state.value != 0);
            return;
        default:
            state.value = value;
            return;
    }
}

int FormWindow::Value(ControlRef ref) const { return model_.Find(ref).value; }

void FormWindow::SetListItems(ControlRef ref, ListItems items) {
    backend_->SetListItems(model_.IndexOf(ref), std::move(items));
}

// Readers hear of it only when what they would hear has changed.
void FormWindow::SetAccessibleDescription(ControlRef ref, std::string_view text) {
    const std::size_t control = model_.IndexOf(ref);
    const std::string before = model_.At(control).accessibleDescription;
    model_.SetAccessibleDescription(control, text);
    const std::string& after = model_.At(control).accessibleDescription;
    if (after != before) backend_->SetDescription(control, after);
}

void FormWindow::SetMenuVisible(std::string_view menu, bool on) {
    const std::size_t item = model_.MenuIndex(menu);
    if (model_.SetMenuShown(item, on)) backend_->SetMenuShown(item, on);
}

bool FormWindow::IsMenuVisible(std::string_view menu) const {
    return model_.IsMenuShown(model_.MenuIndex(menu));
}
