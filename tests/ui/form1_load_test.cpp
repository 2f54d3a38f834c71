// The main window is made hidden and loads when first shown: the caption and version set, the
// random source seeded once from the time of day, the game begun with its placement timer and
// the hall-of-fame file made; the timers are wired to the game's ticks.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fakeservices.h"
#include "fakesystem.h"
#include "form1.h"
#include "form1game.h"
#include "randomsource.h"
#include "runtime.h"
#include "scriptedrandom.h"
#include "tempfolder.h"

namespace {

TEST(Form1Load, TheWindowIsMadeHiddenAndLoadsOnceWhenShown) {
    Form1Game game(Form1Game::kDefaultSeed, false);
    const FakeWindow& window = game.window();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(window.Loads(), 0);
    EXPECT_EQ(window.Owner(), nullptr);
    EXPECT_EQ(window.Title(), "Ondamar");
    EXPECT_EQ(window.Caption({"lblVersion"}), "version");
    EXPECT_FALSE(game.form().PlacementTimer().IsRunning());
    EXPECT_FALSE(std::filesystem::exists(game.FameFolder() / "fame.txt"));

    game.form().Show();

    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(window.Loads(), 1);
    EXPECT_EQ(window.Title(), "Ondamar 1.8");
    EXPECT_EQ(window.Caption({"lblVersion"}), "Versión 1.8");
    EXPECT_TRUE(game.form().PlacementTimer().IsRunning());
    EXPECT_EQ(game.form().PlacementTimer().Interval(), 1000);
    EXPECT_FALSE(game.form().ComputerTimer().IsRunning());
    EXPECT_EQ(game.form().ComputerTimer().Interval(), 1000);
    EXPECT_EQ(game.State().selectedSize, 1);
    EXPECT_EQ(game.State().turnState, 0);
    EXPECT_FALSE(game.State().gameOver);
    EXPECT_EQ(game.FameBytes(), "");
    EXPECT_TRUE(game.services.messages.empty());

    // Shown again it only comes to the front.
    game.form().Show();
    EXPECT_EQ(window.Loads(), 1);
    EXPECT_EQ(window.BroughtToFront(), 1);
}

TEST(Form1Load, TheTimerDevicesTickTheGameOncePerSecond) {
    Form1Game game;
    ASSERT_EQ(game.services.Timers().size(), 2u);
    for (FakeTimer* device : game.services.Timers()) EXPECT_EQ(device->Interval(), 1000);
    EXPECT_TRUE(game.services.Timers()[0]->IsRunning());
    EXPECT_FALSE(game.services.Timers()[1]->IsRunning());

    game.services.Timers()[0]->Elapse();
    EXPECT_EQ(game.Status(), "Ubique los cinco barcos en el tablero de la derecha");

    game.ScriptComputerFleet();
    game.StartBattle();
    game.ClickCell(Grid::computerGrid, 99);
    ASSERT_TRUE(game.services.Timers()[1]->IsRunning());
    game.services.Timers()[1]->Elapse();
    EXPECT_EQ(game.State().computerTick, 1);
    EXPECT_EQ(game.Message(), "Mi tiro es: ");
}

TEST(Form1Load, AnExistingFameFileIsLeftByteForByte) {
    TempFolder folder;
    const std::string records = "\"Marinero\",\" 23\"\r\n\"\",\" 13\"\r\n";
    std::ofstream(folder.path() / "fame.txt", std::ios::binary) << records;
    FakeServices services;
    FakeSystem system;
    Runtime runtime(services);
    Form1 form(runtime, system, folder.path(), {}, std::make_unique<ScriptedRandom>(1));
    form.Show();
    std::ifstream file(folder.path() / "fame.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), records);
}

TEST(Form1Load, AFameFolderThatCannotTakeTheFileStillBeginsTheGameSilently) {
    TempFolder folder;
    std::ofstream(folder.path() / "plain file") << "x";
    FakeServices services;
    FakeSystem system;
    Runtime runtime(services);
    Form1 form(runtime, system, folder.path() / "plain file" / "fame", {},
               std::make_unique<ScriptedRandom>(1));
    form.Show();
    EXPECT_TRUE(form.PlacementTimer().IsRunning());
    EXPECT_EQ(form.GetWindow().Title(), "Ondamar 1.8");
    EXPECT_TRUE(services.messages.empty());
}

// The computer's fleet laid by a window that seeds itself, at the given time of day.
std::vector<int> FleetSeededAt(float secondsSinceMidnight, std::unique_ptr<RandomSource> random) {
    TempFolder folder;
    FakeServices services;
    FakeSystem system;
    system.secondsSinceMidnight = secondsSinceMidnight;
    Runtime runtime(services);
    Form1 form(runtime, system, folder.path(), {}, std::move(random));
    form.Show();
    auto& window = static_cast<FakeWindow&>(form.GetWindow());
    for (int size = 1; size <= 5; ++size) window.UserClick("Label2", 20 * (size - 1));
    services.Timers()[0]->Elapse();
    std::vector<int> cells;
    for (int i = 0; i < 100; ++i) cells.push_back(form.Session().ComputerCell(i / 10, i % 10));
    return cells;
}

TEST(Form1Load, WithoutAGivenSourceTheGameIsSeededFromTheTimeOfDaysBits) {
    const float noon = 43200.5f;
    const std::vector<int> seeded = FleetSeededAt(noon, nullptr);
    EXPECT_EQ(seeded, FleetSeededAt(noon, std::make_unique<SeededRandomSource>(
                                              std::bit_cast<std::uint32_t>(noon))));
    EXPECT_NE(seeded, FleetSeededAt(61.25f, nullptr));
}

}  // namespace
