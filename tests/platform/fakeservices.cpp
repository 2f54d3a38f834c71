#include "fakeservices.h"

#include <algorithm>
#include <stdexcept>

namespace {

template <typename T>
void Forget(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

std::string Describe(ControlRef control) {
    std::string text(control.name);
    if (control.index >= 0) text += "(" + std::to_string(control.index) + ")";
    return text;
}

}  // namespace

FakeWindow::FakeWindow(FakeServices& services, const WindowDesign& design, WindowEvents& events,
                       Window* owner)
    : services_(services), design_(design), events_(events), owner_(owner), title_(design.caption) {
    for (const ControlDesign& control : design_.controls) {
        FakeControl state{
            control,         control.caption, control.back, control.visible,
            control.enabled, control.value,   {},           control.accessibleDescription};
        const bool added = controls_.emplace(std::pair(control.name, control.index), state).second;
        if (!added)
            throw std::logic_error("two controls named " + Describe({control.name, control.index}));
    }
    for (const MenuDesign& menu : design_.menus) menusShown_[menu.name] = menu.visible;
    services_.windows_.push_back(this);
}

FakeWindow::~FakeWindow() { Forget(services_.windows_, this); }

void FakeWindow::LoadOnce() {
    if (loaded_) return;
    loaded_ = true;
    ++loads_;
    events_.Load();
}

void FakeWindow::Show() {
    if (open_) {
        ++fronts_;
        return;
    }
    LoadOnce();
    open_ = true;
}

void FakeWindow::ShowModal() {
    LoadOnce();
    open_ = true;
    modal_ = true;
    if (services_.whileModal) services_.whileModal(*this);
    modal_ = false;
}

void FakeWindow::Close() { open_ = false; }

FakeControl& FakeWindow::Find(ControlRef control) {
    const auto found = controls_.find(std::pair(std::string(control.name), control.index));
    if (found == controls_.end()) {
        throw std::out_of_range(design_.name + " has no control " + Describe(control));
    }
    return found->second;
}

const FakeControl& FakeWindow::Find(ControlRef control) const {
    return const_cast<FakeWindow*>(this)->Find(control);
}

const FakeControl& FakeWindow::Control(std::string_view name, int index) const {
    return Find({name, index});
}

const MenuDesign& FakeWindow::Menu(std::string_view menu) const {
    const auto found = std::find_if(design_.menus.begin(), design_.menus.end(),
                                    [menu](const MenuDesign& m) { return m.name == menu; });
    if (found == design_.menus.end()) {
        throw std::out_of_range(design_.name + " has no menu " + std::string(menu));
    }
    return *found;
}

void FakeWindow::SetCaption(ControlRef control, std::string_view caption) {
    Find(control).caption = caption;
}

std::string FakeWindow::Caption(ControlRef control) const { return Find(control).caption; }

void FakeWindow::SetBackColour(ControlRef control, const Colour& colour) {
    Find(control).back = colour;
}

void FakeWindow::SetEnabled(ControlRef control, bool on) { Find(control).enabled = on; }

bool FakeWindow::IsEnabled(ControlRef control) const { return Find(control).enabled; }

void FakeWindow::SetVisible(ControlRef control, bool on) { Find(control).visible = on; }

bool FakeWindow::IsVisible(ControlRef control) const { return Find(control).visible; }

void FakeWindow::SetValue(ControlRef control, int value) {
    FakeControl& target = Find(control);
    if (target.design.kind != ControlKind::optionButton) {
        target.value = value;
        return;
    }
    const bool wasOn = target.value != 0;
    if (value == 0) {
        target.value = 0;
        return;
    }
    for (auto& [key, other] : controls_) {
        if (other.design.kind == ControlKind::optionButton) other.value = 0;
    }
    target.value = 1;
    if (!wasOn) events_.Click(target.design.name, target.design.index);
}

int FakeWindow::Value(ControlRef control) const { return Find(control).value; }

void FakeWindow::SetListItems(ControlRef control, std::vector<std::string> items) {
    Find(control).items = std::move(items);
}

void FakeWindow::SetAccessibleDescription(ControlRef control, std::string_view text) {
    FakeControl& target = Find(control);
    target.accessibleDescription =
        text.empty() ? target.design.accessibleDescription : std::string(text);
}

void FakeWindow::SetMenuVisible(std::string_view menu, bool on) {
    Menu(menu);
    menusShown_.find(menu)->second = on;
}

bool FakeWindow::IsMenuVisible(std::string_view menu) const {
    Menu(menu);
    return menusShown_.find(menu)->second;
}

bool FakeWindow::Usable(const FakeControl& control) const {
    if (!open_ || !control.visible || !control.enabled) return false;
    if (control.design.container.empty()) return true;
    return Usable(Find({control.design.container, -1}));
}

bool FakeWindow::UserClick(std::string_view name, int index) {
    FakeControl& control = Find({name, index});
    if (!Usable(control)) return false;
    switch (control.design.kind) {
        case ControlKind::optionButton:
            SetValue({name, index}, 1);
            return true;
        case ControlKind::checkBox:
            control.value = control.value == 0 ? 1 : 0;
            return true;
        default:
            events_.Click(name, index);
            return true;
    }
}

bool FakeWindow::UserCheck(std::string_view name, bool on) {
    FakeControl& control = Find({name, -1});
    if (!Usable(control) || control.design.kind != ControlKind::checkBox) return false;
    control.value = on ? 1 : 0;
    return true;
}

bool FakeWindow::UserType(std::string_view name, std::string_view text) {
    FakeControl& control = Find({name, -1});
    if (!Usable(control) || control.design.kind != ControlKind::textBox) return false;
    control.caption = text;
    return true;
}

bool FakeWindow::UserMenu(std::string_view menu) {
    if (!open_) return false;
    for (const MenuDesign* item = &Menu(menu);; item = &Menu(item->parent)) {
        if (!IsMenuVisible(item->name) || item->separator) return false;
        if (item->parent.empty()) break;
    }
    events_.MenuClick(menu);
    return true;
}

bool FakeWindow::UserKey(int key) {
    if (!open_ || !design_.keyPreview) return false;
    events_.KeyPress(key);
    return true;
}

void FakeWindow::UserClose() {
    if (!open_) return;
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
    if (whileMessageOpen) whileMessageOpen(messages.back());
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
