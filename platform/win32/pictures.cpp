#include "pictures.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "iconids.h"
#include "twips.h"
#include "utf16.h"

using Microsoft::WRL::ComPtr;

namespace {

bool IsIconName(std::string_view name) {
    constexpr std::string_view kSuffix = ".ico";
    if (name.size() < kSuffix.size()) return false;
    const std::string_view tail = name.substr(name.size() - kSuffix.size());
    return std::equal(tail.begin(), tail.end(), kSuffix.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

int IconId(std::string_view name) {
    for (const auto& [icon, id] : kIconIds) {
        if (icon == name) return id;
    }
    return 0;
}

// The bytes of a resource built into the program, or empty.
std::basic_string_view<BYTE> ResourceBytes(std::string_view name) {
    const HMODULE module = ::GetModuleHandleW(nullptr);
    const std::wstring wide = Wide(name);
    const HRSRC found = ::FindResourceW(module, wide.c_str(), MAKEINTRESOURCEW(10) /* RCDATA */);
    if (!found) return {};
    const HGLOBAL loaded = ::LoadResource(module, found);
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const BYTE*>(bytes), ::SizeofResource(module, found)};
}

ComPtr<IWICBitmapSource> Decode(IWICImagingFactory& factory, std::basic_string_view<BYTE> bytes) {
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    // The stream only reads the resource's bytes.
    if (FAILED(factory.CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()),
                                            static_cast<DWORD>(bytes.size()))) ||
        FAILED(factory.CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnLoad,
                                               &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame))) {
        return nullptr;
    }
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(factory.CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA,
                                     WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom))) {
        return nullptr;
    }
    return converter;
}

ComPtr<IWICBitmapSource> Scaled(IWICImagingFactory& factory, ComPtr<IWICBitmapSource> source,
                                SIZE size) {
    UINT width = 0;
    UINT height = 0;
    if (SUCCEEDED(source->GetSize(&width, &height)) && static_cast<LONG>(width) == size.cx &&
        static_cast<LONG>(height) == size.cy) {
        return source;
    }
    ComPtr<IWICBitmapScaler> scaler;
    if (FAILED(factory.CreateBitmapScaler(&scaler)) ||
        FAILED(scaler->Initialize(source.Get(), static_cast<UINT>(size.cx),
                                  static_cast<UINT>(size.cy), WICBitmapInterpolationModeFant))) {
        return nullptr;
    }
    return scaler;
}

UniqueBitmap ToBitmap(IWICBitmapSource& source, SIZE& size) {
    UINT width = 0;
    UINT height = 0;
    if (FAILED(source.GetSize(&width, &height)) || width == 0 || height == 0) return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top row first, as WIC gives them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    UniqueBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) return nullptr;
    const UINT stride = width * 4;
    if (FAILED(source.CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
        return nullptr;
    }
    size = {static_cast<LONG>(width), static_cast<LONG>(height)};
    return bitmap;
}

// The factory straight from the codecs' library, which can then be let go; COM stays started
// alongside, since the codecs create their decoders through it.
IWICImagingFactory* FactoryFrom(HMODULE module) {
    using GetClassObject = HRESULT(WINAPI*)(REFCLSID, REFIID, void**);
    const auto get = reinterpret_cast<GetClassObject>(
        reinterpret_cast<void*>(::GetProcAddress(module, "DllGetClassObject")));
    ComPtr<IClassFactory> classes;
    IWICImagingFactory* factory = nullptr;
    if (!get || FAILED(get(CLSID_WICImagingFactory, IID_PPV_ARGS(&classes))) ||
        FAILED(classes->CreateInstance(nullptr, IID_PPV_ARGS(&factory)))) {
        return nullptr;
    }
    return factory;
}

}  // namespace

IWICImagingFactory* PictureCodecs::Factory() {
    if (loaded_) return factory_;
    loaded_ = true;
    comStarted_ = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    module_ = ::LoadLibraryW(L"windowscodecs.dll");
    if (module_) factory_ = FactoryFrom(module_);
    if (!factory_) {
        ::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_PPV_ARGS(&factory_));
    }
    return factory_;
}

PictureCodecs::~PictureCodecs() {
    if (factory_) factory_->Release();
    if (comStarted_) ::CoUninitialize();
    if (module_) ::FreeLibrary(module_);
}

Picture::Picture(UniqueBitmap bitmap, UniqueIcon icon, SIZE size)
    : bitmap_(std::move(bitmap)), icon_(std::move(icon)), size_(size) {}

std::unique_ptr<Picture> Picture::Load(std::string_view name, PictureCodecs& codecs, int dpi,
                                       std::optional<SIZE> size) {
    if (name.empty()) return nullptr;
    if (IsIconName(name)) {
        // An icon's own size is the system's at 96 DPI.
        constexpr int kIconSideAt96 = 32;
        const int side = size ? static_cast<int>(size->cx) : PicturePixels(kIconSideAt96, dpi);
        UniqueIcon icon = LoadIconResource(name, side);
        if (!icon) return nullptr;
        return std::unique_ptr<Picture>(new Picture(nullptr, std::move(icon), {side, side}));
    }

    const auto bytes = ResourceBytes(name);
    if (bytes.empty()) return nullptr;
    IWICImagingFactory* factory = codecs.Factory();
    if (!factory) return nullptr;
    ComPtr<IWICBitmapSource> source = Decode(*factory, bytes);
    if (source && !size) {
        UINT width = 0;
        UINT height = 0;
        if (SUCCEEDED(source->GetSize(&width, &height))) {
            size = SIZE{PicturePixels(static_cast<int>(width), dpi),
                        PicturePixels(static_cast<int>(height), dpi)};
        }
    }
    if (source && size) source = Scaled(*factory, source, *size);
    if (!source) return nullptr;
    SIZE decoded{};
    UniqueBitmap bitmap = ToBitmap(*source.Get(), decoded);
    if (!bitmap) return nullptr;
    return std::unique_ptr<Picture>(new Picture(std::move(bitmap), nullptr, decoded));
}

void Picture::Draw(HDC dc, int left, int top) const {
    if (icon_) {
        ::DrawIconEx(dc, left, top, icon_.get(), size_.cx, size_.cy, 0, nullptr, DI_NORMAL);
        return;
    }
    const HDC memory = ::CreateCompatibleDC(dc);
    const HGDIOBJ previous = ::SelectObject(memory, bitmap_.get());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ::GdiAlphaBlend(dc, left, top, size_.cx, size_.cy, memory, 0, 0, size_.cx, size_.cy, blend);
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
}

UniqueIcon LoadIconResource(std::string_view name, int size) {
    const int id = IconId(name);
    if (id == 0) return nullptr;
    return UniqueIcon(
        static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                        IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}
