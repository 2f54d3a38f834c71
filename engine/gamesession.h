#pragma once
// One game of Ondamar: the rules, driven by the main window's events, shown through GameView.

#include <cstdint>

#include "famerecorder.h"
#include "gamestate.h"
#include "gameview.h"
#include "randomsource.h"

class GameSession {
public:
    GameSession(GameView& view, RandomSource& random, FameRecorder recordFame);

    void Begin();                         // the main window's load
    void ConfirmReset();                  // "Reiniciar", after a yes
    void SelectSize(std::int16_t size);   // a size option turned on
    void PlacePlayerShip(int cellIndex);  // a click on the player's grid
    void PlacementTick();                 // a tick of the placement timer
    void FirePlayerShot(int index);       // a click on the computer's grid
    void ComputerTurnTick();              // a tick of the computer-turn timer

    static bool IsClearHorizontal(const Board& board, std::int16_t size, std::uint8_t row,
                                  std::uint8_t column);
    static bool IsClearVertical(const Board& board, std::int16_t size, std::uint8_t row,
                                std::uint8_t column);

    const GameState& State() const { return state_; }
    std::uint8_t ComputerCell(int row, int column) const {
        return state_.computerBoard.At(row, column);
    }

    // True while an operation that pumps events is under way (the computer's fleet
    // placement, the target search): game commands that arrive then are ignored.
    bool IsBusy() const { return busy_; }

private:
    void PlaceComputerFleet();
    ShotCell ChooseComputerTarget();
    void FireComputerShot();
    void RecordComputerHit(int size, int row, int column);
    void CountComputerMiss();
    void CelebratePlayerWin();
    bool AlreadyFiredAt(int row, int column) const;
    bool HuntBlockHasTarget() const;
    void RedrawPlayerGrid();

    GameView& view_;
    RandomSource& random_;
    FameRecorder recordFame_;
    GameState state_;
    bool busy_ = false;
};
