#pragma once
// One window of the window services over Win32: the top-level window and its controls made,
// hidden, from the description; its events handed to the window's code by one window
// procedure; its properties read and written on the real controls.

#include "win32api.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "formmodel.h"
#include "handles.h"
#include "ownerdatalist.h"
#include "pictures.h"
#include "windowaccessibility.h"
#include "windowservices.h"

class Win32Services;

class Win32Window final : public Window {
public:
    Win32Window(Win32Services& services, const WindowDesign& design, WindowEvents& events,
                Win32Window* owner);
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    void Show() override;
    void ShowModal() override;
    void Close() override;
    bool IsOpen() const override { return hwnd_ != nullptr && shown_; }

    void SetTitle(std::string_view title) override;
    std::string Title() const override;
    void SetCaption(ControlRef control, std::string_view caption) override;
    std::string Caption(ControlRef control) const override;
    void SetBackColour(ControlRef control, const Colour& colour) override;
    void SetEnabled(ControlRef control, bool on) override;
    bool IsEnabled(ControlRef control) const override;
    void SetVisible(ControlRef control, bool on) override;
    bool IsVisible(ControlRef control) const override;
    void SetValue(ControlRef control, int value) override;
    int Value(ControlRef control) const override;
    void SetListItems(ControlRef control, ListItems items) override;
    void SetAccessibleDescription(ControlRef control, std::string_view text) override;
    void SetMenuVisible(std::string_view menu, bool on) override;
    bool IsMenuVisible(std::string_view menu) const override;

    // Null once the window is gone; a line has none.
    HWND Handle() const { return hwnd_; }
    HWND ControlHandle(ControlRef control) const;
    // The menu bar as it stands, with hidden items left out.
    HMENU MenuBar() const { return menuBar_; }

    // The keys a message carries, before it is dispatched: the key preview, the menus'
    // function keys, Tab, Enter and Escape. True when the message was used up; the window may
    // then be gone.
    bool PreTranslate(MSG& message);
    // Gone at once, without Unload.
    void Destroy();

private:
    // What the toolkit adds to a control of the model.
    struct Control {
        std::size_t index = 0;
        const ControlDesign* design = nullptr;
        ControlState* state = nullptr;
        HWND hwnd = nullptr;
        HWND surface = nullptr;  // the window or container it stands in
        RECT place{};            // in the surface's client area, as laid out
        HFONT font = nullptr;
        std::unique_ptr<Picture> picture;
        std::unique_ptr<OwnerDataList> list;
    };

    static LRESULT CALLBACK WindowProcedure(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK PanelProcedure(HWND, UINT, WPARAM, LPARAM);
    static Win32Window* Of(HWND handle);

    void CreateFrame(Win32Window* owner);
    void CreateControls();
    void CreateControl(std::size_t index, std::vector<bool>& made, PictureCodecs& codecs);
    void LoadPicture(Control& control, PictureCodecs& codecs);
    void ArrangeOrder(HWND surface);
    void FitToText(Control& control);
    void CondenseToFit(Control& control);
    void FitClientArea();
    void RebuildMenuBar();

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnColour(HDC dc, HWND control);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnControlNotice(Control& control, WORD code);
    void OnClose();
    void OnActivate(bool active);
    void PaintSurface(HWND surface, HDC dc);
    void EraseSurface(HWND surface, HDC dc);

    // Raising an event hands control to the window's code, which may close or even delete
    // this window: each says whether it is still there afterwards.
    bool RaiseLoad();
    bool RaiseClick(const Control& control);
    bool RaiseKeyPress(int key);

    bool LoadOnce();
    void BringToFront();
    void FocusFirst();
    void PressButton(bool defaultButton);
    void TurnOptionOn(Control& option);
    void ShowOptionValues();
    bool PreviewKey(const MSG& message);
    void EnableDisabledWindows();
    void MoveFocusFrom(HWND control);
    void Place();
    COLORREF LineColour(const Control& line) const;

    Control& Find(ControlRef control);
    const Control& Find(ControlRef control) const;
    Control* FindByHandle(HWND handle);
    bool Usable(const Control& control) const { return model_.Usable(control.index); }
    Colour BackOf(const Control& control) const;
    Colour TextOf(const Control& control) const;
    Colour SurfaceBack(HWND surface) const;

    Win32Services& services_;
    FormModel model_;
    const WindowDesign& design_ = model_.Design();
    WindowEvents& events_;
    HWND hwnd_ = nullptr;
    bool shown_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<Control> controls_;
    std::map<HWND, std::size_t> byHandle_;
    HMENU menuBar_ = nullptr;  // the window's own: it destroys it with itself
    UniqueAccelerators accelerators_;
    UniqueIcon bigIcon_;
    UniqueIcon smallIcon_;
    HWND lastFocus_ = nullptr;
    std::vector<HWND> disabledWhileModal_;
    WindowAccessibility accessibility_{design_};
};
