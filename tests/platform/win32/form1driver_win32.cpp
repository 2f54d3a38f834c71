// The main window's scenarios on the real Win32 controls under Wine: presses on the labels,
// BM_CLICK on the buttons, the menu bar's items by their captions, and real boxes answered
// from a script.

#include <iterator>
#include <utility>

#include "form1driver.h"
#include "form1onwin32.h"
#include "form1table.h"
#include "menubar.h"
#include "win32harness.h"

namespace {

using namespace win32test;

class Win32Form1Driver final : public Form1DriverOver<Form1OnWin32> {
public:
    explicit Win32Form1Driver(std::uint64_t seed) : Form1DriverOver(seed) {}

    bool ClickCell(Grid grid, int index) override { return game_.ClickCell(grid, index); }
    bool Click(std::string_view control) override {
        return ClassOf(game_.Handle(control)) == "Button" ? game_.Press(control)
                                                          : game_.ClickLabel(control);
    }
    bool Type(std::string_view control, std::string_view text) override {
        return game_.TypeOver(control, text);
    }
    // By the captions the player reads on the menu bar.
    bool Menu(std::string_view menu) override {
        const MenuDesign* item = Find(menu);
        if (!item) return false;
        if (item->parent.empty()) return game_.ChooseMenu(item->caption);
        const MenuDesign* top = Find(item->parent);
        return top && game_.ChooseMenu(top->caption, item->caption);
    }
    // Through the system's input, to the main window in front, and its accelerators.
    bool FunctionKey(int number) override {
        const HWND main = game_.Main();
        if (!main) return false;
        ::SetForegroundWindow(main);
        if (!PumpUntil(game_.services.Real(), [&] { return ::GetForegroundWindow() == main; })) {
            return false;
        }
        PressFunctionKey(number);
        // Pressed once its release has been handled, or once the key has ended the program,
        // after which nothing takes the release.
        return PumpUntil(game_.services.Real(), [this] {
            return (::GetQueueStatus(QS_KEY) >> 16) == 0 || game_.runtime.IsEnding();
        });
    }
    // The command the item's menu sends, straight to the window under the box.
    void MenuUnderNotice(std::string_view notice, std::string_view menu) override {
        underNotice_ = {std::string(notice), std::string(menu)};
        game_.boxes.whileOpen = [this](const SeenDialog& seen) {
            if (underNotice_.first.empty() || seen.text != underNotice_.first) return;
            const MenuDesign* item = Find(std::exchange(underNotice_, {}).second);
            const auto place = static_cast<UINT>(std::distance(menus_.data(), item));
            ::SendMessageW(game_.Main(), WM_COMMAND, MAKEWPARAM(kFirstMenuCommand + place, 0), 0);
        };
    }
    // The timer's WM_TIMER, from inside the box's own loop.
    void TickUnderNotice(std::string_view notice, bool computer) override {
        game_.boxes.whileOpen = [this, computer, done = false,
                                 text = std::string(notice)](const SeenDialog& seen) mutable {
            if (done || seen.text != text) return;
            done = true;
            game_.services.DeliverTick(computer ? 1 : 0);
        };
    }
    void CloseButton() override {
        // What the close button sends.
        if (game_.Main()) ::SendMessageW(game_.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    void CloseButtonWhileBusy() override {
        if (game_.Main()) ::PostMessageW(game_.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    }

    void AnswerQuestion(bool yes) override { game_.boxes.AnswerQuestion(yes ? "Sí" : "No"); }
    void AnswerName(const std::string& name) override { game_.boxes.AnswerName(name); }
    std::vector<std::string> Notices() override { return Texts(false); }
    std::vector<std::string> Prompts() override { return Texts(true); }
    void Forget() override { game_.boxes.Forget(); }

    bool IsOpen() override { return game_.form().GetWindow().IsOpen(); }
    std::string Caption(std::string_view control, int index) override {
        const HWND handle = game_.Handle(control, index);
        return handle ? Text(handle) : std::string();
    }
    std::string OptionsSeen() override { return game_.OptionsSeen(); }
    Rgb CellBack(Grid grid, int index) override {
        const COLORREF back = game_.CellBack(grid, index);
        return {GetRValue(back), GetGValue(back), GetBValue(back)};
    }

    bool IsOpen(std::string_view window) override { return ShownWindow(window) != nullptr; }
    std::string Title(std::string_view window) override { return Text(ShownWindow(window)); }
    std::string CaptionIn(std::string_view window, std::string_view control) override {
        const HWND handle = In(window, control);
        return handle ? Text(handle) : std::string();
    }
    std::vector<std::string> ListIn(std::string_view window, std::string_view list) override {
        return ListEntries(In(window, list));
    }
    bool ClickIn(std::string_view window, std::string_view control) override {
        const HWND handle = In(window, control);
        if (!handle || !::IsWindowVisible(handle) || !::IsWindowEnabled(handle)) return false;
        ::SendMessageW(handle, BM_CLICK, 0, 0);
        return true;
    }

private:
    const MenuDesign* Find(std::string_view menu) const {
        for (const MenuDesign& item : menus_) {
            if (item.name == menu) return &item;
        }
        return nullptr;
    }
    HWND In(std::string_view window, std::string_view control) {
        const HWND shown = ShownWindow(window);
        Win32Window* found = shown ? game_.services.Real().WindowOf(shown) : nullptr;
        return found ? found->ControlHandle({control, -1}) : nullptr;
    }
    std::vector<std::string> Texts(bool prompts) const {
        std::vector<std::string> texts;
        for (const SeenDialog& seen : game_.boxes.shown) {
            if (seen.prompt == prompts) texts.push_back(seen.text);
        }
        return texts;
    }

    const std::vector<MenuDesign> menus_ = Form1Table().menus;
    std::pair<std::string, std::string> underNotice_;  // the notice's text, the item
};

}  // namespace

std::unique_ptr<Form1Driver> MakeForm1Driver(std::uint64_t seed) {
    return std::make_unique<Win32Form1Driver>(seed);
}
