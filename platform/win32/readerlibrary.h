#pragma once
// The system's accessibility library and the text strings its objects speak in, loaded when
// the first screen reader asks for an object: a program that nobody reads pays nothing for
// them at start.

#include "win32api.h"

#include <oleacc.h>

#include <string_view>

struct ReaderLibrary {
    decltype(&::LresultFromObject) lresultFromObject = nullptr;
    decltype(&::CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&::SysAllocStringLen) sysAllocStringLen = nullptr;

    // Null when the system lacks it; readers then get the system's own objects.
    static const ReaderLibrary* Get();
    // Only once Get has answered: the objects that use it exist only then.
    static const ReaderLibrary& Loaded();

    BSTR String(std::wstring_view text) const {
        return sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    }
};
