// Whole games with random input at any time (clicks on either grid, size changes, box
// toggles, resets answered either way, events arriving while the engine pumps): after every
// event the fleets are legal, the hit counts agree with the boards and the grids, and every
// call has returned.

#include <random>
#include <stdexcept>

#include "boardchecks.h"
#include "gamefixture.h"

namespace {

// Owns one session with its fake view and plays random events into it. Call StartEvent,
// RandomEvent and CheckInvariants in that order for each step. The session and the callbacks point
// back into this object, so it must stay where it was built.
class Soak {
public:
    // The input and the engine draw from separate generators, seeded with seed and seed + 1. The
    // view is wired up before Begin, so the session starts with its callbacks in place.
    explicit Soak(std::uint64_t seed) : input_(seed), random_(seed + 1) {
        view_.session = &session_;
        view_.onPump = [this] { OnPump(); };
        session_.Begin();
    }

    int gamesFinished = 0;
    int events = 0;

    void RandomEvent() {
        std::uniform_int_distribution<int> pick(0, 99);
        // The roll sets the weights: 25 in 100 fire, 20 place, 10 tick the placement, 35 tick the
        // computer's turn, 5 pick a size and 4 toggle a box. A roll of 99 resets in 20 of 100
        // cases, about one event in 500, so that games can reach their end.
        const int roll = pick(input_);
        if (roll < 25) {
            Fire(pick(input_));
        } else if (roll < 45) {
            Place(pick(input_));
        } else if (roll < 55) {
            if (view_.placementTimer) PlacementTick();
        } else if (roll < 90) {
            if (view_.computerTimer) session_.ComputerTurnTick();
        } else if (roll < 95) {
            ClickOption(1 + pick(input_) % 5);
        } else if (roll < 99) {
            Toggle(pick(input_) % 3);
        } else if (pick(input_) < 20) {
            Reset(pick(input_) % 2 == 0);
        }
        ++events;
        if (session_.State().gameOver) {
            ++gamesFinished;
            // The confirmed reset clears gameOver, so a finished game is counted once.
            Reset(true);
        }
    }

    void CheckInvariants() const {
        const GameState& s = session_.State();
        ASSERT_FALSE(ShipsTouch(s.playerBoard));
        ASSERT_FALSE(ShipsTouch(s.computerBoard));
        // A hit clears a cell of the computer's board, so hits plus remaining ship cells give the
        // whole fleet: 6 hits leave 9 of 15. Before the fleet is placed the sum would be 0, hence
        // the flag.
        if (computerFleetPlaced_) {
            ASSERT_EQ(s.playerHits + ShipCells(s.computerBoard), kFleetCells);
        }
        int hitCaptions = 0;
        for (const std::string& text : view_.playerText)
            hitCaptions += !text.empty() && text[0] == 'H';
        ASSERT_EQ(s.computerHits, hitCaptions);
        ASSERT_LE(s.playerHits, kFleetCells);
        ASSERT_LE(s.computerHits, kFleetCells);
        // Starts at 2 because the counters are indexed by size - 2; size 1 has no entry.
        for (int size = 2; size <= 5; ++size) {
            ASSERT_LE(s.playerHitsOnSize[static_cast<std::size_t>(size - 2)], size);
            ASSERT_LE(s.computerHitsOnSize[static_cast<std::size_t>(size - 2)], size);
        }
        ASSERT_TRUE(s.turnState == 0 || s.turnState == 7);
        ASSERT_LE(s.shipsPlaced, 5);
        ASSERT_LE(s.computerTick, 4);
    }

private:
    void Fire(int index) { session_.FirePlayerShot(index); }
    void Place(int index) { session_.PlacePlayerShip(index); }
    void PlacementTick() {
        // Read before the tick, which can pump further input before it returns.
        const bool placesFleet = session_.State().shipsPlaced == 5;
        session_.PlacementTick();
        if (placesFleet) computerFleetPlaced_ = true;
    }
    void ClickOption(int size) {
        if (view_.IsSizeOptionEnabled(size)) view_.SetSizeOptionValue(size, true);
    }
    void Toggle(int box) {
        if (box == 0 && view_.horizontalEnabled) view_.horizontal = !view_.horizontal;
        if (box == 1 && view_.showSizesEnabled) view_.showSizes = !view_.showSizes;
        if (box == 2) view_.highDifficulty = !view_.highDifficulty;
    }
    void Reset(bool yes) {
        view_.answers.clear();
        view_.answers.push_back(yes ? NoticeAnswer::yes : NoticeAnswer::no);
        // Sampled before the call: a yes given while the session is busy is not taken as a reset,
        // so the fleet flag keeps its value.
        const bool wasBusy = session_.IsBusy();
        session_.ConfirmReset();
        if (yes && !wasBusy) computerFleetPlaced_ = false;
        // Drops an answer that was not asked for, or it would answer a later question.
        view_.answers.clear();
    }
    // Input that arrives while the engine places its fleet or searches for a target.
    void OnPump() {
        // A search that pumps without end cannot be stopped from outside, so the throw breaks out
        // of it.
        if (++pumpsThisEvent_ > 1000000) throw std::runtime_error("a call does not return");
        std::uniform_int_distribution<int> pick(0, 99);
        // Lets input through on 3 pumps in 100.
        if (pick(input_) >= 3) return;
        switch (pick(input_) % 5) {
            case 0:
                Fire(pick(input_));
                break;
            case 1:
                Place(pick(input_));
                break;
            case 2:
                Reset(true);
                break;
            case 3:
                session_.ComputerTurnTick();
                break;
            default:
                Toggle(2);
                break;
        }
    }

    std::mt19937_64 input_;
    FakeView view_;
    SeededRandomSource random_;
    std::vector<SavedRecord> saved_;
    // Declared after the view, the generator and the saved list, because members are built in
    // declaration order and the session uses these.
    GameSession session_{view_, random_, [this](const std::string& name, std::int16_t count) {
                             saved_.push_back({name, count});
                             return FameSaveResult{};
                         }};
    bool computerFleetPlaced_ = false;
    int pumpsThisEvent_ = 0;

public:
    void StartEvent() { pumpsThisEvent_ = 0; }
};

}  // namespace

TEST(Soak, AThousandGamesWithRandomInputKeepTheRules) {
    // A fixed seed repeats a run with the same standard library; the distributions may draw
    // differently in another one.
    constexpr std::uint64_t kSeed = 1822;
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    Soak soak(kSeed);
    while (soak.gamesFinished < 1000) {
        soak.StartEvent();
        soak.RandomEvent();
        ASSERT_NO_FATAL_FAILURE(soak.CheckInvariants()) << "event " << soak.events;
        // Ends the loop if games stop reaching their end.
        ASSERT_LT(soak.events, 5000000) << "games stopped finishing";
    }
    std::cout << "soak: " << soak.gamesFinished << " games, " << soak.events << " events\n";
}
