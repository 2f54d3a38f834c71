// A stand-in for a started tool: it leaves "<its own path>.ran" beside itself, holding the
// window state it was asked to show, so a test sees that this very file ran, and how.

#include <windows.h>

#include <string>
#include <vector>

int main() {
    std::vector<wchar_t> self(32768);
    const DWORD length =
        ::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    if (length == 0 || length >= self.size()) return 1;
    const std::wstring mark(self.data(), length);

    STARTUPINFOW startup{};
    ::GetStartupInfoW(&startup);
    const std::string show = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0
                                 ? std::to_string(startup.wShowWindow)
                                 : std::string("default");

    // Written under another name and then renamed, so a test never reads half a mark.
    const std::wstring partial = mark + L".part";
    const HANDLE file = ::CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    const BOOL wrote =
        ::WriteFile(file, show.data(), static_cast<DWORD>(show.size()), &written, nullptr);
    ::CloseHandle(file);
    if (!wrote) return 1;
    const std::wstring done = mark + L".ran";
    return ::MoveFileExW(partial.c_str(), done.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
