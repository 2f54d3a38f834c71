#include "formmodel.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

bool HoldsControls(ControlKind kind) {
    return kind == ControlKind::frame || kind == ControlKind::pictureBox;
}

bool HasValue(ControlKind kind) {
    return kind == ControlKind::checkBox || kind == ControlKind::optionButton;
}

class DesignChecker {
public:
    explicit DesignChecker(const WindowDesign& design) : design_(design) {}

    void Check() {
        for (const ControlDesign& control : design_.controls) CheckControl(control);
        CheckButtons(&ControlDesign::isDefault, "default");
        CheckButtons(&ControlDesign::isCancel, "cancel");
        const auto on = std::count_if(
            design_.controls.begin(), design_.controls.end(), [](const ControlDesign& c) {
                return c.kind == ControlKind::optionButton && c.value != 0;
            });
        if (on > 1) throw FormFault(design_.name + ": more than one option button is on");
        std::set<std::string, std::less<>> menus;
        for (const MenuDesign& menu : design_.menus) CheckMenu(menu, menus);
    }

private:
    [[noreturn]] void Fault(const ControlDesign& control, const std::string& what) const {
        throw FormFault(design_.name + ": control " + ControlName(control.name, control.index) +
                        ": " + what);
    }

    void CheckControl(const ControlDesign& control) {
        if (control.name.empty()) Fault(control, "has no name");
        if (control.index < -1) Fault(control, "has a negative index");
        if (!seen_.emplace(control.name, control.index).second) Fault(control, "is there twice");
        if (!control.container.empty()) {
            const auto container = kinds_.find(std::pair(control.container, -1));
            if (container == kinds_.end()) {
                Fault(control, "stands in " + control.container +
                                   ", which is not a control designed before it");
            }
            if (!HoldsControls(container->second)) {
                Fault(control, "stands in " + control.container +
                                   ", which is neither a frame nor a picture box");
            }
        }
        if (HasValue(control.kind) && control.value != 0 && control.value != 1) {
            Fault(control,
                  "starts with the value " + std::to_string(control.value) + "; it holds 0 or 1");
        }
        if (control.fitText && control.kind != ControlKind::label) {
            Fault(control, "fits its text, which only a label does");
        }
        if ((control.isDefault || control.isCancel) && control.kind != ControlKind::commandButton) {
            Fault(control, "is a default or cancel button but not a command button");
        }
        kinds_.emplace(std::pair(control.name, control.index), control.kind);
    }

    void CheckButtons(bool ControlDesign::*role, const char* name) const {
        const auto count = std::count_if(design_.controls.begin(), design_.controls.end(),
                                         [role](const ControlDesign& c) { return c.*role; });
        if (count > 1) {
            throw FormFault(design_.name + ": more than one " + name + " button");
        }
    }

    void CheckMenu(const MenuDesign& menu, std::set<std::string, std::less<>>& menus) const {
        const std::string where = design_.name + ": menu " + menu.name;
        if (menu.name.empty()) throw FormFault(design_.name + ": a menu has no name");
        if (!menus.insert(menu.name).second) {
            throw FormFault(where + ": is there twice");
        }
        if (!menu.parent.empty() && menus.find(menu.parent) == menus.end()) {
            throw FormFault(where + ": stands in " + menu.parent +
                            ", which is not a menu designed before it");
        }
        if (menu.separator && menu.parent.empty()) {
            throw FormFault(where + ": a separator on the menu bar");
        }
        if (menu.functionKey < 0 || menu.functionKey > 12) {
            throw FormFault(where + ": a function key other than F1 to F12");
        }
    }

    const WindowDesign& design_;
    std::set<std::pair<std::string, int>> seen_;
    std::map<std::pair<std::string, int>, ControlKind> kinds_;
};

}  // namespace

std::string ControlName(std::string_view name, int index) {
    std::string text(name);
    if (index >= 0) text += "(" + std::to_string(index) + ")";
    return text;
}

void CheckDesign(const WindowDesign& design) { DesignChecker(design).Check(); }

namespace {

// Whether the control comes before the name in the order of names and then indices.
bool NamedBefore(const ControlDesign& control, ControlRef ref) {
    const int order = control.name.compare(ref.name);
    return order < 0 || (order == 0 && control.index < ref.index);
}

}  // namespace

FormModel::FormModel(const WindowDesign& design) : design_(design), title_(design.caption) {
    CheckDesign(design_);
    controls_.reserve(design_.controls.size());
    for (const ControlDesign& control : design_.controls) {
        ControlState state;
        state.design = &control;
        state.caption = control.caption;
        state.back = control.back;
        state.visible = control.visible;
        state.enabled = control.enabled;
        state.value = control.value;
        state.accessibleDescription = control.accessibleDescription;
        controls_.push_back(std::move(state));
    }
    byName_.resize(controls_.size());
    for (std::size_t i = 0; i < byName_.size(); ++i) byName_[i] = i;
    std::sort(byName_.begin(), byName_.end(), [this](std::size_t a, std::size_t b) {
        const ControlDesign& other = *controls_[b].design;
        return NamedBefore(*controls_[a].design, {other.name, other.index});
    });
    containers_.reserve(controls_.size());
    for (const ControlDesign& control : design_.controls) {
        containers_.push_back(control.container.empty() ? std::nullopt
                                                        : Named({control.container, -1}));
    }
    for (const MenuDesign& menu : design_.menus) menusShown_.push_back(menu.visible);
}

void FormModel::Fault(std::string_view what) const {
    throw FormFault(design_.name + " has no " + std::string(what));
}

std::optional<std::size_t> FormModel::Named(ControlRef control) const {
    const auto found = std::lower_bound(
        byName_.begin(), byName_.end(), control,
        [this](std::size_t at, ControlRef ref) { return NamedBefore(*controls_[at].design, ref); });
    if (found == byName_.end()) return std::nullopt;
    const ControlDesign& design = *controls_[*found].design;
    if (design.name != control.name || design.index != control.index) return std::nullopt;
    return *found;
}

std::size_t FormModel::IndexOf(ControlRef control) const {
    const std::optional<std::size_t> found = Named(control);
    if (!found) Fault("control " + ControlName(control.name, control.index));
    return *found;
}

std::optional<std::size_t> FormModel::ContainerOf(std::size_t control) const {
    return containers_[control];
}

void FormModel::SetCheckValue(std::size_t control, int value) {
    controls_[control].value = value != 0 ? 1 : 0;
}

void FormModel::SetAccessibleDescription(std::size_t control, std::string_view text) {
    ControlState& state = controls_[control];
    state.accessibleDescription =
        text.empty() ? state.design->accessibleDescription : std::string(text);
}

bool FormModel::TurnOptionOn(std::size_t option) {
    const bool wasOff = controls_[option].value == 0;
    for (ControlState& other : controls_) {
        if (other.design->kind == ControlKind::optionButton) other.value = 0;
    }
    controls_[option].value = 1;
    return wasOff;
}

bool FormModel::ShownOnScreen(std::size_t control) const {
    for (std::optional<std::size_t> at = control; at; at = containers_[*at]) {
        if (!controls_[*at].visible) return false;
    }
    return true;
}

bool FormModel::EnabledOnScreen(std::size_t control) const {
    for (std::optional<std::size_t> at = control; at; at = containers_[*at]) {
        if (!controls_[*at].enabled) return false;
    }
    return true;
}

bool FormModel::Usable(std::size_t control) const {
    return ShownOnScreen(control) && EnabledOnScreen(control);
}

std::vector<std::size_t> FormModel::TabOrder() const {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i].design->tabIndex >= 0) order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return controls_[a].design->tabIndex < controls_[b].design->tabIndex;
    });
    return order;
}

bool FormModel::IsTabStop(std::size_t control) const {
    if (controls_[control].design->tabIndex < 0 || !Usable(control)) return false;
    if (controls_[control].design->kind != ControlKind::optionButton) return true;
    std::optional<std::size_t> firstUsable;
    for (const std::size_t option : TabOrder()) {
        if (controls_[option].design->kind != ControlKind::optionButton || !Usable(option)) {
            continue;
        }
        if (controls_[option].value != 0) return option == control;
        if (!firstUsable) firstUsable = option;
    }
    return firstUsable == control;
}

namespace {

// The members of order after (or before) from, round to the start; every one from the start
// (or the end) when from is none or not a member.
std::vector<std::size_t> RoundFrom(const std::vector<std::size_t>& order,
                                   std::optional<std::size_t> from, bool forward) {
    std::vector<std::size_t> round(order);
    if (!forward) std::reverse(round.begin(), round.end());
    const auto at = from ? std::find(round.begin(), round.end(), *from) : round.end();
    if (at == round.end()) return round;
    std::rotate(round.begin(), at, round.end());
    round.erase(round.begin());
    return round;
}

}  // namespace

std::optional<std::size_t> FormModel::NextTabStop(std::optional<std::size_t> from,
                                                  bool forward) const {
    for (const std::size_t control : RoundFrom(TabOrder(), from, forward)) {
        if (IsTabStop(control)) return control;
    }
    return std::nullopt;
}

std::optional<std::size_t> FormModel::NextOption(std::size_t from, bool forward) const {
    std::vector<std::size_t> options;
    for (const std::size_t control : TabOrder()) {
        if (controls_[control].design->kind == ControlKind::optionButton) {
            options.push_back(control);
        }
    }
    for (const std::size_t option : RoundFrom(options, from, forward)) {
        if (Usable(option)) return option;
    }
    return std::nullopt;
}

std::optional<std::size_t> FormModel::EnterTarget(std::optional<std::size_t> focused) const {
    if (focused && controls_[*focused].design->kind == ControlKind::commandButton) {
        if (Usable(*focused)) return focused;
    }
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i].design->isDefault) {
            return Usable(i) ? std::optional(i) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> FormModel::EscapeTarget() const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i].design->isCancel) return Usable(i) ? std::optional(i) : std::nullopt;
    }
    return std::nullopt;
}

std::size_t FormModel::MenuIndex(std::string_view menu) const {
    for (std::size_t i = 0; i < design_.menus.size(); ++i) {
        if (design_.menus[i].name == menu) return i;
    }
    Fault("menu " + std::string(menu));
}

bool FormModel::SetMenuShown(std::size_t menu, bool on) {
    if (menusShown_[menu] == on) return false;
    menusShown_[menu] = on;
    return true;
}

bool FormModel::MenuReachable(std::size_t menu) const {
    if (design_.menus[menu].separator) return false;
    for (std::size_t at = menu;;) {
        if (!menusShown_[at]) return false;
        const std::string& parent = design_.menus[at].parent;
        if (parent.empty()) return true;
        at = MenuIndex(parent);
    }
}

bool FormModel::MenuHasItems(std::size_t menu) const {
    const std::string& name = design_.menus[menu].name;
    return std::any_of(design_.menus.begin(), design_.menus.end(),
                       [&name](const MenuDesign& item) { return item.parent == name; });
}

bool FormModel::TakeLoad() {
    if (loaded_) return false;
    loaded_ = true;
    return true;
}
