// Headless self-play: whole games through GameSession with a view that shows nothing and a
// seeded source. Prints games per second and, for each difficulty, how many shots each side
// needs to sink the other's fleet and who wins how often.
//
//   selfplay [games per difficulty] [seed]

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "gamesession.h"

namespace {

// Keeps only what the rules read back: the player's captions and the size options.
class NullView final : public GameView {
public:
    GameSession* session = nullptr;
    bool highDifficulty = false;
    bool horizontal = true;
    bool blindComputer = false;  // the computer finds only water: the player's shots alone

    NoticeAnswer ShowNotice(const std::string&, const std::string&, NoticeStyle style) override {
        return style == NoticeStyle::yesNo ? NoticeAnswer::yes : NoticeAnswer::ok;
    }
    std::string AskName(const std::string&) override { return "selfplay"; }
    void SetCellText(Grid grid, int index, const std::string& text) override {
        if (grid == Grid::playerGrid) player_[static_cast<std::size_t>(index)] = text;
    }
    std::string GetCellText(Grid grid, int index) const override {
        if (grid != Grid::playerGrid || blindComputer) return {};
        return player_[static_cast<std::size_t>(index)];
    }
    void SetCellColour(Grid, int, CellColour) override {}
    void SetStatusText(const std::string&) override {}
    void SetMessageText(const std::string& text) override { message_ = text; }
    std::string GetMessageText() const override { return message_; }
    void SetSizeOptionEnabled(int size, bool on) override {
        enabled_[static_cast<std::size_t>(size)] = on;
    }
    bool IsSizeOptionEnabled(int size) const override {
        return enabled_[static_cast<std::size_t>(size)];
    }
    void SetSizeOptionValue(int size, bool on) override {
        if (on && session != nullptr) session->SelectSize(static_cast<std::int16_t>(size));
    }
    bool IsHorizontalChecked() const override { return horizontal; }
    bool IsShowSizesChecked() const override { return false; }
    bool IsHighDifficultyChecked() const override { return highDifficulty; }
    void SetHorizontalEnabled(bool) override {}
    void SetShowSizesEnabled(bool) override {}
    void SetPlacementTimer(bool) override {}
    void SetComputerTimer(bool) override {}
    void PumpEvents() override {}

private:
    std::array<std::string, 100> player_{};
    std::array<bool, 6> enabled_{false, true, true, true, true, true};
    std::string message_;
};

enum class Mode { wholeGame, computerAlone, playerAlone };

struct GameResult {
    bool playerWon = false;
    int playerShots = 0;
    int computerShots = 0;
};

GameResult PlayOne(std::uint64_t seed, bool high, Mode mode) {
    NullView view;
    SeededRandomSource random(seed);
    std::mt19937_64 player(seed ^ 0x9e3779b97f4a7c15ULL);
    GameSession session(view, random, nullptr);
    view.session = &session;
    view.highDifficulty = high;
    view.blindComputer = mode == Mode::playerAlone;
    session.Begin();

    std::uniform_int_distribution<int> cell(0, 99);
    while (session.State().shipsPlaced < 5) {
        view.horizontal = cell(player) % 2 == 0;
        session.PlacePlayerShip(cell(player));
    }
    session.PlacementTick();

    std::vector<int> targets(100);
    for (int i = 0; i < 100; ++i) targets[static_cast<std::size_t>(i)] = i;
    std::shuffle(targets.begin(), targets.end(), player);
    int water = 0;  // for the computer alone, the player fires at one water cell every time
    while (session.State().computerBoard.At(water / 10, water % 10) != 0) ++water;

    GameResult result;
    for (std::size_t next = 0; !session.State().gameOver;) {
        const int target = mode == Mode::computerAlone ? water : targets[next++];
        session.FirePlayerShot(target);
        ++result.playerShots;
        for (int tick = 0; tick < 4 && !session.State().gameOver; ++tick)
            session.ComputerTurnTick();
    }
    result.playerWon = session.State().playerHits == kFleetCells;
    result.computerShots = session.State().computerTurns;
    return result;
}

struct Spread {
    double mean = 0;
    double deviation = 0;
};

Spread Of(const std::vector<int>& values) {
    Spread s;
    for (int v : values) s.mean += v;
    s.mean /= static_cast<double>(values.size());
    for (int v : values) s.deviation += (v - s.mean) * (v - s.mean);
    s.deviation = std::sqrt(s.deviation / static_cast<double>(values.size()));
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::printf("selfplay: %d games per difficulty and mode, seed %llu\n", games,
                static_cast<unsigned long long>(seed));

    const auto start = std::chrono::steady_clock::now();
    int played = 0;
    for (bool high : {false, true}) {
        std::vector<int> computerShots, playerShots;
        int playerWins = 0;
        for (int g = 0; g < games; ++g) {
            const std::uint64_t gameSeed = seed * 1000003ULL + static_cast<std::uint64_t>(g);
            playerWins += PlayOne(gameSeed, high, Mode::wholeGame).playerWon;
            computerShots.push_back(PlayOne(gameSeed, high, Mode::computerAlone).computerShots);
            playerShots.push_back(PlayOne(gameSeed, high, Mode::playerAlone).playerShots);
            played += 3;
        }
        const Spread c = Of(computerShots);
        const Spread p = Of(playerShots);
        std::printf("%s difficulty:\n", high ? "high" : "low ");
        std::printf("  computer's shots to sink the fleet: mean %.1f, sd %.1f\n", c.mean,
                    c.deviation);
        std::printf("  player's random shots to sink it:   mean %.1f, sd %.1f\n", p.mean,
                    p.deviation);
        std::printf("  whole games: player wins %.1f%%, computer wins %.1f%%\n",
                    100.0 * playerWins / games, 100.0 * (games - playerWins) / games);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d games in %.2f s: %.0f games per second\n", played, seconds, played / seconds);
    return 0;
}
