#pragma once
// The whole state of one game, member for member.

#include <array>
#include <cstdint>

#include "board.h"

struct ShotCell {
    std::uint8_t row = 0;
    std::uint8_t column = 0;
    bool operator==(const ShotCell&) const = default;
};

struct GameState {
    // The computer fires at 100 distinct cells at most, and turn n writes entry n;
    // entry 0 is never written.
    static constexpr std::size_t kShotHistorySize = 101;

    std::int16_t selectedSize = 0;
    Board playerBoard;
    std::uint8_t shipsPlaced = 0;
    Board computerBoard;
    std::uint8_t turnState = 0;  // 7 while the player may fire, 0 otherwise
    std::uint8_t computerTick = 0;
    std::uint8_t computerTurns = 0;
    std::array<ShotCell, kShotHistorySize> shotHistory{};
    std::uint8_t computerHits = 0;
    std::uint8_t playerHits = 0;
    bool gameOver = false;
    std::array<std::uint8_t, 4> playerHitsOnSize{};    // sizes 2, 3, 4, 5
    std::array<std::uint8_t, 4> computerHitsOnSize{};  // sizes 2, 3, 4, 5
    bool huntMode = false;
    std::int16_t huntRow = 0;
    std::int16_t huntCol = 0;
    std::int16_t huntMisses = 0;

    bool operator==(const GameState&) const = default;
};

inline constexpr std::uint8_t kPlayersTurn = 7;
inline constexpr int kFleetCells = 15;
inline constexpr int kFleetShips = 5;
