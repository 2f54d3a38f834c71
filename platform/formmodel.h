#pragma once
// What a window's controls are and do, the same under every toolkit: the design checked once
// when the window is made, its controls by (name, index), the state the code sets and reads,
// the tab order, the buttons that Enter and Escape press, the option group, whether the player
// can reach a control, and the window's single Load. A toolkit keeps its widgets in step with
// this state and hands the user's actions to it; it decides none of these rules itself.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "windowdesign.h"
#include "windowservices.h"

// A fault in a window's design or in the code that names its controls, found at its first
// run; the text names the window and the control.
class FormFault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Throws a FormFault for the first fault of the design, if any.
void CheckDesign(const WindowDesign& design);

struct ControlState {
    const ControlDesign* design = nullptr;
    std::string caption;
    std::optional<Colour> back;
    bool visible = true;
    bool enabled = true;
    int value = 0;
    std::string accessibleDescription;
};

class FormModel {
public:
    // Checks the design; throws a FormFault when it has a fault.
    explicit FormModel(const WindowDesign& design);
    FormModel(const FormModel&) = delete;
    FormModel& operator=(const FormModel&) = delete;

    const WindowDesign& Design() const { return design_; }
    const std::string& Title() const { return title_; }
    void SetTitle(std::string_view title) { title_ = title; }

    // Controls in the design's order.
    std::size_t Count() const { return controls_.size(); }
    ControlState& At(std::size_t control) { return controls_[control]; }
    const ControlState& At(std::size_t control) const { return controls_[control]; }
    // Throws a FormFault for a name the design lacks.
    std::size_t IndexOf(ControlRef control) const;
    ControlState& Find(ControlRef control) { return controls_[IndexOf(control)]; }
    const ControlState& Find(ControlRef control) const { return controls_[IndexOf(control)]; }
    // The frame or picture box it stands in.
    std::optional<std::size_t> ContainerOf(std::size_t control) const;

    // Check boxes hold 0 or 1: any other value ticks the box. An option's value goes through
    // TurnOptionOn.
    void SetCheckValue(std::size_t control, int value);
    // What readers say of it besides its name; an empty text gives back its design's own.
    void SetAccessibleDescription(std::size_t control, std::string_view text);
    // Turns the option on and every other option of the window off; true when it was off, and
    // its Click is then due.
    bool TurnOptionOn(std::size_t option);

    // It and every container it stands in are shown; likewise enabled. A control in a hidden
    // or disabled frame is so on screen too, whatever its own state.
    bool ShownOnScreen(std::size_t control) const;
    bool EnabledOnScreen(std::size_t control) const;
    // Shown and enabled on screen: the player can reach it.
    bool Usable(std::size_t control) const;
    // The controls that take the focus by the keyboard, in their tab order: one order for the
    // whole window, whatever frame a control stands in.
    std::vector<std::size_t> TabOrder() const;
    // Where Tab stops: a usable control in the tab order, where the window's options are one
    // stop, at the option that is on (or at the first usable one when that one is not usable).
    bool IsTabStop(std::size_t control) const;
    // The stop after (or before) a control in the tab order, round to the start; from none,
    // the first (or last) stop. None when the window has no stop but the control itself.
    std::optional<std::size_t> NextTabStop(std::optional<std::size_t> from, bool forward) const;
    // Where the focus goes when the window opens: the first tab stop.
    std::optional<std::size_t> FirstFocus() const { return NextTabStop(std::nullopt, true); }
    // The arrow keys on an option: the next (or previous) usable option of the window's one
    // group in tab order, round to the start; none when there is no other.
    std::optional<std::size_t> NextOption(std::size_t from, bool forward) const;
    // Enter presses the focused command button when one has the focus, else the default
    // button; Escape the cancel button; none that the player could not press.
    std::optional<std::size_t> EnterTarget(std::optional<std::size_t> focused) const;
    std::optional<std::size_t> EscapeTarget() const;

    // Menus in the design's order. Throws a FormFault for a name the design lacks.
    std::size_t MenuIndex(std::string_view menu) const;
    bool IsMenuShown(std::size_t menu) const { return menusShown_[menu]; }
    // True when it changed.
    bool SetMenuShown(std::size_t menu, bool on);
    const std::vector<bool>& MenusShown() const { return menusShown_; }
    // It and every menu it stands in are shown, and it is not a separator.
    bool MenuReachable(std::size_t menu) const;
    // A menu that other items stand in opens them; one that none stands in is a command, on
    // the menu bar itself too.
    bool MenuHasItems(std::size_t menu) const;

    // True the first time only: the window's Load is then due.
    bool TakeLoad();

private:
    [[noreturn]] void Fault(std::string_view what) const;
    std::optional<std::size_t> Named(ControlRef control) const;

    const WindowDesign design_;
    std::string title_;
    std::vector<ControlState> controls_;
    // The controls in the order of their (name, index), to find one by its name without a
    // second copy of every name.
    std::vector<std::size_t> byName_;
    std::vector<std::optional<std::size_t>> containers_;
    std::vector<bool> menusShown_;
    bool loaded_ = false;
};

// A control's name as faults and tests print it: "Label1(42)", or "cmdOK".
std::string ControlName(std::string_view name, int index);
