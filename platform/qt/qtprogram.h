#pragma once

#include <future>

// Before the QApplication is made: the program's threads share one heap, and the system's font
// list is read on a thread of its own while Qt connects to the display, which takes as long;
// read after it, the list would stand in the way of the splash's first text.
std::future<void> PrepareProgram();

// The Linux program over a running QApplication: the splash, then the main window, for as
// long as a window is open. Waits for the font list before its first font. Returns the
// program's exit code.
int RunProgram(std::future<void> fontList);

class SystemServices;
class WindowServices;
// The same over the given services (a test's, with folders of its own).
int RunProgram(WindowServices& services, const SystemServices& system);
