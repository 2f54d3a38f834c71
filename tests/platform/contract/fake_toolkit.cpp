// The contract's hand and eye on the fake window services: the hand acts on what the fake
// screen shows, the eye reads what the window told it to show.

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

    FormServices& Services() override { return services_; }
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
    void PressKey(Window& window, Key key) override {
        FakeWindow& fake = Fake(window);
        if (!fake.Reachable()) return;
        const std::weak_ptr<void> alive = fake.Alive();
        const std::optional<std::size_t> focus = fake.Screen().focus;
        switch (key) {
            case Key::tab:
            case Key::shiftTab:
                if (!fake.KeyTyped(9) && !alive.expired()) fake.TabKey(key == Key::tab);
                return;
            case Key::up:
            case Key::down:
                if (focus) fake.ArrowKey(*focus, key == Key::down);
                return;
            case Key::backspace:
                fake.UserKey(8);
                return;
            case Key::ctrlA:
                fake.KeyTyped(1);
                return;
            case Key::altT:
                fake.AccessKey('T');
                return;
        }
    }
    void Type(Window& window, ControlRef control, std::string_view text) override {
        Fake(window).UserType(control.name, text);
    }
    void ChooseMenu(Window& window, std::string_view menu, std::size_t) override {
        Fake(window).UserMenu(menu);
    }
    void CloseByUser(Window& window) override { Fake(window).UserClose(); }
    void DeliverTick(TestTimer& timer) override {
        auto& fake = static_cast<FakeTimer&>(timer.Real());
        fake.Elapse();
    }
    void ReaderPress(Window& window, ControlRef control) override {
        Fake(window).ReaderPress(control.name, control.index);
    }
    Box Place(Window& window, ControlRef control) override {
        return Fake(window).OnScreen(control.name, control.index).place;
    }
    Box Pixels(const Box& twips) override { return PixelBox(twips, Dpi{}); }
    std::string CaptionShows(Window& window, ControlRef control) override {
        return Fake(window).OnScreen(control.name, control.index).caption;
    }
    bool ShowsChecked(Window& window, ControlRef control) override {
        return Fake(window).OnScreen(control.name, control.index).checked;
    }
    bool ShownOnScreen(Window& window, ControlRef control) override {
        return Fake(window).Screen().open &&
               Fake(window).OnScreen(control.name, control.index).shown;
    }
    bool EnabledOnScreen(Window& window, ControlRef control) override {
        return Fake(window).OnScreen(control.name, control.index).enabled;
    }
    bool BlockedOnScreen(Window& window) override { return Fake(window).Screen().held; }
    std::vector<std::string> ListShows(Window& window, ControlRef control) override {
        return Fake(window).ListRows(control.name);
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
        const FakeScreen::Shown& shown = Fake(window).OnScreen(control.name, control.index);
        const ControlDesign& design = *Fake(window).Control(control.name, control.index).design;
        ReaderShows shows{design.accessibleName.empty() ? shown.caption : design.accessibleName,
                          std::nullopt, shown.description, design.pressable};
        if (design.captionIsValue && !shown.caption.empty()) shows.value = shown.caption;
        return shows;
    }
    Rgb ForeColourShows(Window& window, ControlRef control) override {
        return Resolved(Fake(window).OnScreen(control.name, control.index).colours.text);
    }
    Rgb BackColourShows(Window& window, ControlRef control) override {
        return Resolved(Fake(window).OnScreen(control.name, control.index).colours.back);
    }
    // The face drawn: the one asked for where the fake's system holds it, else its first
    // stand-in that it holds.
    FontShown FontShows(Window& window, ControlRef control) override {
        const FakeScreen::Shown& shown = Fake(window).OnScreen(control.name, control.index);
        const std::string face = ChooseFace(shown.font.face, FakeSystemHoldsFace);
        return {face, shown.font.points, shown.font.bold, shown.font.italic, shown.stretch};
    }
    bool FaceInstalled(std::string_view face) override { return FakeSystemHoldsFace(face); }

private:
    void RunWhileModal() {
        if (std::function<void()> act = std::exchange(whileModal_, nullptr)) act();
    }

    FakeServices services_;
    std::function<void()> whileModal_;
};

}  // namespace

std::unique_ptr<Toolkit> MakeToolkit() { return std::make_unique<FakeToolkit>(); }
