#include "form1game.h"

#include <fstream>
#include <iterator>

Form1Game::Form1Game(std::uint64_t seed, bool show)
    : main_(runtime, system, fameFolder_.path(), seed) {
    // The placement timer is made first, then the computer's: Elapse goes by that order.
    EXPECT_EQ(services.Timers().size(), 2u);
    if (show) form().Show();
}

std::string Form1Game::CellText(Grid grid, int index) const {
    return window().Caption({GridName(grid), index});
}

Colour Form1Game::CellBack(Grid grid, int index) const {
    return window().Control(GridName(grid), index).back.value_or(Colour{});
}

std::vector<std::string> Form1Game::GridTexts(Grid grid) const {
    std::vector<std::string> texts;
    for (int i = 0; i < 100; ++i) texts.push_back(CellText(grid, i));
    return texts;
}

std::string Form1Game::OptionsSeen() const {
    std::string seen;
    for (int size = 1; size <= 5; ++size) {
        const FakeControl& option = window().Control("Option" + std::to_string(size));
        seen += option.value != 0 ? '1' : option.enabled ? '.' : '-';
    }
    return seen;
}

void Form1Game::WinTheGame() {
    StartBattle();
    AnswerName("Marinero");
    for (int cell : ComputerShipCells()) {
        ClickCell(Grid::computerGrid, cell);
        if (!State().gameOver) FinishComputerTurn();
    }
}

bool Form1Game::Elapse(std::size_t timer) {
    FakeTimer& device = *services.Timers().at(timer);
    if (!device.IsRunning()) return false;
    device.Elapse();
    return true;
}

std::vector<std::string> Form1Game::NoticeTexts() const {
    std::vector<std::string> texts;
    for (const FakeServices::ShownMessage& shown : services.messages) {
        texts.push_back(shown.request.text);
    }
    return texts;
}

void Form1Game::Forget() {
    services.messages.clear();
    services.prompts.clear();
}

std::string Form1Game::FameBytes() const {
    std::ifstream file(fameFolder_.path() / "fame.txt", std::ios::binary);
    if (!file) return "missing";
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
