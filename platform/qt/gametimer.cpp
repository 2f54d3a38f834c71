#include "gametimer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "application.h"
#include "dialogs.h"

namespace {
// Every live game timer, so that one tick can see whether any other is in progress and the
// end of the program can stop them all.
std::vector<GameTimer*>& LiveTimers() {
    static std::vector<GameTimer*> timers;
    return timers;
}

bool stoppedForGood = false;
}  // namespace

GameTimer::GameTimer(int intervalMs, std::function<void()> onTick, QObject* parent)
    : QObject(parent), onTick_(std::move(onTick)) {
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &GameTimer::Tick);
    LiveTimers().push_back(this);
}

GameTimer::~GameTimer() {
    auto& timers = LiveTimers();
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void GameTimer::SetRunning(bool on) {
    if (!on) {
        timer_.stop();
        return;
    }
    if (stoppedForGood || IsEnding()) return;
    // Starting a running timer would restart its interval; the game only switches it on.
    if (!timer_.isActive()) timer_.start();
}

bool GameTimer::IsRunning() const { return timer_.isActive(); }

int GameTimer::Interval() const { return timer_.interval(); }

void GameTimer::Tick() {
    // Ticks of either timer can fall due inside another one's pump of events, or under an open
    // notice; the game was written for ticks that never overlap, so those are dropped.
    const auto& timers = LiveTimers();
    const bool anotherTick =
        std::any_of(timers.begin(), timers.end(), [](const GameTimer* t) { return t->inTick_; });
    if (anotherTick || IsDialogOpen() || IsEnding() || !onTick_) return;

    inTick_ = true;
    onTick_();
    inTick_ = false;
}

void GameTimer::StopAll() {
    stoppedForGood = true;
    for (GameTimer* timer : LiveTimers()) timer->timer_.stop();
}
