#include "formservices.h"

#include <algorithm>
#include <utility>

#include "formwindow.h"

// Every open window of the program but one held for as long as this lives; a window that goes
// meanwhile is simply left out.
class FormServices::HeldWindows {
public:
    HeldWindows(FormServices& services, const FormWindow* except) {
        for (FormWindow* window : services.windows_) {
            if (window == except) continue;
            window->Hold(true);
            held_.emplace_back(window, window->Alive());
        }
    }
    ~HeldWindows() {
        for (auto& [window, alive] : held_) {
            if (!alive.expired()) window->Hold(false);
        }
    }
    HeldWindows(const HeldWindows&) = delete;
    HeldWindows& operator=(const HeldWindows&) = delete;

private:
    std::vector<std::pair<FormWindow*, std::weak_ptr<void>>> held_;
};

namespace {

// Counts a notice or the prompt as open for as long as the toolkit's call runs, however it
// returns.
class OpenScope {
public:
    explicit OpenScope(int& count) : count_(count) { ++count_; }
    ~OpenScope() { --count_; }
    OpenScope(const OpenScope&) = delete;
    OpenScope& operator=(const OpenScope&) = delete;

private:
    int& count_;
};

}  // namespace

FormServices::FormServices() = default;

FormServices::~FormServices() = default;

std::unique_ptr<Window> FormServices::CreateWindow(const WindowDesign& design, WindowEvents& events,
                                                   Window* owner) {
    return std::make_unique<FormWindow>(*this, design, events, dynamic_cast<FormWindow*>(owner));
}

MessageBoxResult FormServices::ShowMessageBox(Window* owner, const MessageBoxRequest& request) {
    auto* window = dynamic_cast<FormWindow*>(owner);
    const OpenScope open(dialogsOpen_);
    const HeldWindows held(*this, BoxHoldsItsOwner() ? window : nullptr);
    return RunMessageBox(window, request);
}

std::optional<std::string> FormServices::ShowInputBox(Window* owner,
                                                      const InputBoxRequest& request) {
    auto* window = dynamic_cast<FormWindow*>(owner);
    const OpenScope open(dialogsOpen_);
    const HeldWindows held(*this, BoxHoldsItsOwner() ? window : nullptr);
    return RunInputBox(window, request);
}

void FormServices::Quit() {
    if (ending_) return;
    ending_ = true;
    // Closing a window runs no code of the program's now, but a toolkit may still delete one.
    std::vector<std::pair<FormWindow*, std::weak_ptr<void>>> windows;
    for (FormWindow* window : windows_) windows.emplace_back(window, window->Alive());
    for (auto& [window, alive] : windows) {
        if (!alive.expired()) window->Close();
    }
    LeaveLoops();
}

bool FormServices::InputReaches(const FormWindow& window) const {
    if (ending_ || dialogsOpen_ > 0 || !window.IsOpen()) return false;
    return modal_.empty() || modal_.back().window == &window;
}

FormWindow* FormServices::Find(std::string_view windowName) const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        if ((*it)->Model().Design().name == windowName && (*it)->IsOpen()) return *it;
    }
    return nullptr;
}

void FormServices::Add(FormWindow* window) { windows_.push_back(window); }

void FormServices::Remove(FormWindow* window) {
    PopModal(window);
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

void FormServices::PushModal(FormWindow* window) {
    modal_.push_back({window, std::make_unique<HeldWindows>(*this, window)});
}

void FormServices::PopModal(FormWindow* window) {
    const auto found = std::find_if(modal_.begin(), modal_.end(), [window](const Modal& modal) {
        return modal.window == window;
    });
    if (found == modal_.end()) return;
    std::unique_ptr<HeldWindows> held = std::move(found->held);
    modal_.erase(found);
}
