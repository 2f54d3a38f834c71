// The floor for the Windows program's start: the smallest Win32 program that shows one window,
// without a title and of the splash's size, and paints it. The size comes as two numbers on
// the command line, the client area's width and height in pixels (scripts/bench-windows.sh
// reads the splash's from its design). Built as ondamar.exe is (static,
// MinGW-w64), so under Wine it costs what any program with a window costs.
//
// Built with ONDAMAR_BENCH_LABEL, it also carries the common controls 6 manifest that the game
// must carry and shows one label in its window: what the least window with a control costs
// under that manifest, the system's own share of the game's start.

#include <windows.h>

#include <cstdio>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
            EndPaint(window, &paint);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show) {
    int clientWidth = 0;
    int clientHeight = 0;
    if (std::sscanf(commandLine, "%d %d", &clientWidth, &clientHeight) != 2 || clientWidth <= 0 ||
        clientHeight <= 0) {
        return 2;
    }

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = L"MinimalWindow";
    if (!RegisterClassW(&windowClass)) return 1;

    constexpr DWORD style = WS_POPUP | WS_BORDER;
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRect(&frame, style, FALSE);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Minimal", style,
                                  (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                  (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                                  nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
#ifdef ONDAMAR_BENCH_LABEL
    CreateWindowExW(0, L"Static", L"Ondamar", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 8, 8, 120, 16,
                    window, nullptr, instance, nullptr);
#endif
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
