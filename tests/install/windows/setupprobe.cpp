// What the setup's test asks of Windows itself, where the shell cannot look:
//   setupprobe shortcut LINK.lnk    prints the shortcut's target and icon as the shell reads them
//   setupprobe run PROGRAM TITLE    starts PROGRAM in the system's root folder, waits (30 s at
//                                   most) until one of its windows is shown with the title TITLE,
//                                   closes that window and waits for the program to end
//   setupprobe title PROGRAM [PICTURE.bmp]
//                                   starts PROGRAM, prints the title of its first window shown
//                                   and, with PICTURE, whether the first picture box of its page
//                                   shows that picture pixel for pixel; then ends it
//   setupprobe hold PROGRAM TITLE FLAG
//                                   starts PROGRAM as run does and, once its window is shown,
//                                   makes the file FLAG; when FLAG is gone (120 s at most), closes
//                                   the window and waits for the program to end
//   setupprobe hold-file FILE FLAG  opens FILE as an editor that lets others read it but not
//                                   write it, makes FLAG, and keeps it open until FLAG is gone
// Each prints what it saw, one "name: value" a line, and returns 0 only when all went as asked.

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD kWindowWaitMs = 30000;
constexpr DWORD kEndWaitMs = 10000;
constexpr ULONGLONG kHoldMs = 120000;

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                        nullptr, nullptr);
    return result;
}

void Print(const char* name, const std::wstring& value) {
    std::printf("%s: %s\n", name, Utf8(value).c_str());
}

int ReadShortcut(const wchar_t* path) {
    if (FAILED(CoInitialize(nullptr))) return 1;
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    int result = 1;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
        SUCCEEDED(file->Load(path, STGM_READ))) {
        wchar_t target[MAX_PATH] = {};
        wchar_t icon[MAX_PATH] = {};
        int iconIndex = 0;
        if (SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, 0)) &&
            SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &iconIndex))) {
            Print("target", target);
            Print("icon", std::wstring(icon) + L"," + std::to_wstring(iconIndex));
            result = 0;
        }
    } else {
        std::printf("error: cannot read the shortcut\n");
    }
    if (file) file->Release();
    if (link) link->Release();
    CoUninitialize();
    return result;
}

// The first visible top-level window of a process that has the title asked, or any title
// when none is asked.
struct WindowSearch {
    DWORD processId;
    const wchar_t* title;
    HWND found = nullptr;
    std::wstring foundTitle;
};

BOOL CALLBACK FindWindowOf(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (owner == search->processId && IsWindowVisible(window) && title[0] != L'\0' &&
        (!search->title || search->title == std::wstring(title))) {
        search->found = window;
        search->foundTitle = title;
        return FALSE;
    }
    return TRUE;
}

// Started away from the program's folder: what lands beside the program is the program's doing.
bool Start(const wchar_t* program, PROCESS_INFORMATION& process) {
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, L"C:\\",
                       &startup, &process)) {
        return true;
    }
    std::printf("error: cannot start the program (%lu)\n", GetLastError());
    return false;
}

WindowSearch WaitForWindow(const PROCESS_INFORMATION& process, const wchar_t* title) {
    WindowSearch search{process.dwProcessId, title, nullptr, {}};
    const ULONGLONG start = GetTickCount64();
    while (!search.found && GetTickCount64() - start < kWindowWaitMs &&
           WaitForSingleObject(process.hProcess, 50) == WAIT_TIMEOUT) {
        EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&search));
    }
    if (!search.found) std::printf("error: no window shown as asked\n");
    return search;
}

int Finish(PROCESS_INFORMATION& process, int result) {
    if (WaitForSingleObject(process.hProcess, kEndWaitMs) != WAIT_OBJECT_0) {
        std::printf("error: the program did not end\n");
        TerminateProcess(process.hProcess, 1);
        result = 1;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}

int RunUntilShown(const wchar_t* program, const wchar_t* title) {
    PROCESS_INFORMATION process{};
    if (!Start(program, process)) return 1;
    const WindowSearch search = WaitForWindow(process, title);
    if (search.found) {
        Print("shown", search.foundTitle);
        PostMessageW(search.found, WM_CLOSE, 0, 0);
    }
    return Finish(process, search.found ? 0 : 1);
}

// The first shown static of a window that holds a bitmap.
HWND FindPictureBox(HWND window) {
    HWND found = nullptr;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM result) -> BOOL {
            wchar_t name[16] = {};
            GetClassNameW(child, name, 16);
            const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
            if (std::wstring(name) == L"Static" && (style & SS_TYPEMASK) == SS_BITMAP &&
                IsWindowVisible(child)) {
                *reinterpret_cast<HWND*>(result) = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// A bitmap's pixels, 32 bits each, top row first, without their unused byte.
std::vector<DWORD> Pixels(HDC dc, HBITMAP bitmap, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<DWORD> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (!GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                   DIB_RGB_COLORS)) {
        pixels.clear();
    }
    for (DWORD& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

// How many of the box's pixels on the screen differ from the picture's; -1 when the sizes do.
long DifferentPixels(HWND box, const wchar_t* picture) {
    const auto file = static_cast<HBITMAP>(
        LoadImageW(nullptr, picture, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!file) return -1;
    BITMAP size{};
    GetObjectW(file, sizeof size, &size);
    RECT place;
    GetWindowRect(box, &place);
    long different = -1;
    if (place.right - place.left == size.bmWidth && place.bottom - place.top == size.bmHeight) {
        const HDC screen = GetDC(nullptr);
        const HDC memory = CreateCompatibleDC(screen);
        const HBITMAP shown = CreateCompatibleBitmap(screen, size.bmWidth, size.bmHeight);
        const HGDIOBJ previous = SelectObject(memory, shown);
        BitBlt(memory, 0, 0, size.bmWidth, size.bmHeight, screen, place.left, place.top, SRCCOPY);
        SelectObject(memory, previous);
        const auto seen = Pixels(memory, shown, size.bmWidth, size.bmHeight);
        const auto expected = Pixels(memory, file, size.bmWidth, size.bmHeight);
        different = 0;
        for (std::size_t i = 0; i < seen.size() && i < expected.size(); ++i) {
            if (seen[i] != expected[i]) ++different;
        }
        DeleteObject(shown);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
    } else {
        std::printf("error: the picture box is %ldx%ld, the picture %ldx%ld\n",
                    place.right - place.left, place.bottom - place.top, size.bmWidth,
                    size.bmHeight);
    }
    DeleteObject(file);
    return different;
}

// Until the page has been painted, which comes a little after it is shown (5 s at most).
bool ShowsPicture(HWND window, const wchar_t* picture) {
    const ULONGLONG start = GetTickCount64();
    long different = -1;
    do {
        if (const HWND box = FindPictureBox(window)) different = DifferentPixels(box, picture);
        if (different == 0) break;
        Sleep(100);
    } while (GetTickCount64() - start < 5000);
    if (different == 0) {
        std::printf("picture: shown\n");
    } else {
        std::printf("picture: not shown (%ld pixels differ)\n", different);
    }
    return different == 0;
}

// For a program that asks before it closes, a setup say: it is ended once its window shows.
int ShowTitle(const wchar_t* program, const wchar_t* picture) {
    PROCESS_INFORMATION process{};
    if (!Start(program, process)) return 1;
    const WindowSearch search = WaitForWindow(process, nullptr);
    bool shown = search.found != nullptr;
    if (search.found) {
        Print("title", search.foundTitle);
        if (picture) shown = ShowsPicture(search.found, picture);
    }
    TerminateProcess(process.hProcess, 0);
    return Finish(process, shown ? 0 : 1);
}

// Makes the flag, then waits until the test takes it away.
bool HoldWhileFlagged(const wchar_t* flag) {
    const HANDLE made = CreateFileW(flag, GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (made == INVALID_HANDLE_VALUE) {
        std::printf("error: cannot make the flag (%lu)\n", GetLastError());
        return false;
    }
    CloseHandle(made);
    const ULONGLONG start = GetTickCount64();
    while (GetFileAttributesW(flag) != INVALID_FILE_ATTRIBUTES) {
        if (GetTickCount64() - start > kHoldMs) {
            std::printf("error: the flag was never taken away\n");
            return false;
        }
        Sleep(50);
    }
    return true;
}

int HoldOpen(const wchar_t* program, const wchar_t* title, const wchar_t* flag) {
    PROCESS_INFORMATION process{};
    if (!Start(program, process)) return 1;
    const WindowSearch search = WaitForWindow(process, title);
    bool held = false;
    if (search.found) {
        Print("shown", search.foundTitle);
        held = HoldWhileFlagged(flag);
        PostMessageW(search.found, WM_CLOSE, 0, 0);
    }
    return Finish(process, held ? 0 : 1);
}

int HoldFile(const wchar_t* path, const wchar_t* flag) {
    const HANDLE file =
        CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::printf("error: cannot open the file (%lu)\n", GetLastError());
        return 1;
    }
    const bool held = HoldWhileFlagged(flag);
    CloseHandle(file);
    return held ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"shortcut" && argc == 3) return ReadShortcut(argv[2]);
    if (command == L"run" && argc == 4) return RunUntilShown(argv[2], argv[3]);
    if (command == L"title" && (argc == 3 || argc == 4)) {
        return ShowTitle(argv[2], argc == 4 ? argv[3] : nullptr);
    }
    if (command == L"hold" && argc == 5) return HoldOpen(argv[2], argv[3], argv[4]);
    if (command == L"hold-file" && argc == 4) return HoldFile(argv[2], argv[3]);
    std::fprintf(
        stderr,
        "usage: setupprobe shortcut LINK.lnk | run PROGRAM.exe TITLE | title PROGRAM.exe [PICTURE]"
        " | hold PROGRAM.exe TITLE FLAG | hold-file FILE FLAG\n");
    return 2;
}
