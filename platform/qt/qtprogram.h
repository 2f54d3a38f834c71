#pragma once
// The Linux program over a running QApplication: the splash, then the main window, for as
// long as a window is open. Returns the program's exit code.

int RunProgram();

class SystemServices;
class WindowServices;
// The same over the given services (a test's, with folders of its own).
int RunProgram(WindowServices& services, const SystemServices& system);
