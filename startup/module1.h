#pragma once
// The program's start: the splash, which opens the main window when its time is up.

#include <functional>

#include "runtime.h"

// Shows the splash modally and returns once it has closed; by then the splash has called
// showMainWindow, unless the program is ending.
void RunStartup(Runtime& runtime, std::function<void()> showMainWindow);
