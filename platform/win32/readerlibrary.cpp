#include "readerlibrary.h"

namespace {

template <typename Function>
bool Bind(HMODULE library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
    return function != nullptr;
}

ReaderLibrary Load() {
    ReaderLibrary library;
    // Kept for the program's life: objects handed to readers run its code until the end.
    const HMODULE oleacc = ::LoadLibraryW(L"oleacc.dll");
    const HMODULE oleaut = ::LoadLibraryW(L"oleaut32.dll");
    if (!oleacc || !oleaut || !Bind(oleacc, "LresultFromObject", library.lresultFromObject) ||
        !Bind(oleacc, "CreateStdAccessibleObject", library.createStdAccessibleObject) ||
        !Bind(oleaut, "SysAllocStringLen", library.sysAllocStringLen)) {
        return {};
    }
    return library;
}

}  // namespace

const ReaderLibrary* ReaderLibrary::Get() {
    static const ReaderLibrary library = Load();
    return library.lresultFromObject ? &library : nullptr;
}

const ReaderLibrary& ReaderLibrary::Loaded() { return *Get(); }
