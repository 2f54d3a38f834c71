// ondamar.exe: the Windows program. Win32 runs the window services; the windows, their order
// and their rules are the program's own, the same on every system.

#include <functional>
#include <memory>

#include "hostsystem.h"
#include "program.h"
#include "programinfo.h"
#include "win32api.h"
#include "win32services.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Win32Services services;
    const HostSystem system(ApplicationTitle());
    // A timer's message comes only after the splash has been painted.
    std::unique_ptr<TimerDevice> firstPaint;
    return RunProgram(
        services, system,
        [&](std::function<void()> then) {
            firstPaint = services.CreateTimer(0, [&firstPaint, then] {
                firstPaint->SetRunning(false);
                then();
            });
            firstPaint->SetRunning(true);
        },
        [&services] { return services.Run(); });
}
