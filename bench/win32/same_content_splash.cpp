// The Windows program's splash as a plain Win32 program would show it, without the project's
// code: the same window without a title, the same etched frame, the logo decoded by the
// system's codecs from the same PNG and drawn at its box's size, the same eight labels in the
// same faces and sizes, and the same manifest. What it costs to show is what the splash's
// content costs; the game's start is measured against it (scripts/bench-windows.sh).
// The places are the splash's, in twips at the system's DPI; its texts stand here as it shows
// them.

#include <windows.h>

#include <wincodec.h>

#include <cwchar>

namespace {

int dpi = 96;

int Pixels(int twips) { return MulDiv(twips, dpi, 1440); }

struct Label {
    const wchar_t* text;
    int left, top, width, height;
    int tenthPoints;
    bool bold;
    bool right;
};

// Inside the frame, as the splash lays them out.
constexpr Label kLabels[] = {
    {L"Licencia para uso personal y familiar", 120, 240, 6855, 255, 83, false, true},
    {L"Kelvarn\u2122", 2355, 705, 1995, 435, 180, true, false},
    {L"Ondamar", 2400, 1140, 3420, 660, 278, true, false},
    {L"Para Windows 95/98/NT/2000/XP", 3165, 2340, 3690, 285, 120, true, true},
    {L"Version 1.8.21", 5910, 2700, 945, 285, 120, true, true},
    {L"Copyright \u00a9 2026", 4560, 3060, 2415, 255, 83, false, false},
    {L"Kelvarn Company", 4560, 3270, 2415, 255, 83, false, false},
    {L"", 150, 3660, 6855, 195, 83, false, false},
};

HBITMAP logo = nullptr;
SIZE logoSize{};

int CALLBACK FaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// Arial, or the stand-in that a system without it shows in its place.
const wchar_t* Face() {
    LOGFONTW wanted{};
    wcscpy(wanted.lfFaceName, L"Arial");
    wanted.lfCharSet = DEFAULT_CHARSET;
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, FaceFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found ? L"Arial" : L"Liberation Sans";
}

// The logo from the program's resources, by the PNG decoder, as premultiplied 32-bit pixels.
void DecodeLogo() {
    HRSRC found = FindResourceW(nullptr, L"logo.png", MAKEINTRESOURCEW(10) /* RCDATA */);
    if (!found) return;
    auto* bytes = static_cast<BYTE*>(LockResource(LoadResource(nullptr, found)));
    IWICImagingFactory* factory = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    UINT width = 0;
    UINT height = 0;
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_PPV_ARGS(&factory))) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromMemory(bytes, SizeofResource(nullptr, found))) &&
        SUCCEEDED(factory->CreateDecoder(GUID_ContainerFormatPng, nullptr, &decoder)) &&
        SUCCEEDED(decoder->Initialize(stream, WICDecodeMetadataCacheOnDemand)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) &&
        SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppPBGRA,
                                        WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(converter->GetSize(&width, &height))) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = static_cast<LONG>(width);
        info.bmiHeader.biHeight = -static_cast<LONG>(height);
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        logo = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (logo)
            converter->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE*>(bits));
        logoSize = {static_cast<LONG>(width), static_cast<LONG>(height)};
    }
    if (converter) converter->Release();
    if (frame) frame->Release();
    if (decoder) decoder->Release();
    if (stream) stream->Release();
    if (factory) factory->Release();
}

LRESULT CALLBACK LogoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT area;
        GetClientRect(window, &area);
        if (logo) {
            HDC memory = CreateCompatibleDC(dc);
            HGDIOBJ previous = SelectObject(memory, logo);
            SetStretchBltMode(dc, HALFTONE);
            StretchBlt(dc, 0, 0, area.right, area.bottom, memory, 0, 0, logoSize.cx, logoSize.cy,
                       SRCCOPY);
            SelectObject(memory, previous);
            DeleteDC(memory);
        }
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT area;
        GetClientRect(window, &area);
        FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &area, EDGE_ETCHED, BF_RECT);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void Register(const wchar_t* name, WNDPROC procedure, HINSTANCE instance) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = name;
    RegisterClassW(&windowClass);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    HDC screen = GetDC(nullptr);
    dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Register(L"SplashWindow", WindowProc, instance);
    Register(L"SplashFrame", FrameProc, instance);
    Register(L"SplashLogo", LogoProc, instance);

    constexpr DWORD style = WS_POPUP | WS_DLGFRAME | WS_CLIPCHILDREN;
    RECT frame{0, 0, Pixels(7380), Pixels(4245)};
    AdjustWindowRect(&frame, style, FALSE);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Owned by a hidden window, so that it has no task-bar button.
    HWND owner = CreateWindowExW(WS_EX_TOOLWINDOW, L"SplashWindow", L"", WS_POPUP, 0, 0, 0, 0,
                                 nullptr, nullptr, instance, nullptr);
    HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, L"SplashWindow", L"", style,
                                  (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                  (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                                  owner, nullptr, instance, nullptr);
    if (!window) return 1;
    HWND frame1 = CreateWindowExW(WS_EX_CONTROLPARENT, L"SplashFrame", L"",
                                  WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, Pixels(150), Pixels(60),
                                  Pixels(7080), Pixels(4050), window, nullptr, instance, nullptr);
    DecodeLogo();
    CreateWindowExW(0, L"SplashLogo", L"", WS_CHILD | WS_VISIBLE, Pixels(360), Pixels(795),
                    Pixels(1815), Pixels(2385), frame1, nullptr, instance, nullptr);
    const wchar_t* face = Face();
    for (const Label& label : kLabels) {
        HWND control = CreateWindowExW(
            0, L"STATIC", label.text,
            WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_NOPREFIX | (label.right ? SS_RIGHT : SS_LEFT),
            Pixels(label.left), Pixels(label.top), Pixels(label.width), Pixels(label.height),
            frame1, nullptr, instance, nullptr);
        HFONT font = CreateFontW(-MulDiv(label.tenthPoints, dpi, 720), 0, 0, 0,
                                 label.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                 ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, DEFAULT_PITCH, face);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
