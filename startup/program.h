#pragma once
// The whole program over any toolkit: the splash, then the main window with its about window
// and the hall of fame where the program's folder (or the user's own) can hold it. Each
// toolkit's main() makes its services, hands them to a Program and runs its event loop for as
// long as the main window is open.

#include <functional>
#include <memory>
#include <vector>

#include "form1.h"
#include "frmabout.h"
#include "runtime.h"
#include "systemservices.h"
#include "windowdesign.h"

// Every window the program can show, for the checks and tools that go over them all.
std::vector<WindowDesign> ProgramDesigns();

class Program {
public:
    // system: where the program and the player's data live, and the clock.
    Program(Runtime& runtime, const SystemServices& system);
    ~Program();

    // Builds the main window, hidden; done once, whenever the toolkit finds the moment cheap
    // (while the splash is on screen). Run() builds it when nothing did so before.
    void PrepareMainWindow();
    // Shows the splash modally; when it hands over, the main window opens. Returns once the
    // splash has closed.
    void Run();
    // Whether the toolkit's event loop has a window to run for.
    bool MainWindowOpen() const;

private:
    Runtime& runtime_;
    const SystemServices& system_;
    std::unique_ptr<frmAbout> about_;
    std::unique_ptr<Form1> mainWindow_;
};

// The whole run of the program over a toolkit's services, the same on every toolkit: the
// splash; the main window built, hidden, once the splash is on screen (whenFirstPainted runs
// what it is given just after the first window's first pixels, so the splash comes first and
// the hand-over has no empty moment); then the toolkit's loop for as long as the main window
// is open. The exit code.
int RunProgram(WindowServices& services, const SystemServices& system,
               const std::function<void(std::function<void()>)>& whenFirstPainted,
               const std::function<int()>& loop);
