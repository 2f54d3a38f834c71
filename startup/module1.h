#pragma once
// The program's start: the splash, which opens the main window when its time is up.

#include <functional>

// Shows the splash modally and returns once it has closed; by then the splash has called
// showMainWindow, unless the program is ending.
void RunStartup(std::function<void()> showMainWindow);
