// ondamar.exe: the Windows program. Win32 runs the window services; the windows, their order
// and their rules are the program's own, the same on every system.

#include <memory>

#include "hostsystem.h"
#include "program.h"
#include "programinfo.h"
#include "runtime.h"
#include "win32api.h"
#include "win32services.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Win32Services services;
    const HostSystem system(ApplicationTitle());
    Runtime runtime(services);
    Program program(runtime, system);
    // The main window is built, hidden, once the splash is on screen: a timer's message comes
    // only after the splash has been painted.
    std::unique_ptr<TimerDevice> prepare = services.CreateTimer(0, [&] {
        prepare->SetRunning(false);
        program.PrepareMainWindow();
    });
    prepare->SetRunning(true);
    program.Run();
    if (!program.MainWindowOpen()) return 0;
    return services.Run();
}
