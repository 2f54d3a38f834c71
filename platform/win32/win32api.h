#pragma once
// The Windows headers as this layer includes them. CMake defines UNICODE (the generic names
// are the wide functions) and NOMINMAX (std::min and std::max stay usable). The headers also
// define CreateWindow as a macro, which would rename WindowServices::CreateWindow wherever
// both are seen; the layer calls CreateWindowExW by its own name.

#include <windows.h>

#undef CreateWindow
