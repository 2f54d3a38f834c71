#pragma once
// The whole program over any toolkit: the splash, then the main window with its about window
// and the hall of fame where the program's folder (or the user's own) can hold it. Each
// toolkit's main() makes its services, hands them to a Program and runs its event loop for as
// long as the main window is open.

#include <memory>

#include "form1.h"
#include "frmabout.h"
#include "runtime.h"

class Program {
public:
    explicit Program(Runtime& runtime);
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
    std::unique_ptr<frmAbout> about_;
    std::unique_ptr<Form1> mainWindow_;
};
