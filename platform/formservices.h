#pragma once
// The part of the window services that is the same on every toolkit: windows made as
// FormWindows over the toolkit's backend, and the rules that span the program's windows. While
// a notice or the name prompt is open, or a window is shown modally, every other window of the
// program is held, on screen and in what counts as input; the end of the program is marked
// once, closes every window and then leaves the toolkit's loops. A toolkit adds its backend,
// its boxes, its timers and its loop.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "windowservices.h"

class FormBackend;
class FormWindow;

class FormServices : public WindowServices {
public:
    FormServices();
    ~FormServices() override;
    FormServices(const FormServices&) = delete;
    FormServices& operator=(const FormServices&) = delete;

    std::unique_ptr<Window> CreateWindow(const WindowDesign& design, WindowEvents& events,
                                         Window* owner) override;
    MessageBoxResult ShowMessageBox(Window* owner, const MessageBoxRequest& request) final;
    std::optional<std::string> ShowInputBox(Window* owner, const InputBoxRequest& request) final;
    void Quit() final;
    bool IsEnding() const final { return ending_; }
    bool IsDialogOpen() const final { return dialogsOpen_ > 0; }

    // The toolkit's side of a window that is being made, over owner's when it has one.
    virtual std::unique_ptr<FormBackend> MakeBackend(FormWindow& window, FormWindow* owner) = 0;

    // Whether input reaches the window now: it is open, no notice or prompt is open, and no
    // other window is shown modally above it.
    bool InputReaches(const FormWindow& window) const;
    // The living window made last from the design of that name that is open, or null.
    FormWindow* Find(std::string_view windowName) const;
    const std::vector<FormWindow*>& Windows() const { return windows_; }

protected:
    // The toolkit's own box and prompt, modal over owner (or over the program).
    virtual MessageBoxResult RunMessageBox(FormWindow* owner, const MessageBoxRequest& request) = 0;
    virtual std::optional<std::string> RunInputBox(FormWindow* owner,
                                                   const InputBoxRequest& request) = 0;
    // Whether the toolkit's box holds its owner itself while it is open (the others are held
    // here).
    virtual bool BoxHoldsItsOwner() const { return false; }
    // Once every window has closed at the end: leave every loop the toolkit runs.
    virtual void LeaveLoops() = 0;

private:
    friend class FormWindow;
    class HeldWindows;

    void Add(FormWindow* window);
    void Remove(FormWindow* window);
    void PushModal(FormWindow* window);
    void PopModal(FormWindow* window);

    struct Modal {
        FormWindow* window;
        std::unique_ptr<HeldWindows> held;  // every other window
    };

    std::vector<FormWindow*> windows_;
    std::vector<Modal> modal_;  // the windows shown modally, the last on top
    int dialogsOpen_ = 0;
    bool ending_ = false;
};
