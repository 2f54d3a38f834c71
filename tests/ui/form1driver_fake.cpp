// The main window's scenarios on the fake window services: the player's hand is the fake's,
// the questions are answered as they open, and the about window is the real one.

#include <deque>
#include <string>
#include <utility>

#include "form1driver.h"
#include "form1game.h"

namespace {

class FakeForm1Driver final : public Form1DriverOver<Form1Game> {
public:
    explicit FakeForm1Driver(std::uint64_t seed) : Form1DriverOver(seed) {
        // Only questions take answers, as the real boxes do; an OK box just closes.
        game_.services.whileMessageOpen = [this](const FakeServices::ShownMessage& shown) {
            if (!menuUnderNotice_.first.empty() && shown.request.text == menuUnderNotice_.first) {
                game_.window().MenuCommand(std::exchange(menuUnderNotice_, {}).second);
            }
            if (tickUnderNotice_ && shown.request.text == tickUnderNotice_->first) {
                const bool computer = std::exchange(tickUnderNotice_, std::nullopt)->second;
                computer ? game_.TickComputer() : game_.TickPlacement();
            }
            if (shown.request.kind != MessageBoxKind::yesNoDefaultNo) return;
            game_.services.answers.push_back(questions_.empty() ? MessageBoxResult::no
                                                                : questions_.front());
            if (!questions_.empty()) questions_.pop_front();
        };
    }

    bool ClickCell(Grid grid, int index) override { return game_.ClickCell(grid, index); }
    bool Click(std::string_view control) override { return game_.window().UserClick(control); }
    bool Type(std::string_view control, std::string_view text) override {
        return game_.window().UserType(control, text);
    }
    bool Menu(std::string_view menu) override { return game_.window().UserMenu(menu); }
    // The item that the key stands for, as the model reaches it.
    bool FunctionKey(int number) override {
        for (const MenuDesign& item : game_.window().Design().menus) {
            if (item.functionKey == number) return game_.window().UserMenu(item.name);
        }
        return false;
    }
    void MenuUnderNotice(std::string_view notice, std::string_view menu) override {
        menuUnderNotice_ = {std::string(notice), std::string(menu)};
    }
    void TickUnderNotice(std::string_view notice, bool computer) override {
        tickUnderNotice_ = std::pair(std::string(notice), computer);
    }
    void CloseButton() override { game_.window().UserClose(); }
    void CloseButtonWhileBusy() override {
        game_.services.onPump = [this] {
            game_.services.onPump = nullptr;
            game_.window().UserClose();
        };
    }

    void AnswerQuestion(bool yes) override {
        questions_.push_back(yes ? MessageBoxResult::yes : MessageBoxResult::no);
    }
    void AnswerName(const std::string& name) override { game_.AnswerName(name); }
    std::vector<std::string> Notices() override { return game_.NoticeTexts(); }
    std::vector<std::string> Prompts() override {
        std::vector<std::string> texts;
        for (const FakeServices::ShownInput& shown : game_.services.prompts) {
            texts.push_back(shown.request.prompt);
        }
        return texts;
    }
    void Forget() override { game_.Forget(); }

    bool IsOpen() override { return game_.window().IsOpen(); }
    std::string Caption(std::string_view control, int index) override {
        return game_.window().Caption({control, index});
    }
    std::string OptionsSeen() override { return game_.OptionsSeen(); }
    // The colour the window gave the cell; its colours are RGB ones.
    Rgb CellBack(Grid grid, int index) override {
        return game_.window().OnScreen(Form1Game::GridName(grid), index).colours.back.rgb;
    }

    bool IsOpen(std::string_view window) override { return game_.services.Find(window) != nullptr; }
    std::string Title(std::string_view window) override {
        return game_.services.Get(window).Title();
    }
    std::string CaptionIn(std::string_view window, std::string_view control) override {
        return game_.services.Get(window).Caption({control});
    }
    std::vector<std::string> ListIn(std::string_view window, std::string_view list) override {
        return game_.services.Get(window).ListRows(list);
    }
    bool ClickIn(std::string_view window, std::string_view control) override {
        FakeWindow* found = game_.services.Find(window);
        return found && found->UserClick(control);
    }

private:
    std::deque<MessageBoxResult> questions_;
    std::pair<std::string, std::string> menuUnderNotice_;          // the notice's text, the item
    std::optional<std::pair<std::string, bool>> tickUnderNotice_;  // the text, the timer
};

}  // namespace

std::unique_ptr<Form1Driver> MakeForm1Driver(std::uint64_t seed) {
    return std::make_unique<FakeForm1Driver>(seed);
}
