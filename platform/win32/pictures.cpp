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

bool EndsWith(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

bool IsIconName(std::string_view name) { return EndsWith(name, ".ico"); }

// The picture's format by its name, so that one decoder is asked rather than every one the
// system has made to probe the bytes; null for a name of no known format.
const GUID* ContainerFormat(std::string_view name) {
    if (EndsWith(name, ".png")) return &GUID_ContainerFormatPng;
    if (EndsWith(name, ".gif")) return &GUID_ContainerFormatGif;
    if (EndsWith(name, ".jpg") || EndsWith(name, ".jpeg")) return &GUID_ContainerFormatJpeg;
    if (EndsWith(name, ".bmp")) return &GUID_ContainerFormatBmp;
    return nullptr;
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

ComPtr<IWICBitmapDecoder> DecoderFor(IWICImagingFactory& factory, const GUID* format,
                                     IWICStream& stream) {
    ComPtr<IWICBitmapDecoder> decoder;
    if (format) {
        if (FAILED(factory.CreateDecoder(*format, nullptr, &decoder)) ||
            FAILED(decoder->Initialize(&stream, WICDecodeMetadataCacheOnDemand))) {
            return nullptr;
        }
        return decoder;
    }
    if (FAILED(factory.CreateDecoderFromStream(&stream, nullptr, WICDecodeMetadataCacheOnDemand,
                                               &decoder))) {
        return nullptr;
    }
    return decoder;
}

ComPtr<IWICBitmapSource> Decode(IWICImagingFactory& factory, const GUID* format,
                                std::basic_string_view<BYTE> bytes) {
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    // The stream only reads the resource's bytes.
    if (FAILED(factory.CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()),
                                            static_cast<DWORD>(bytes.size()))) ||
        !(decoder = DecoderFor(factory, format, *stream.Get())) ||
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

// A 32-bit bitmap, top row first as WIC gives its rows, and where its pixels are.
UniqueBitmap NewBitmap(SIZE size, BYTE*& bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    UniqueBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    bits = static_cast<BYTE*>(pixels);
    return bitmap;
}

struct Decoded {
    UniqueBitmap bitmap;
    SIZE size{};
    bool opaque = true;
};

Decoded ToBitmap(IWICBitmapSource& source) {
    UINT width = 0;
    UINT height = 0;
    if (FAILED(source.GetSize(&width, &height)) || width == 0 || height == 0) return {};
    const SIZE size{static_cast<LONG>(width), static_cast<LONG>(height)};
    BYTE* bits = nullptr;
    UniqueBitmap bitmap = NewBitmap(size, bits);
    if (!bitmap) return {};
    const UINT stride = width * 4;
    if (FAILED(source.CopyPixels(nullptr, stride, stride * height, bits))) return {};
    bool opaque = true;
    for (std::size_t alpha = 3; alpha < std::size_t{stride} * height && opaque; alpha += 4) {
        opaque = bits[alpha] == 0xFF;
    }
    return {std::move(bitmap), size, opaque};
}

// The picture stretched by GDI, which costs a fraction of the codecs' own scaler. An opaque
// picture is smoothed (halftone), which leaves its alpha undefined, so it is made opaque
// again; one with transparent parts is stretched with its alpha.
UniqueBitmap Stretched(const Decoded& picture, SIZE size) {
    BYTE* bits = nullptr;
    UniqueBitmap stretched = NewBitmap(size, bits);
    if (!stretched) return nullptr;
    const HDC target = ::CreateCompatibleDC(nullptr);
    const HDC source = ::CreateCompatibleDC(nullptr);
    const HGDIOBJ previousTarget = ::SelectObject(target, stretched.get());
    const HGDIOBJ previousSource = ::SelectObject(source, picture.bitmap.get());
    bool drawn = false;
    if (picture.opaque) {
        ::SetStretchBltMode(target, HALFTONE);
        ::SetBrushOrgEx(target, 0, 0, nullptr);
        drawn = ::StretchBlt(target, 0, 0, size.cx, size.cy, source, 0, 0, picture.size.cx,
                             picture.size.cy, SRCCOPY) != FALSE;
        ::GdiFlush();
        const std::size_t pixels =
            static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy);
        for (std::size_t i = 0; i < pixels; ++i) bits[i * 4 + 3] = 0xFF;
    } else {
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        drawn = ::GdiAlphaBlend(target, 0, 0, size.cx, size.cy, source, 0, 0, picture.size.cx,
                                picture.size.cy, blend) != FALSE;
    }
    ::SelectObject(source, previousSource);
    ::SelectObject(target, previousTarget);
    ::DeleteDC(source);
    ::DeleteDC(target);
    return drawn ? std::move(stretched) : nullptr;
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
    const ComPtr<IWICBitmapSource> source = Decode(*factory, ContainerFormat(name), bytes);
    if (!source) return nullptr;
    Decoded decoded = ToBitmap(*source.Get());
    if (!decoded.bitmap) return nullptr;
    if (!size)
        size = SIZE{PicturePixels(decoded.size.cx, dpi), PicturePixels(decoded.size.cy, dpi)};
    if (size->cx <= 0 || size->cy <= 0) return nullptr;
    if (size->cx == decoded.size.cx && size->cy == decoded.size.cy) {
        return std::unique_ptr<Picture>(new Picture(std::move(decoded.bitmap), nullptr, *size));
    }
    UniqueBitmap stretched = Stretched(decoded, *size);
    if (!stretched) return nullptr;
    return std::unique_ptr<Picture>(new Picture(std::move(stretched), nullptr, *size));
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
