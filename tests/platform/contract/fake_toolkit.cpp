// The contract's hand and eye on the fake window services.

#include "fakeservices.h"
#include "toolkit.h"
#include "windowplacement.h"

namespace {

FakeWindow& Fake(Window& window) { return static_cast<FakeWindow&>(window); }

constexpr int kTwipsPerPixel = 15;
// A screen of the fake's own, with a task bar along its bottom.
constexpr Box kScreen{0, 0, 1024, 768};
constexpr Box kWorkArea{0, 0, 1024, 738};

// The classic desktop scheme.
Rgb SchemeColour(SystemColour colour) {
    switch (colour) {
        case SystemColour::window:
        case SystemColour::highlightText:
            return {255, 255, 255};
        case SystemColour::windowText:
        case SystemColour::btnText:
            return {0, 0, 0};
        case SystemColour::menu:
        case SystemColour::btnFace:
            break;
    }
    return {192, 192, 192};
}

Rgb Resolved(const std::optional<Colour>& colour) {
    if (!colour) return {};
    return colour->system ? SchemeColour(*colour->system) : colour->rgb;
}

class FakeToolkit final : public Toolkit {
public:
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
        return Fake(window).Control(control.name, control.index).items;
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

    Rgb ForeColourShows(Window& window, ControlRef control) override {
        return Resolved(Fake(window).Control(control.name, control.index).text);
    }
    Rgb BackColourShows(Window& window, ControlRef control) override {
        return Resolved(Fake(window).Control(control.name, control.index).back);
    }
    // The control's own font where it names a face, else the window's.
    FontDesign FontShows(Window& window, ControlRef control) override {
        const FontDesign& own = Fake(window).Control(control.name, control.index).design->font;
        return own.face.empty() ? Fake(window).Design().font : own;
    }

private:
    FakeServices services_;
};

}  // namespace

std::unique_ptr<Toolkit> MakeToolkit() { return std::make_unique<FakeToolkit>(); }
