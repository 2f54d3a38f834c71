// Compiled as a plain-C++ library's source by a test that expects the compile to fail: the
// Windows headers are out of such a library's reach.
#include <windows.h>

int ProbeReachedWin32() { return static_cast<int>(GetCurrentProcessId()); }
