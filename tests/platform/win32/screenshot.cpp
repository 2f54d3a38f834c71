// win32_screenshot FILE.png: shows a small window of the Win32 services (a label grid with
// coordinates, captions and colours, option buttons, check boxes, buttons, a list, the title
// picture and the strip, a menu bar) with a yes/no notice open over it, saves the screen as
// a PNG through the system's codecs, answers the notice and ends. For looking at the Win32
// controls as a person would: run it under Wine on a virtual X server.

#include "win32api.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime.h"
#include "utf16.h"
#include "win32services.h"
#include "win32window.h"

using Microsoft::WRL::ComPtr;

namespace {

constexpr Colour kBlue = Colour::Of(0, 0, 255);

ControlDesign Make(std::string name, ControlKind kind, int left, int top, int width, int height,
                   std::string caption = {}, int index = -1) {
    ControlDesign control =
        Placed(std::move(name), kind, left, top, width, height, std::move(caption));
    control.index = index;
    return control;
}

WindowDesign Showcase() {
    WindowDesign window;
    window.name = "Showcase";
    window.caption = "Ondamar 1.8";
    window.clientWidth = 7200;
    window.clientHeight = 6600;
    window.minButton = true;
    window.placement = WindowPlacement::centreScreen;
    window.icon = "ondamar.ico";
    window.back = kBlue;
    window.font = {"MS Sans Serif", 8.25, false, false};

    ControlDesign picture = Make("Picture1", ControlKind::pictureBox, 240, 240, 3615, 2055);
    picture.border = true;
    picture.picture = "title.gif";
    ControlDesign version =
        Make("lblVersion", ControlKind::label, 1560, 1440, 1335, 375, "Versión 1.8");
    version.container = "Picture1";
    version.back = kBlue;
    version.text = Colour::System(SystemColour::highlightText);
    version.font = {"Tahoma", 9.75, false, false};
    window.controls = {picture, version};

    ControlDesign title = Make("Label4", ControlKind::label, 840, 2400, 2775, 615, "Mis barcos");
    title.back = kBlue;
    title.text = Colour::Of(255, 255, 128);
    title.font = {"Technical", 27.75, false, true};
    window.controls.push_back(title);
    for (int k = 0; k < 10; ++k) {
        const bool column = k < 5;
        ControlDesign digit =
            Make("Label3", ControlKind::label, column ? 480 + 360 * k : 120,
                 column ? 3000 : 3480 + 360 * (k - 5), 255, 375, std::to_string(k % 5), k);
        digit.back = kBlue;
        digit.text = Colour::Of(255, 0, 0);
        digit.font = {"Tahoma", 18, false, false};
        window.controls.push_back(digit);
    }
    const char* marks[25] = {"", "A", "", "",  "", "", "", "3", "", "*", "", "", "",
                             "", "",  "", "A", "", "", "", "",  "", "",  "", ""};
    for (int i = 0; i < 25; ++i) {
        ControlDesign cell = Make("Label1", ControlKind::label, 360 + 360 * (i % 5),
                                  3480 + 360 * (i / 5), 375, 375, marks[i], i);
        cell.border = true;
        if (marks[i][0] == 'A') cell.back = Colour::Of(255, 0, 0);
        window.controls.push_back(cell);
    }
    ControlDesign status = Make("lblEstado", ControlKind::label, 3960, 480, 3000, 375, "Tu turno");
    status.back = kBlue;
    status.text = Colour::Of(255, 192, 128);
    status.font = {"Comic Sans MS", 9, false, false};
    window.controls.push_back(status);
    for (int size = 3; size >= 1; --size) {
        ControlDesign option =
            Make("Option" + std::to_string(size), ControlKind::optionButton, 4200,
                 3480 + 360 * (size - 1), 1200, 255, "Barco " + std::to_string(size));
        option.back = kBlue;
        option.text = Colour::Of(255, 255, 255);
        option.value = size == 1;
        option.tabIndex = size;
        window.controls.push_back(option);
    }
    ControlDesign check =
        Make("Check1", ControlKind::checkBox, 4200, 4680, 1335, 255, "Horizontal");
    check.back = kBlue;
    check.text = Colour::System(SystemColour::highlightText);
    check.value = 1;
    check.tabIndex = 0;
    ControlDesign reset =
        Make("cmdReset", ControlKind::commandButton, 4200, 5040, 1215, 615, "Reiniciar");
    reset.tabIndex = 4;
    ControlDesign list = Make("List1", ControlKind::listBox, 5640, 3480, 1335, 1500);
    ControlDesign strip = Make("Image1", ControlKind::image, 0, 5700, 7200, 900);
    strip.picture = "strip.jpg";
    ControlDesign line = Make("Line2", ControlKind::line, 360, 5280, 0, -1800);
    line.text = Colour::System(SystemColour::windowText);
    window.controls.insert(window.controls.end(), {check, reset, list, strip, line});

    window.menus = {{"mnuar", "Archivo", "", 0, false, true},
                    {"mnuSalir", "Salir", "mnuar", 4, false, true},
                    {"help", "Ayuda", "", 0, false, true},
                    {"mnuAyuda", "Ayuda", "help", 1, false, true},
                    {"mnuCheats", "Trucos", "", 0, false, true}};
    return window;
}

bool SaveScreen(const std::wstring& file) {
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HDC screen = ::GetDC(nullptr);
    const HDC memory = ::CreateCompatibleDC(screen);
    const HBITMAP shot = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = ::SelectObject(memory, shot);
    ::BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);

    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    const UINT stride = static_cast<UINT>(width) * 4;
    const bool saved =
        SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_PPV_ARGS(&factory))) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromFilename(file.c_str(), GENERIC_WRITE)) &&
        SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
        SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
        SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) &&
        SUCCEEDED(frame->Initialize(nullptr)) &&
        SUCCEEDED(frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height))) &&
        SUCCEEDED(frame->SetPixelFormat(&format)) &&
        SUCCEEDED(frame->WritePixels(static_cast<UINT>(height), stride,
                                     stride * static_cast<UINT>(height),
                                     static_cast<BYTE*>(bits))) &&
        SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
    ::DeleteObject(shot);
    return saved;
}

// The notice's own loop runs this: once the box is drawn, the screen is saved and the box
// answered.
std::wstring target;
bool saved = false;

void CALLBACK ShootWhenBoxIsOpen(HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t name[16] = {};
            ::GetClassNameW(window, name, 16);
            if (std::wstring_view(name) != L"#32770" || !::IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&box));
    if (!box) return;
    ::KillTimer(nullptr, id);
    ::UpdateWindow(box);
    saved = SaveScreen(target);
    ::SendMessageW(::GetDlgItem(box, IDNO), BM_CLICK, 0, 0);
}

struct NoEvents : WindowEvents {};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: win32_screenshot FILE.png\n");
        return 2;
    }
    target = Wide(argv[1]);
    Win32Services services;
    Runtime runtime(services);
    NoEvents events;
    auto window = services.CreateWindow(Showcase(), events, nullptr);
    window->SetListItems({"List1", -1}, {"Ana", "Iñaki", "Núñez"});
    window->Show();
    services.PumpEvents();
    // Shot at the first round of the loop after the window has been drawn.
    ::SetTimer(nullptr, 0, 500, ShootWhenBoxIsOpen);
    runtime.Notice(window.get(), "¿Quieres empezar una partida nueva?", "",
                   MessageBoxKind::yesNoDefaultNo);
    runtime.EndProgram();
    if (!saved) std::fprintf(stderr, "the screen could not be saved\n");
    return saved ? 0 : 1;
}
