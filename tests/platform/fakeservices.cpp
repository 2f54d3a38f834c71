#include "fakeservices.h"

#include <algorithm>
#include <stdexcept>

namespace {

template <typename T>
void Forget(std::vector<T>& list, T item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

FakeWindow::FakeWindow(FakeServices& services, const WindowDesign& design, WindowEvents& events,
                       Window* owner)
    : services_(services), model_(design), events_(events), owner_(owner) {
    services_.windows_.push_back(this);
}

FakeWindow::~FakeWindow() { Forget(services_.windows_, this); }

void FakeWindow::LoadOnce() {
    if (!model_.TakeLoad()) return;
    ++loads_;
    events_.Load();
}

void FakeWindow::Show() {
    if (services_.quit) return;
    if (open_) {
        ++fronts_;
        return;
    }
    LoadOnce();
    if (services_.quit) return;
    open_ = true;
    focus_ = model_.FirstFocus();
}

void FakeWindow::ShowModal() {
    if (services_.quit) return;
    LoadOnce();
    if (services_.quit) return;
    open_ = true;
    focus_ = model_.FirstFocus();
    modal_ = true;
    services_.modal_.push_back(this);
    if (services_.whileModal) services_.whileModal(*this);
    Forget(services_.modal_, static_cast<const FakeWindow*>(this));
    modal_ = false;
}

bool FakeWindow::Reachable() const {
    const auto& modal = services_.modal_;
    return open_ && services_.dialogsOpen_ == 0 && (modal.empty() || modal.back() == this);
}

void FakeWindow::Close() { open_ = false; }

const FakeControl& FakeWindow::Control(std::string_view name, int index) const {
    return model_.Find({name, index});
}

Box FakeWindow::PlaceOf(ControlRef control) const {
    const FakeControl& state = model_.Find(control);
    const Box twips = DesignedBox(*state.design);
    const Box designed{twips.left / 15, twips.top / 15, twips.width / 15, twips.height / 15};
    if (state.design->kind == ControlKind::line) {
        return LineStrip(designed.left, designed.top, designed.left + designed.width,
                         designed.top + designed.height, state.design->lineWidth);
    }
    if (!state.design->fitText) return designed;
    const auto characters = std::count_if(state.caption.begin(), state.caption.end(),
                                          [](char c) { return (c & 0xC0) != 0x80; });
    return FitToText(designed, state.design->alignment, 7 * static_cast<int>(characters), 13);
}

void FakeWindow::SetCaption(ControlRef control, std::string_view caption) {
    model_.Find(control).caption = caption;
}

std::string FakeWindow::Caption(ControlRef control) const { return model_.Find(control).caption; }

void FakeWindow::SetBackColour(ControlRef control, const Colour& colour) {
    model_.Find(control).back = colour;
}

void FakeWindow::SetEnabled(ControlRef control, bool on) { model_.Find(control).enabled = on; }

bool FakeWindow::IsEnabled(ControlRef control) const { return model_.Find(control).enabled; }

void FakeWindow::SetVisible(ControlRef control, bool on) { model_.Find(control).visible = on; }

bool FakeWindow::IsVisible(ControlRef control) const { return model_.Find(control).visible; }

void FakeWindow::SetValue(ControlRef control, int value) {
    const std::size_t target = model_.IndexOf(control);
    switch (model_.At(target).design->kind) {
        case ControlKind::optionButton:
            if (value == 0) {
                model_.At(target).value = 0;
            } else if (model_.TurnOptionOn(target)) {
                events_.Click(control.name, control.index);
            }
            break;
        case ControlKind::checkBox:
            model_.SetCheckValue(target, value);
            break;
        default:
            model_.At(target).value = value;
            break;
    }
}

int FakeWindow::Value(ControlRef control) const { return model_.Find(control).value; }

void FakeWindow::SetListItems(ControlRef control, ListItems items) {
    model_.Find(control).items = std::move(items);
}

void FakeWindow::SetAccessibleDescription(ControlRef control, std::string_view text) {
    model_.SetAccessibleDescription(model_.IndexOf(control), text);
}

void FakeWindow::SetMenuVisible(std::string_view menu, bool on) {
    model_.SetMenuShown(model_.MenuIndex(menu), on);
}

bool FakeWindow::IsMenuVisible(std::string_view menu) const {
    return model_.IsMenuShown(model_.MenuIndex(menu));
}

bool FakeWindow::UserClick(std::string_view name, int index) {
    const std::size_t control = model_.IndexOf({name, index});
    if (!Usable(control)) return false;
    if (model_.At(control).design->tabIndex >= 0) focus_ = control;
    switch (model_.At(control).design->kind) {
        case ControlKind::optionButton:
            SetValue({name, index}, 1);
            return true;
        case ControlKind::checkBox:
            model_.SetCheckValue(control, model_.At(control).value == 0 ? 1 : 0);
            return true;
        default:
            events_.Click(name, index);
            return true;
    }
}

bool FakeWindow::UserCheck(std::string_view name, bool on) {
    const std::size_t control = model_.IndexOf({name, -1});
    if (!Usable(control) || model_.At(control).design->kind != ControlKind::checkBox) return false;
    model_.SetCheckValue(control, on ? 1 : 0);
    return true;
}

bool FakeWindow::UserType(std::string_view name, std::string_view text) {
    const std::size_t control = model_.IndexOf({name, -1});
    if (!Usable(control) || model_.At(control).design->kind != ControlKind::textBox) return false;
    model_.At(control).caption = text;
    return true;
}

bool FakeWindow::UserMenu(std::string_view menu) { return Reachable() && MenuCommand(menu); }

bool FakeWindow::MenuCommand(std::string_view menu) {
    if (!open_ || !model_.MenuReachable(model_.MenuIndex(menu))) return false;
    events_.MenuClick(menu);
    return true;
}

bool FakeWindow::UserKey(int key) {
    if (!Reachable()) return false;
    if (model_.Design().keyPreview) {
        events_.KeyPress(key);
        if (!open_ || services_.quit) return true;  // closed by its handler: no further
    }
    // A character reaches the text box that has the focus.
    if (key >= 32 && key < 127 && focus_ && model_.Usable(*focus_) &&
        model_.At(*focus_).design->kind == ControlKind::textBox) {
        model_.At(*focus_).caption += static_cast<char>(key);
    }
    if (key == 13) {
        const bool focusUsable = focus_ && model_.Usable(*focus_);
        Press(model_.EnterTarget(focusUsable ? focus_ : std::nullopt));
    } else if (key == 27) {
        Press(model_.EscapeTarget());
    }
    return true;
}

void FakeWindow::Press(std::optional<std::size_t> button) {
    if (!button) return;
    const ControlDesign& design = *model_.At(*button).design;
    events_.Click(design.name, design.index);
}

bool FakeWindow::UserFocus(std::string_view name, int index) {
    const std::size_t control = model_.IndexOf({name, index});
    if (!Usable(control) || model_.At(control).design->tabIndex < 0) return false;
    focus_ = control;
    return true;
}

ControlRef FakeWindow::Focused() const {
    if (!focus_) return {};
    const ControlDesign& design = *model_.At(*focus_).design;
    return {design.name, design.index};
}

void FakeWindow::UserClose() {
    if (!Reachable() || services_.quit) return;
    events_.Unload();
    open_ = false;
}

FakeTimer::FakeTimer(FakeServices& services, int intervalMs, std::function<void()> onTimer)
    : services_(services), intervalMs_(intervalMs), onTimer_(std::move(onTimer)) {
    services_.timers_.push_back(this);
}

FakeTimer::~FakeTimer() { Forget(services_.timers_, this); }

std::unique_ptr<Window> FakeServices::CreateWindow(const WindowDesign& design, WindowEvents& events,
                                                   Window* owner) {
    return std::make_unique<FakeWindow>(*this, design, events, owner);
}

std::unique_ptr<TimerDevice> FakeServices::CreateTimer(int intervalMs,
                                                       std::function<void()> onTimer) {
    return std::make_unique<FakeTimer>(*this, intervalMs, std::move(onTimer));
}

MessageBoxResult FakeServices::ShowMessageBox(Window* owner, const MessageBoxRequest& request) {
    messages.push_back({owner, request});
    ++dialogsOpen_;
    if (whileMessageOpen) whileMessageOpen(messages.back());
    --dialogsOpen_;
    const MessageBoxResult fallback = request.kind == MessageBoxKind::yesNoDefaultNo
                                          ? MessageBoxResult::no
                                          : MessageBoxResult::ok;
    if (answers.empty()) {
        if (request.kind != MessageBoxKind::yesNoDefaultNo) return fallback;
        ADD_FAILURE() << "no answer scripted for the box \"" << request.text << "\"";
        return fallback;
    }
    const MessageBoxResult answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> FakeServices::ShowInputBox(Window* owner,
                                                      const InputBoxRequest& request) {
    prompts.push_back({owner, request});
    ++dialogsOpen_;
    if (whileInputOpen) whileInputOpen(prompts.back());
    --dialogsOpen_;
    if (inputs.empty()) {
        ADD_FAILURE() << "no answer scripted for the prompt \"" << request.prompt << "\"";
        return std::nullopt;
    }
    std::optional<std::string> answer = inputs.front();
    inputs.pop_front();
    return answer;
}

void FakeServices::PumpEvents() {
    ++pumps;
    if (onPump) onPump();
}

void FakeServices::Quit() {
    quit = true;
    for (FakeWindow* window : windows_) window->Close();
}

FakeWindow* FakeServices::Find(std::string_view windowName) const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        if ((*it)->Design().name == windowName && (*it)->IsOpen()) return *it;
    }
    return nullptr;
}

FakeWindow& FakeServices::Get(std::string_view windowName) const {
    FakeWindow* window = Find(windowName);
    if (!window) throw std::out_of_range("no open window " + std::string(windowName));
    return *window;
}
