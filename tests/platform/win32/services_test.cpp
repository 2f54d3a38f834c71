// Pins the runtime side of the Win32 services: SetTimer timers that tick while running and
// not once stopped, the PeekMessage pump, the end of the program (every window destroyed at
// once, no Unload, no tick after, every loop left), the program's loop, the folders and the
// time of day; and the shared rules over the real services: a tick that falls due under a
// real message box is dropped, and ending inside a tick leaves no tick after it.

#include "testservices.h"
#include "win32harness.h"
#include "win32timer.h"

#include <cwctype>

#include "programinfo.h"
#include "runtime.h"

namespace {

using namespace win32test;

// A timer of the test's own, to know that time has passed without sleeping: when it has ticked
// n times, any timer of a shorter interval would have ticked too.
class Probe {
public:
    explicit Probe(Win32Services& services, int intervalMs = 15)
        : timer_(services.CreateTimer(intervalMs, [this] { ++ticks_; })) {
        timer_->SetRunning(true);
    }
    int Ticks() const { return ticks_; }

private:
    int ticks_ = 0;
    std::unique_ptr<TimerDevice> timer_;
};

TEST(Timers, ATimerTicksWhileRunningAndNotAfterItStops) {
    Win32Services services;
    int ticks = 0;
    auto timer = services.CreateTimer(10, [&] { ++ticks; });
    EXPECT_FALSE(timer->IsRunning());
    timer->SetRunning(true);
    EXPECT_TRUE(timer->IsRunning());
    ASSERT_TRUE(PumpUntil(services, [&] { return ticks >= 3; }));

    timer->SetRunning(false);
    EXPECT_FALSE(timer->IsRunning());
    const int stoppedAt = ticks;
    Probe probe(services, 20);
    ASSERT_TRUE(PumpUntil(services, [&] { return probe.Ticks() >= 5; }));
    EXPECT_EQ(ticks, stoppedAt);
}

// A WM_TIMER already in the queue when its timer stops, as one taken from the queue before a
// handler stopped the timer, makes no tick: a stray one would deal the computer's fleet anew or
// count a turn twice.
TEST(Timers, ATimerMessageThatComesAfterItsTimerStoppedDoesNotTick) {
    Win32Services services;
    int ticks = 0;
    auto timer = services.CreateTimer(60 * 60 * 1000, [&] { ++ticks; });
    const UINT_PTR id = static_cast<Win32Timer&>(*timer).Id();
    timer->SetRunning(true);
    // While it runs, such a message is its tick.
    ::PostMessageW(services.TimerWindow(), WM_TIMER, id, 0);
    ASSERT_TRUE(PumpUntil(services, [&] { return ticks == 1; }));

    ::PostMessageW(services.TimerWindow(), WM_TIMER, id, 0);
    timer->SetRunning(false);
    Probe probe(services, 20);
    ASSERT_TRUE(PumpUntil(services, [&] { return probe.Ticks() >= 3; }));
    EXPECT_EQ(ticks, 1);
}

TEST(Timers, ATimerMayDestroyItselfInItsTick) {
    Win32Services services;
    std::unique_ptr<TimerDevice> timer;
    int ticks = 0;
    timer = services.CreateTimer(10, [&] {
        ++ticks;
        timer.reset();
    });
    timer->SetRunning(true);
    ASSERT_TRUE(PumpUntil(services, [&] { return !timer; }));
    Probe probe(services);
    ASSERT_TRUE(PumpUntil(services, [&] { return probe.Ticks() >= 3; }));
    EXPECT_EQ(ticks, 1);
}

TEST(Pump, RunsTheEventsThatAreWaitingAndReturns) {
    Win32Services services;
    RecordedEvents events;
    WindowDesign design = Form("Pumped", 3000, 2000);
    ControlDesign button =
        Control("cmdReset", ControlKind::commandButton, 120, 120, 1215, 615, "Reiniciar");
    design.controls = {button};
    auto window = services.CreateWindow(design, events, nullptr);
    window->Show();
    services.PumpEvents();
    events.log.clear();
    const HWND reset = Real(window).ControlHandle({"cmdReset", -1});
    ::PostMessageW(reset, BM_CLICK, 0, 0);
    services.PumpEvents();
    EXPECT_EQ(events.log, std::vector<std::string>{"Click cmdReset -1"});
}

struct Ending {
    Win32Services services;
    RecordedEvents mainEvents;
    RecordedEvents aboutEvents;
    RecordedEvents hiddenEvents;
    std::unique_ptr<::Window> main;
    std::unique_ptr<::Window> about;
    std::unique_ptr<::Window> hidden;

    Ending() {
        main = services.CreateWindow(Form("Form1", 6000, 4000), mainEvents, nullptr);
        WindowDesign aboutDesign = Form("frmAbout", 3000, 2000);
        aboutDesign.taskBar = false;
        about = services.CreateWindow(aboutDesign, aboutEvents, main.get());
        hidden = services.CreateWindow(Form("frmFame", 3000, 2000), hiddenEvents, nullptr);
        main->Show();
        about->Show();
    }
};

TEST(Quit, DestroysEveryWindowAtOnceRaisingNothing) {
    Ending ending;
    const HWND handles[] = {Real(ending.main).Handle(), Real(ending.about).Handle(),
                            Real(ending.hidden).Handle()};
    for (const HWND handle : handles) ASSERT_TRUE(::IsWindow(handle));
    int ticks = 0;
    auto timer = ending.services.CreateTimer(10, [&] { ++ticks; });
    timer->SetRunning(true);

    ending.services.Quit();
    for (const HWND handle : handles) EXPECT_FALSE(::IsWindow(handle));
    EXPECT_FALSE(ending.main->IsOpen());
    EXPECT_FALSE(ending.about->IsOpen());
    EXPECT_EQ(ending.mainEvents.log, std::vector<std::string>{"Load"});
    EXPECT_EQ(ending.aboutEvents.log, std::vector<std::string>{"Load"});
    EXPECT_TRUE(ending.hiddenEvents.log.empty());
    EXPECT_FALSE(timer->IsRunning());

    // The quit is waiting for the loop outside; a pump leaves it there.
    ending.services.PumpEvents();
    MSG message;
    ASSERT_TRUE(::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(ticks, 0);

    // Nothing shows or ticks any more.
    timer->SetRunning(true);
    EXPECT_FALSE(timer->IsRunning());
    ending.hidden->Show();
    EXPECT_FALSE(ending.hidden->IsOpen());
    EXPECT_TRUE(ending.hiddenEvents.log.empty());
}

TEST(Quit, WhatTheWindowShowedCanStillBeRead) {
    Ending ending;
    ending.main->SetTitle("Ondamar 1.8");
    ending.services.Quit();
    EXPECT_EQ(ending.main->Title(), "Ondamar 1.8");
}

TEST(Quit, EndsAModalLoopAndTheProgramsLoop) {
    Win32Services services;
    RecordedEvents mainEvents;
    RecordedEvents splashEvents;
    auto main = services.CreateWindow(Form("Form1", 6000, 4000), mainEvents, nullptr);
    auto splash = services.CreateWindow(Form("frmSplash", 3000, 2000), splashEvents, nullptr);
    main->Show();
    auto timer = services.CreateTimer(10, [&] { services.Quit(); });
    timer->SetRunning(true);
    splash->ShowModal();  // returns once the timer has ended the program
    EXPECT_FALSE(splash->IsOpen());
    EXPECT_FALSE(main->IsOpen());
    EXPECT_EQ(splashEvents.log, std::vector<std::string>{"Load"});
    EXPECT_EQ(services.Run(), 0);
}

TEST(Run, LastsUntilTheLastWindowCloses) {
    Win32Services services;
    RecordedEvents events;
    auto window = services.CreateWindow(Form("frmFame", 3000, 2000), events, nullptr);
    window->Show();
    ::PostMessageW(Real(window).Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(services.Run(), 0);
    EXPECT_EQ(events.log, (std::vector<std::string>{"Load", "Unload"}));
}

TEST(Run, AClosedMainWindowThatEndsTheProgramRaisesNothingElse) {
    Win32Services services;
    RecordedEvents mainEvents;
    RecordedEvents fameEvents;
    auto main = services.CreateWindow(Form("Form1", 6000, 4000), mainEvents, nullptr);
    auto fame = services.CreateWindow(Form("frmFame", 3000, 2000), fameEvents, nullptr);
    mainEvents.onUnload = [&] { services.Quit(); };
    main->Show();
    fame->Show();
    ::PostMessageW(Real(main).Handle(), WM_CLOSE, 0, 0);
    ::PostMessageW(Real(fame).Handle(), WM_CLOSE, 0, 0);  // after the end: not raised
    EXPECT_EQ(services.Run(), 0);
    EXPECT_EQ(mainEvents.log, (std::vector<std::string>{"Load", "Unload"}));
    EXPECT_EQ(fameEvents.log, std::vector<std::string>{"Load"});
    EXPECT_FALSE(fame->IsOpen());
}

TEST(Manifest, GivesCommonControls6) {
    const Win32Services services;  // loads the controls
    const HMODULE controls = ::GetModuleHandleW(L"comctl32.dll");
    ASSERT_NE(controls, nullptr);
    // Version 6 comes side by side, from the assembly the manifest names, not from the
    // system folder.
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(controls, path, MAX_PATH);
    std::wstring lower(path);
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
    EXPECT_NE(lower.find(L"microsoft.windows.common-controls"), std::wstring::npos) << Utf8(path);
    EXPECT_NE(lower.find(L"_6.0."), std::wstring::npos) << Utf8(path);
}

// The real services under the shared rules, counting every tick the toolkit delivers at the
// interval the timer asks for.
struct RealRuntime {
    RealRuntime() { counting.realIntervalMs.reset(); }
    Win32Services services;
    TestServices counting{services};
    Runtime runtime{counting};
};

// Presses a box's OK once the probe has ticked n times, from a timer that the box's own loop
// runs, so that everything falling due meanwhile goes through that loop.
struct PressWhenTicked {
    HWND box;
    const Probe* probe;
    int ticks;
    int seen = 0;

    static PressWhenTicked*& Current() {
        static PressWhenTicked* current = nullptr;
        return current;
    }
    static void CALLBACK Check(HWND, UINT, UINT_PTR id, DWORD) {
        PressWhenTicked* self = Current();
        if (!self || self->probe->Ticks() < self->ticks) return;
        ::KillTimer(nullptr, id);
        self->seen = self->probe->Ticks();
        ::SendMessageW(::GetDlgItem(self->box, IDOK), BM_CLICK, 0, 0);
    }
};

TEST(SharedRules, ATickUnderARealMessageBoxIsDropped) {
    RealRuntime real;
    RecordedEvents events;
    auto window = real.services.CreateWindow(Form("Form1", 6000, 4000), events, nullptr);
    window->Show();
    int handled = 0;
    int deliveredWhileOpen = 0;
    PressWhenTicked press{nullptr, nullptr, 5};
    std::unique_ptr<GameTimer> timer;
    timer = real.runtime.MakeTimer(10, [&] {
        ++handled;
        const Probe probe(real.services, 20);
        press.probe = &probe;
        const WhenDialogOpens hand([&](HWND box) {
            press.box = box;
            PressWhenTicked::Current() = &press;
            ::SetTimer(nullptr, 0, 20, PressWhenTicked::Check);
        });
        const int deliveredBefore = real.counting.delivered;
        real.runtime.Notice(window.get(), "¡Tocado!", "", MessageBoxKind::okInformation);
        deliveredWhileOpen = real.counting.delivered - deliveredBefore;
        PressWhenTicked::Current() = nullptr;
        timer->SetRunning(false);
    });
    timer->SetRunning(true);
    ASSERT_TRUE(PumpUntil(real.services, [&] { return !timer->IsRunning(); }));
    // The toolkit delivered the game timer's ticks all along under the box; none ran.
    EXPECT_GE(press.seen, 5);
    EXPECT_GE(deliveredWhileOpen, 3);
    EXPECT_EQ(handled, 1);
}

TEST(SharedRules, EndingInsideATickLeavesNoTickAfterIt) {
    RealRuntime real;
    Win32Services& services = real.services;
    RecordedEvents events;
    auto window = services.CreateWindow(Form("Form1", 6000, 4000), events, nullptr);
    window->Show();
    int placementTicks = 0;
    int turnTicks = 0;
    auto timer1 = real.runtime.MakeTimer(10, [&] { ++placementTicks; });
    auto timer2 = real.runtime.MakeTimer(10, [&] {
        ++turnTicks;
        real.runtime.EndProgram();
    });
    timer1->SetRunning(true);
    timer2->SetRunning(true);
    ASSERT_TRUE(PumpUntil(services, [&] { return turnTicks > 0; }));
    EXPECT_FALSE(timer1->IsRunning());
    EXPECT_FALSE(timer2->IsRunning());
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(Real(window).Handle(), nullptr);

    // Time passes: the probe is a raw system timer, outside the ended services.
    const int placementAtEnd = placementTicks;
    int probeTicks = 0;
    static int* probeCounter = nullptr;
    probeCounter = &probeTicks;
    const UINT_PTR probe =
        ::SetTimer(nullptr, 0, 15, [](HWND, UINT, UINT_PTR, DWORD) { ++*probeCounter; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (probeTicks < 5 && std::chrono::steady_clock::now() < end) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) continue;
            ::DispatchMessageW(&message);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    ::KillTimer(nullptr, probe);
    ASSERT_GE(probeTicks, 5);
    EXPECT_EQ(turnTicks, 1);
    EXPECT_EQ(placementTicks, placementAtEnd);
    EXPECT_TRUE(real.runtime.IsEnding());
}

}  // namespace
