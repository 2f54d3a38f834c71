#include "dpi.h"

namespace {

template <typename Function>
Function FromUser32(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name)));
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

}  // namespace

int SystemDpi() {
    static const int dpi = [] {
        const HDC screen = ::GetDC(nullptr);
        const int found = ::GetDeviceCaps(screen, LOGPIXELSY);
        ::ReleaseDC(nullptr, screen);
        return found > 0 ? found : 96;
    }();
    return dpi;
}

int WindowDpi(HWND window) {
    static const auto getDpiForWindow = FromUser32<GetDpiForWindowFunction>("GetDpiForWindow");
    const UINT dpi = getDpiForWindow && window ? getDpiForWindow(window) : 0;
    return dpi > 0 ? static_cast<int>(dpi) : SystemDpi();
}

int MetricForDpi(int index, int dpi) {
    static const auto metricsForDpi =
        FromUser32<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    if (metricsForDpi) return metricsForDpi(index, static_cast<UINT>(dpi));
    return ::MulDiv(::GetSystemMetrics(index), dpi, SystemDpi());
}

RECT FrameAround(const RECT& client, DWORD style, bool menu, DWORD extended, int dpi) {
    static const auto adjustForDpi =
        FromUser32<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    RECT frame = client;
    if (adjustForDpi) {
        adjustForDpi(&frame, style, menu, extended, static_cast<UINT>(dpi));
    } else {
        ::AdjustWindowRectEx(&frame, style, menu, extended);
    }
    return frame;
}
