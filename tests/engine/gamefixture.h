#pragma once
// A session on a recording view and a scripted random source, with short ways to reach
// the usual states of a game.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fakeview.h"
#include "gamesession.h"
#include "scriptedrandom.h"

struct SavedRecord {
    std::string name;
    std::int16_t count;
    bool operator==(const SavedRecord&) const = default;
};

struct ShipAt {
    int row, column;
    bool horizontal;
};

class GameFixture : public testing::Test {
protected:
    FakeView view;
    ScriptedRandom random;
    std::vector<SavedRecord> saved;
    FameSaveResult saveResult;
    // What the window's events do while the save waits for the file.
    std::function<void()> whileSaving;
    GameSession session{view, random, [this](const std::string& name, std::int16_t count) {
                            if (whileSaving) whileSaving();
                            saved.push_back({name, count});
                            return saveResult;
                        }};

    GameFixture() {
        view.session = &session;
        session.Begin();
    }
    void TearDown() override { EXPECT_FALSE(random.RanDry()) << "scripted random source ran out"; }

    const GameState& state() const { return session.State(); }

    // The player's fleet used unless a test needs another: all horizontal, one water row
    // between them. Size s lies in row 2(s-1) from column 0.
    static int PlayerShipRow(int size) { return 2 * (size - 1); }
    void PlacePlayerFleet() {
        view.horizontal = true;
        for (int size = 1; size <= 5; ++size) session.PlacePlayerShip(PlayerShipRow(size) * 10);
    }

    // The computer's fleet, given for the sizes 5, 4, 3, 2, 1 in that order.
    void PlaceComputerFleet(const std::vector<ShipAt>& ships) {
        for (const ShipAt& ship : ships) random.PushShip(ship.row, ship.column, ship.horizontal);
        session.PlacementTick();
    }
    // Size s lies in row 2(5-s) from column 0.
    static int ComputerShipRow(int size) { return 2 * (5 - size); }
    void PlaceStandardComputerFleet() {
        PlaceComputerFleet({{0, 0, true}, {2, 0, true}, {4, 0, true}, {6, 0, true}, {8, 0, true}});
    }
    void StartPlaying() {
        PlacePlayerFleet();
        PlaceStandardComputerFleet();
        view.ClearRecords();
    }

    // The player fires, then the computer's whole four-tick turn fires at (row, column).
    void Shoot(int index) { session.FirePlayerShot(index); }
    void ComputerTurnAt(int row, int column) {
        random.PushCell(row, column);
        for (int tick = 0; tick < 4; ++tick) session.ComputerTurnTick();
    }
    // One exchange: the player shoots at water (a cell of row 9 is water in the standard
    // computer fleet, column 9 of row 8 too), the computer fires at (row, column).
    void Exchange(int playerIndex, int row, int column) {
        Shoot(playerIndex);
        ComputerTurnAt(row, column);
    }
};
