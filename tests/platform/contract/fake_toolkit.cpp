// The contract's hand and eye on the fake window services.

#include "fakeservices.h"
#include "fontstandins.h"
#include "toolkit.h"
#include "windowplacement.h"

namespace {

FakeWindow& Fake(Window& window) { return static_cast<FakeWindow&>(window); }

constexpr int kTwipsPerPixel = 15;
// A screen of the fake's own, with a task bar along its bottom.
constexpr Box kScreen{0, 0, 1024, 768};
constexpr Box kWorkArea{0, 0, 1024, 738};

// The system colours of a classic desktop scheme, for a fake that has no desktop.
Rgb SchemeColour(SystemColour colour) {
    switch (colour) {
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

Rgb Resolved(const Colour& colour) {
    return colour.system ? SchemeColour(*colour.system) : colour.rgb;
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
        return {twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel,
                twips.width / kTwipsPerPixel, twips.height / kTwipsPerPixel};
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
        return Fake(window).Control(control.name, control.index).items.Texts();
    }
    // The fake draws no frame: the frame is the client area, placed by the form model.
    Box FrameShows(Window& window) override {
        const WindowDesign& design = Fake(window).Design();
        const FrameMetrics frame{design.clientWidth / kTwipsPerPixel,
                                 design.clientHeight / kTwipsPerPixel, 0, 0};
        return FrameOnScreen(design.placement, kWorkArea, kScreen, frame,
                             design.left / kTwipsPerPixel, design.top / kTwipsPerPixel)
            .value_or(Box{kWorkArea.left, kWorkArea.top, frame.width, frame.height});
    }
    Box ClientShows(Window& window) override { return FrameShows(window); }
    Box ScreenShows() override { return kScreen; }
    Box WorkAreaShows() override { return kWorkArea; }
    Rgb SystemColourShows(SystemColour colour) override { return SchemeColour(colour); }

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
