#include "gamesession.h"

#include <utility>

#include "numbertext.h"

namespace {

constexpr int kCells = 100;

// Marks a scope in which the engine pumps events, so commands that arrive meanwhile are ignored.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
};

std::string CoordinatesText(int row, int column) {
    return PlainNumberText(row) + "," + PlainNumberText(column);
}

// The numeric value at the start of a caption, leading blanks skipped: " 3" -> 3.
int LeadingNumber(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    int value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 1000; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::size_t SizeSlot(int size) { return static_cast<std::size_t>(size - 2); }

}  // namespace

GameSession::GameSession(GameView& view, RandomSource& random, FameRecorder recordFame)
    : view_(view), random_(random), recordFame_(std::move(recordFame)) {}

void GameSession::Begin() {
    state_.selectedSize = 1;
    state_.turnState = 0;
    view_.SetPlacementTimer(true);
    state_.gameOver = false;
}

void GameSession::ConfirmReset() {
    if (busy_) return;
    if (view_.ShowNotice("¿Está seguro?", "Reiniciar partida", NoticeStyle::yesNo) !=
        NoticeAnswer::yes) {
        return;
    }
    view_.SetHorizontalEnabled(true);
    view_.SetShowSizesEnabled(true);
    state_.selectedSize = 1;
    state_.shipsPlaced = 0;
    state_.computerBoard.Clear();
    state_.playerBoard.Clear();
    state_.turnState = 0;
    state_.computerTick = 0;
    state_.computerTurns = 0;
    state_.huntMode = false;
    state_.huntMisses = 0;
    state_.playerHitsOnSize.fill(0);
    state_.computerHitsOnSize.fill(0);
    state_.shotHistory.fill(ShotCell{});
    state_.computerHits = 0;
    state_.playerHits = 0;
    view_.SetComputerTimer(false);

    // The old grids stay on screen while this message is read.
    view_.ShowNotice(state_.gameOver ? "De acuerdo. Habrá revancha"
                                     : "¿Qué pasa? ¿Le tenés miedo a una inerte computadora "
                                       "que ni siquiera sabe que está diciendo?",
                     "La computadora dice:", NoticeStyle::plain);

    for (int i = 0; i < kCells; ++i) {
        view_.SetCellText(Grid::computerGrid, i, "");
        view_.SetCellText(Grid::playerGrid, i, "");
        view_.SetCellColour(Grid::computerGrid, i, CellColour::menuBackground);
        view_.SetCellColour(Grid::playerGrid, i, CellColour::menuBackground);
    }
    view_.SetSizeOptionEnabled(1, true);
    view_.SetMessageText("");
    view_.SetStatusText("");
    for (int size = 2; size <= kFleetShips; ++size) view_.SetSizeOptionEnabled(size, true);
    view_.SetSizeOptionValue(1, true);
    view_.SetPlacementTimer(true);
    state_.gameOver = false;
}

void GameSession::SelectSize(std::int16_t size) {
    if (size >= 1 && size <= kFleetShips) state_.selectedSize = size;
}

bool GameSession::IsClearHorizontal(const Board& board, std::int16_t size, std::uint8_t row,
                                    std::uint8_t column) {
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + size; ++c) {
            if (board.At(r, c) != 0) return false;
        }
    }
    return true;
}

bool GameSession::IsClearVertical(const Board& board, std::int16_t size, std::uint8_t row,
                                  std::uint8_t column) {
    for (int r = row - 1; r <= row + size; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            if (board.At(r, c) != 0) return false;
        }
    }
    return true;
}

void GameSession::PlacePlayerShip(int cellIndex) {
    if (busy_ || cellIndex < 0 || cellIndex >= kCells) return;
    const auto row = static_cast<std::uint8_t>(cellIndex / 10);
    const auto column = static_cast<std::uint8_t>(cellIndex % 10);
    if (state_.shipsPlaced == kFleetShips) return;

    const std::int16_t size = state_.selectedSize;
    if (size < 1 || size > kFleetShips) return;  // only before Begin
    const auto mark = static_cast<std::uint8_t>(size);
    const bool horizontal = view_.IsHorizontalChecked();
    const int end = (horizontal ? column : row) + size - 1;
    std::string error;
    if (end > Board::kLast) {
        error = "El barco no entra";
    } else if (horizontal ? IsClearHorizontal(state_.playerBoard, size, row, column)
                          : IsClearVertical(state_.playerBoard, size, row, column)) {
        for (int k = 0; k < size; ++k) {
            if (horizontal) {
                state_.playerBoard.Set(row, column + k, mark);
            } else {
                state_.playerBoard.Set(row + k, column, mark);
            }
        }
    } else {
        error = "Barco mal ubicado: se toca con otros o están muy cerca";
    }
    if (!error.empty()) view_.ShowNotice(error, "Ondamar", NoticeStyle::critical);
    RedrawPlayerGrid();
    if (!error.empty()) return;

    view_.SetSizeOptionEnabled(size, false);
    view_.SetSizeOptionValue(size, false);
    ++state_.shipsPlaced;
    // The sizes 2 to 5, the placed size's own place taken by 1: 1,2,3,4,5 when taken as offered.
    for (int candidate = 2; candidate <= kFleetShips; ++candidate) {
        const int offered = candidate == size ? 1 : candidate;
        if (view_.IsSizeOptionEnabled(offered)) {
            view_.SetSizeOptionValue(offered, true);
            break;
        }
    }
    if (state_.shipsPlaced == kFleetShips) {
        view_.SetStatusText("Tu turno");
        state_.turnState = kPlayersTurn;
    }
}

void GameSession::RedrawPlayerGrid() {
    for (int i = 0; i < kCells; ++i) {
        const std::uint8_t value = state_.playerBoard.At(i / 10, i % 10);
        if (value != 0) view_.SetCellText(Grid::playerGrid, i, SignSlotText(value));
    }
}

void GameSession::PlacementTick() {
    if (busy_) return;
    if (state_.shipsPlaced < kFleetShips) {
        view_.SetStatusText("Ubique los cinco barcos en el tablero de la derecha");
        return;
    }
    PlaceComputerFleet();
    view_.SetPlacementTimer(false);
    view_.SetHorizontalEnabled(false);
}

void GameSession::PlaceComputerFleet() {
    BusyScope busy(busy_);
    view_.SetShowSizesEnabled(false);
    state_.computerBoard.Clear();
    Board& board = state_.computerBoard;
    for (std::int16_t size = kFleetShips; size >= 1; --size) {
        const auto mark = static_cast<std::uint8_t>(size);
        for (bool placed = false; !placed;) {
            view_.PumpEvents();
            const auto row = static_cast<std::uint8_t>(RoundHalfEven(random_.RandomUnit() * 9));
            const auto column = static_cast<std::uint8_t>(RoundHalfEven(random_.RandomUnit() * 9));
            const bool horizontal = RoundHalfEven(random_.RandomUnit()) == 1;
            if (horizontal) {
                placed = column + size - 1 <= 9 && IsClearHorizontal(board, size, row, column);
                for (int k = 0; placed && k < size; ++k) board.Set(row, column + k, mark);
            } else {
                // The computer's vertical ships always end above the bottom row.
                placed = row + size - 1 <= 8 && IsClearVertical(board, size, row, column);
                for (int k = 0; placed && k < size; ++k) board.Set(row + k, column, mark);
            }
        }
    }
}

void GameSession::FirePlayerShot(int index) {
    if (busy_ || index < 0 || index >= kCells) return;
    if (state_.turnState != kPlayersTurn) return;
    const int row = index / 10;
    const int column = index % 10;
    view_.SetMessageText("Tu tiro fue: " + CoordinatesText(row, column));

    const std::uint8_t size = state_.computerBoard.At(row, column);
    if (size != 0) {
        view_.ShowNotice("Le diste a mi barco", "La maquina te habla", NoticeStyle::plain);
        view_.SetCellText(Grid::computerGrid, index,
                          view_.IsShowSizesChecked() ? PlainNumberText(size) : "X");
        view_.SetCellColour(Grid::computerGrid, index, CellColour::red);
        ++state_.playerHits;
        bool sunk = size == 1;
        if (size >= 2) sunk = ++state_.playerHitsOnSize[SizeSlot(size)] == size;
        if (sunk)
            view_.ShowNotice("y encima lo hundiste", "La máquina te habla", NoticeStyle::plain);
        // A hit cell turns to water, so each ship cell counts once.
        state_.computerBoard.Set(row, column, 0);
    } else {
        view_.SetCellText(Grid::computerGrid, index, ".");
        view_.SetCellColour(Grid::computerGrid, index, CellColour::blue);
    }
    state_.turnState = 0;
    view_.SetComputerTimer(true);
    if (state_.playerHits == kFleetCells) CelebratePlayerWin();
}

void GameSession::CelebratePlayerWin() {
    view_.SetComputerTimer(false);
    state_.gameOver = true;
    view_.ShowNotice("He perdido. Pero la próxima me esforzaré más.", "HAS GANADO!!!!!!",
                     NoticeStyle::information);
    const std::string name =
        view_.AskName("Ingrese su nombre para ingresar en el salón de la fama");
    const auto count = static_cast<std::int16_t>(state_.computerTurns - 1);
    if (!recordFame_) return;
    // The save may run the window's events while it waits for the file.
    const FameSaveResult result = [&] {
        BusyScope busy(busy_);
        return recordFame_(name, count);
    }();
    if (!result.saved) {
        // The win stands; the player learns that the record was lost, and why.
        view_.ShowNotice("No se pudo guardar tu nombre en el salón de la fama: " + result.reason,
                         "Ondamar", NoticeStyle::exclamation);
    }
}

void GameSession::ComputerTurnTick() {
    if (busy_) return;
    ++state_.computerTick;
    view_.SetStatusText("Mi turno");
    switch (state_.computerTick) {
        case 1:
            view_.SetMessageText("Mi tiro es: ");
            ++state_.computerTurns;
            break;
        case 2:
            FireComputerShot();
            break;
        case 4:
            view_.SetComputerTimer(false);
            state_.turnState = kPlayersTurn;
            view_.SetStatusText("Tu turno");
            view_.SetMessageText("");
            state_.computerTick = 0;
            break;
        default:
            break;
    }
    if (state_.computerHits == kFleetCells) {
        view_.SetComputerTimer(false);
        state_.gameOver = true;
        view_.ShowNotice("Te gané, perdedor.", "La máquina te dice: LOSER",
                         NoticeStyle::information);
    }
}

void GameSession::FireComputerShot() {
    const ShotCell target = ChooseComputerTarget();
    if (state_.computerTurns < state_.shotHistory.size()) {
        state_.shotHistory[state_.computerTurns] = target;
    }
    const int row = target.row;
    const int column = target.column;
    view_.SetMessageText("Mi tiro es: " + CoordinatesText(row, column));

    const int index = row * 10 + column;
    const std::string caption = view_.GetCellText(Grid::playerGrid, index);
    if (!caption.empty()) {
        // The notices come before the mark: while "Te dí" is open the cell looks as before.
        view_.ShowNotice("Te dí", "La máquina dice:", NoticeStyle::exclamation);
        RecordComputerHit(LeadingNumber(caption), row, column);
        view_.SetCellText(Grid::playerGrid, index, "H" + caption);
        view_.SetCellColour(Grid::playerGrid, index, CellColour::red);
    } else {
        view_.SetMessageText(view_.GetMessageText() + ". Le erré");
        view_.SetCellText(Grid::playerGrid, index, ".");
        view_.SetCellColour(Grid::playerGrid, index, CellColour::blue);
        CountComputerMiss();
    }
}

void GameSession::RecordComputerHit(int size, int row, int column) {
    const auto announceSunk = [this] {
        view_.ShowNotice("y encima te lo hundí", "La máquina te habla", NoticeStyle::plain);
    };
    if (size == 1) {
        announceSunk();
        ++state_.computerHits;
        return;
    }
    if (size < 2 || size > kFleetShips) return;
    const bool sunk = ++state_.computerHitsOnSize[SizeSlot(size)] == size;
    ++state_.computerHits;
    state_.huntMode = true;
    state_.huntRow = static_cast<std::int16_t>(row);
    state_.huntCol = static_cast<std::int16_t>(column);
    if (sunk) {
        announceSunk();
        state_.huntMode = false;
        // Sinking the ship of size 5 keeps the misses counted so far.
        if (size != 5) state_.huntMisses = 0;
    }
}

void GameSession::CountComputerMiss() {
    if (!state_.huntMode) return;
    ++state_.huntMisses;
    if (state_.huntMisses > 5) {
        state_.huntMisses = 0;
        state_.huntMode = false;
    }
}

bool GameSession::AlreadyFiredAt(int row, int column) const {
    for (int turn = 1;
         turn < state_.computerTurns && turn < static_cast<int>(state_.shotHistory.size());
         ++turn) {
        const ShotCell& shot = state_.shotHistory[static_cast<std::size_t>(turn)];
        if (shot.row == row && shot.column == column) return true;
    }
    return false;
}

// Whether the 3 x 3 block around the hunt's centre still holds a cell not fired at;
// without one, drawing around the centre could never end.
bool GameSession::HuntBlockHasTarget() const {
    for (int row = state_.huntRow - 1; row <= state_.huntRow + 1; ++row) {
        for (int column = state_.huntCol - 1; column <= state_.huntCol + 1; ++column) {
            const bool onBoard = row >= 0 && row <= 9 && column >= 0 && column <= 9;
            if (onBoard && !AlreadyFiredAt(row, column)) return true;
        }
    }
    return false;
}

ShotCell GameSession::ChooseComputerTarget() {
    BusyScope busy(busy_);
    for (;;) {
        view_.PumpEvents();
        int row = 0;
        int column = 0;
        if (view_.IsHighDifficultyChecked() && state_.huntMode && HuntBlockHasTarget()) {
            do {
                view_.PumpEvents();
                row = state_.huntRow + RoundHalfEven(2 * random_.RandomUnit()) - 1;
                column = state_.huntCol + RoundHalfEven(2 * random_.RandomUnit()) - 1;
            } while (row < 0 || row > 9 || column < 0 || column > 9);
        } else {
            row = RoundHalfEven(9 * random_.RandomUnit());
            column = RoundHalfEven(9 * random_.RandomUnit());
        }
        if (!AlreadyFiredAt(row, column)) {
            return ShotCell{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column)};
        }
    }
}
