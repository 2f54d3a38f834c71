#pragma once
// The windows' pictures, built into the program under their file names and decoded by the
// system's own codecs (WIC): GIF, JPEG and PNG as bitmaps with their transparency kept,
// ".ico" names as icons.

#include "win32api.h"

#include <memory>
#include <optional>
#include <string_view>

#include "handles.h"

struct IWICImagingFactory;

// The system's codecs for the time a window decodes its pictures: loaded at the first picture
// and let go with this object, so the program does not hold their 2 MiB while it only plays.
class PictureCodecs {
public:
    PictureCodecs() = default;
    ~PictureCodecs();
    PictureCodecs(const PictureCodecs&) = delete;
    PictureCodecs& operator=(const PictureCodecs&) = delete;

    // Null when the system has no codecs to give.
    IWICImagingFactory* Factory();

private:
    bool loaded_ = false;
    bool comStarted_ = false;
    HMODULE module_ = nullptr;
    IWICImagingFactory* factory_ = nullptr;
};

class Picture {
public:
    // Null when the program holds no picture of that name or it cannot be decoded. With a
    // size, a bitmap comes out scaled to it and an icon is drawn at that size; without one,
    // at its own size at 96 DPI scaled to dpi, so that it keeps its size on the screen.
    static std::unique_ptr<Picture> Load(std::string_view name, PictureCodecs& codecs, int dpi,
                                         std::optional<SIZE> size = std::nullopt);

    SIZE Size() const { return size_; }
    void Draw(HDC dc, int left, int top) const;

private:
    Picture(UniqueBitmap bitmap, UniqueIcon icon, SIZE size);

    UniqueBitmap bitmap_;  // 32 bits a pixel, alpha premultiplied
    UniqueIcon icon_;
    SIZE size_;
};

// The window icon of that name at a square size in pixels, or null.
UniqueIcon LoadIconResource(std::string_view name, int size);
