#pragma once
// One window of the program over Win32: the toolkit's side of a FormWindow. The top-level
// window and a real control for each of the model's, made hidden, shown as FormWindow tells;
// one window procedure hands every input of the user up to FormWindow. What stays here is
// Win32's alone: window classes and styles, the controls' colour messages and the surfaces this
// layer paints (the window, frames, picture boxes, images, lines), fonts and text measured
// with GDI, the keys taken from the queue before they are dispatched (Win32 has no dialog
// manager here, so Tab, Enter, Escape and the arrows go to FormWindow), the accelerators of the
// function keys, a menu bar built anew when an item is shown or hidden, enabling and disabling
// for what holds the user out, the focus given back when the window is activated again, the
// window's own DPI, which it is laid out at afresh whenever the system tells it of another, and
// what screen readers get through the accessibility objects.

#include "win32api.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formbackend.h"
#include "formwindow.h"
#include "handles.h"
#include "ownerdatalist.h"
#include "pictures.h"
#include "windowaccessibility.h"

class Win32Services;

class Win32Window final : public FormBackend {
public:
    Win32Window(Win32Services& services, FormWindow& form, Win32Window* owner);
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // The backend of a window the Win32 services made.
    static Win32Window& Of(Window& window);

    void MakeControl(std::size_t control) override;
    void MakeMenus() override;
    void Built() override;
    Dpi ScreenDpi() const override;
    SchemeColours Scheme() const override;
    bool FaceInstalled(std::string_view face) const override;
    TextExtent MeasureText(const FontDesign& font, int stretch, std::string_view text,
                           int wrapWidth) const override;
    Box TextArea(std::size_t control, const Box& place) const override;
    std::optional<Box> PictureSize(std::size_t control) const override;
    void SetTitle(std::string_view title) override;
    void SetClientSize(int width, int height) override;
    void SetPlace(std::size_t control, const Box& place) override;
    void SetFont(std::size_t control, const FontDesign& font, int stretch) override;
    void SetColours(std::size_t control, const ControlColours& colours) override;
    void SetCaption(std::size_t control, std::string_view caption) override;
    void SetShown(std::size_t control, bool on) override;
    void SetEnabled(std::size_t control, bool on) override;
    void SetChecked(std::size_t control, bool on) override;
    void SetListItems(std::size_t control, ListItems items) override;
    void SetDescription(std::size_t control, std::string_view text) override;
    void SetMenuShown(std::size_t menu, bool on) override;
    void Focus(std::optional<std::size_t> control) override;
    std::optional<std::size_t> Focused() const override;
    void Show(bool modal) override;
    void BringToFront() override;
    void Hold(bool held) override;
    void RunModal() override;
    void Close() override;

    FormWindow& Form() const { return form_; }
    // Null once the window is gone; a line has none.
    HWND Handle() const { return hwnd_; }
    HWND ControlHandle(ControlRef control) const;
    // The menu bar as it stands, with hidden items left out.
    HMENU MenuBar() const { return menuBar_; }

    // The keys a message carries, before it is dispatched: Tab, Enter, Escape, the arrows on
    // an option, the key preview's characters and the menus' function keys. True when the
    // message was used up; the window may then be gone.
    bool PreTranslate(MSG& message);
    // Gone at once, without Unload.
    void Destroy();

private:
    // What the toolkit adds to a control of the model.
    struct Control {
        HWND hwnd = nullptr;
        HWND surface = nullptr;  // the window or container it stands in
        HFONT font = nullptr;
        std::unique_ptr<Picture> picture;
        std::unique_ptr<OwnerDataList> list;
    };

    // Posted to lay the window out at a DPI that it was told of while it could not be.
    static constexpr UINT kLayOutAgain = WM_APP + 0x44;

    static LRESULT CALLBACK WindowProcedure(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK PanelProcedure(HWND, UINT, WPARAM, LPARAM);
    static Win32Window* Of(HWND handle);

    void CreateFrame(Win32Window* owner);
    void LoadIcons();
    void LoadPicture(std::size_t control, std::optional<SIZE> size);
    // Its picture at the picture's own size, unless the picture is stretched to its place.
    void LoadOwnSizePicture(std::size_t control);
    // At another DPI: the fonts, pictures, icons and places it needs there, in the place the
    // system suggests (none: where it stands).
    void ChangeDpi(int dpi, const RECT* suggested);
    // The frame's size around the client area that the window has at that DPI.
    SIZE FrameSizeAt(int dpi) const;
    void PlaceOnScreen();
    void RebuildMenuBar();

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnColour(HDC dc, std::size_t control);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnControlNotice(std::size_t control, WORD code);
    void OnActivate(bool active);
    void PaintSurface(HWND surface, HDC dc);
    void EraseSurface(HWND surface, HDC dc);
    bool PreviewKeyDown(const MSG& message);

    std::optional<std::size_t> FindByHandle(HWND handle) const;
    Colour SurfaceBack(HWND surface) const;

    Win32Services& services_;
    FormWindow& form_;
    const FormModel& model_;
    HWND hwnd_ = nullptr;
    int dpi_ = 96;
    // A DPI that the system told of while the window was being sized, laid out once that is done.
    int pendingDpi_ = 0;
    bool sizing_ = false;
    // Until the first layout is done the controls are placed without being drawn.
    bool built_ = false;
    std::vector<Control> controls_;
    std::map<HWND, std::size_t> byHandle_;
    SIZE client_{};            // as FormWindow sized it
    HMENU menuBar_ = nullptr;  // the window's own: it destroys it with itself
    UniqueAccelerators accelerators_;
    UniqueIcon bigIcon_;
    UniqueIcon smallIcon_;
    // The control the focus was on when the window was last left, or was put on while the
    // window was not active.
    std::optional<std::size_t> lastFocus_;
    // The system's codecs, while the window's pictures are decoded.
    std::unique_ptr<PictureCodecs> codecs_;
    WindowAccessibility accessibility_;
};
