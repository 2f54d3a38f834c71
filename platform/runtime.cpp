#include "runtime.h"

#include <algorithm>
#include <utility>

#include "programinfo.h"

namespace {

std::string TitleOrProgramName(std::string_view title) {
    return title.empty() ? ApplicationTitle() : std::string(title);
}

}  // namespace

GameTimer::GameTimer(Runtime& runtime, int intervalMs, std::function<void()> onTick)
    : runtime_(runtime), intervalMs_(intervalMs), onTick_(std::move(onTick)) {
    device_ = runtime_.services_.CreateTimer(intervalMs_, [this] { Tick(); });
    runtime_.timers_.push_back(this);
}

GameTimer::~GameTimer() {
    auto& timers = runtime_.timers_;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void GameTimer::SetRunning(bool on) {
    if (on && runtime_.IsEnding()) return;
    // Starting a running timer would restart its interval; the game only switches it on.
    if (on == device_->IsRunning()) return;
    device_->SetRunning(on);
}

bool GameTimer::IsRunning() const { return device_->IsRunning(); }

void GameTimer::Tick() {
    // Ticks of either timer can fall due inside another one's pump of events, or under an open
    // notice; the game was written for ticks that never overlap, so those are dropped.
    if (runtime_.AnyTickRunning() || runtime_.IsDialogOpen() || runtime_.IsEnding() || !onTick_) {
        return;
    }
    inTick_ = true;
    onTick_();
    inTick_ = false;
}

Runtime::Runtime(WindowServices& services) : services_(services) {}

MessageBoxResult Runtime::Notice(Window* owner, std::string_view text, std::string_view title,
                                 MessageBoxKind kind) {
    if (IsEnding()) {
        return kind == MessageBoxKind::yesNoDefaultNo ? MessageBoxResult::no : MessageBoxResult::ok;
    }
    // The button texts are set here: a toolkit's own follow a translation the system may lack.
    const MessageBoxRequest request{
        std::string(text), TitleOrProgramName(title), kind, "Aceptar", "Sí", "No"};
    return services_.ShowMessageBox(owner, request);
}

std::string Runtime::AskText(Window* owner, std::string_view prompt) {
    if (IsEnding()) return {};
    const InputBoxRequest request{std::string(prompt), ApplicationTitle(), "Aceptar", "Cancelar"};
    return services_.ShowInputBox(owner, request).value_or(std::string());
}

std::unique_ptr<GameTimer> Runtime::MakeTimer(int intervalMs, std::function<void()> onTick) {
    return std::unique_ptr<GameTimer>(new GameTimer(*this, intervalMs, std::move(onTick)));
}

void Runtime::PumpEvents() { services_.PumpEvents(); }

void Runtime::EndProgram() {
    // Closing the windows may come back here through their handlers; the first call does it all.
    if (IsEnding()) return;
    for (GameTimer* timer : timers_) timer->device_->SetRunning(false);
    services_.Quit();
}

bool Runtime::AnyTickRunning() const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [](const GameTimer* timer) { return timer->inTick_; });
}
