#pragma once
// The rules that every window shares, written once over whichever toolkit runs them:
// notices and the name prompt in Spanish and titled "Ondamar" when untitled; game timers that
// never nest (a tick that falls due while another tick runs, or while a notice or the prompt
// is open, is dropped and the interval kept); and an end of the program that stops every
// timer first, then closes every window, after which nothing more is shown or ticked.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "windowservices.h"

class Runtime;

class GameTimer {
public:
    ~GameTimer();
    GameTimer(const GameTimer&) = delete;
    GameTimer& operator=(const GameTimer&) = delete;

    // Switching on a running timer keeps its interval going; after the end it stays off.
    void SetRunning(bool on);
    bool IsRunning() const;
    int Interval() const { return intervalMs_; }

    // What a timeout does; tests call it to drive the game without waiting.
    void Tick();

private:
    friend class Runtime;
    GameTimer(Runtime& runtime, int intervalMs, std::function<void()> onTick);

    Runtime& runtime_;
    int intervalMs_;
    std::function<void()> onTick_;
    std::unique_ptr<TimerDevice> device_;
    bool inTick_ = false;
};

class Runtime {
public:
    explicit Runtime(WindowServices& services);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    WindowServices& Services() { return services_; }

    // A modal message box; after the end it is not shown and answers with its default.
    MessageBoxResult Notice(Window* owner, std::string_view text, std::string_view title,
                            MessageBoxKind kind);
    // The name prompt: the typed text, empty when cancelled or after the end.
    std::string AskText(Window* owner, std::string_view prompt);
    bool IsDialogOpen() const { return services_.IsDialogOpen(); }

    std::unique_ptr<GameTimer> MakeTimer(int intervalMs, std::function<void()> onTick);

    void PumpEvents();

    void EndProgram();
    bool IsEnding() const { return services_.IsEnding(); }

private:
    friend class GameTimer;
    bool AnyTickRunning() const;

    WindowServices& services_;
    std::vector<GameTimer*> timers_;
};
