// The contract's hand and eye on the fake window services.

#include "fakeservices.h"
#include "toolkit.h"

namespace {

FakeWindow& Fake(Window& window) { return static_cast<FakeWindow&>(window); }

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

private:
    FakeServices services_;
};

}  // namespace

std::unique_ptr<Toolkit> MakeToolkit() { return std::make_unique<FakeToolkit>(); }
