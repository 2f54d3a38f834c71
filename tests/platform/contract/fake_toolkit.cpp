// The contract's hand and eye on the fake window services.

#include "fakeservices.h"
#include "fontstandins.h"
#include "toolkit.h"

namespace {

FakeWindow& Fake(Window& window) { return static_cast<FakeWindow&>(window); }

// The system colours of a classic desktop scheme, for a fake that has no desktop.
Rgb Resolved(const Colour& colour) {
    if (!colour.system) return colour.rgb;
    switch (*colour.system) {
        case SystemColour::menu:
        case SystemColour::btnFace:
            return {212, 208, 200};
        case SystemColour::window:
        case SystemColour::highlightText:
            return {255, 255, 255};
        case SystemColour::windowText:
        case SystemColour::btnText:
            return {0, 0, 0};
    }
    return {};
}

class FakeToolkit final : public Toolkit {
public:
    // The fake's modal loops are its hooks; an act set for the next one runs in whichever
    // comes first, and a box or prompt left unanswered takes what Escape gives.
    FakeToolkit() {
        services_.whileModal = [this](FakeWindow&) { RunWhileModal(); };
        services_.whileMessageOpen = [this](const FakeServices::ShownMessage& shown) {
            RunWhileModal();
            if (services_.answers.empty() && shown.request.kind == MessageBoxKind::yesNoDefaultNo) {
                services_.answers.push_back(MessageBoxResult::no);
            }
        };
        services_.whileInputOpen = [this](const FakeServices::ShownInput&) {
            RunWhileModal();
            if (services_.inputs.empty()) services_.inputs.push_back(std::nullopt);
        };
    }

    WindowServices& Services() override { return services_; }
    void ShowActive(Window& window) override { window.Show(); }
    void Click(Window& window, ControlRef control) override {
        Fake(window).UserClick(control.name, control.index);
    }
    void Focus(Window& window, ControlRef control) override {
        Fake(window).UserFocus(control.name, control.index);
    }
    void Press(Window& window, DialogKey key) override {
        Fake(window).UserKey(key == DialogKey::enter ? 13 : 27);
    }
    void TypeCharacter(Window& window, char character) override { Fake(window).UserKey(character); }
    void Type(Window& window, ControlRef control, std::string_view text) override {
        Fake(window).UserType(control.name, text);
    }
    void ChooseMenu(Window& window, std::string_view menu, std::size_t) override {
        Fake(window).UserMenu(menu);
    }
    void CloseByUser(Window& window) override { Fake(window).UserClose(); }
    void DeliverTick(TimerDevice& timer, const std::function<void()>& onTimer) override {
        if (timer.IsRunning()) onTimer();
    }
    Box Place(Window& window, ControlRef control) override { return Fake(window).PlaceOf(control); }
    Box Pixels(const Box& twips) override {
        return {twips.left / 15, twips.top / 15, twips.width / 15, twips.height / 15};
    }
    std::string CaptionShows(Window& window, ControlRef control) override {
        return window.Caption(control);
    }
    bool ShowsChecked(Window& window, ControlRef control) override {
        return window.Value(control) != 0;
    }
    bool ShownOnScreen(Window& window, ControlRef control) override {
        return window.IsOpen() && window.IsVisible(control);
    }
    bool EnabledOnScreen(Window& window, ControlRef control) override {
        return window.IsEnabled(control);
    }
    std::vector<std::string> ListShows(Window& window, ControlRef control) override {
        return Fake(window).Control(control.name, control.index).items;
    }

    void WhileModal(std::function<void()> act) override { whileModal_ = std::move(act); }
    bool IsActive(Window& window) override { return window.IsOpen() && Fake(window).Reachable(); }
    void PressFunctionKey(Window& window, int key) override {
        for (const MenuDesign& menu : Fake(window).Design().menus) {
            if (menu.functionKey == key) Fake(window).UserMenu(menu.name);
        }
    }
    ReaderShows Reader(Window& window, ControlRef control) override {
        const FakeControl& state = Fake(window).Control(control.name, control.index);
        const ControlDesign& design = *state.design;
        ReaderShows shows{design.accessibleName.empty() ? state.caption : design.accessibleName,
                          std::nullopt, state.accessibleDescription, design.pressable};
        if (design.captionIsValue && !state.caption.empty()) shows.value = state.caption;
        return shows;
    }
    Rgb ForeColourShows(Window& window, ControlRef control) override {
        const FakeControl& state = Fake(window).Control(control.name, control.index);
        return Resolved(state.text ? *state.text : KindText(state.design->kind));
    }
    Rgb BackColourShows(Window& window, ControlRef control) override {
        const FakeControl& state = Fake(window).Control(control.name, control.index);
        return Resolved(state.back ? *state.back : KindBack(state.design->kind));
    }
    FontDesign FontShows(Window& window, ControlRef control) override {
        const WindowDesign& design = Fake(window).Design();
        return EffectiveFont(Fake(window).Control(control.name, control.index).design->font,
                             design.font);
    }

private:
    void RunWhileModal() {
        if (std::function<void()> act = std::exchange(whileModal_, nullptr)) act();
    }

    FakeServices services_;
    std::function<void()> whileModal_;
};

}  // namespace

std::unique_ptr<Toolkit> MakeToolkit() { return std::make_unique<FakeToolkit>(); }
