#pragma once
// One window of the program, the same on every toolkit: it owns the form model, raises the
// window's events, decides every rule (what reaches the window, where the focus goes, Tab and
// the arrow keys, which key the preview hears, the option group, what is greyed and hidden
// with a frame, where a control stands and how far its text is condensed, the colours it is
// drawn in, one Load, gone once closed) and drives its toolkit's backend to show it.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formbackend.h"
#include "formmodel.h"
#include "windowservices.h"

class FormServices;

class FormWindow : public Window {
public:
    // owner: the window it belongs to, or null. Throws a FormFault for a design with a fault.
    FormWindow(FormServices& services, const WindowDesign& design, WindowEvents& events,
               FormWindow* owner);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    void Show() override;
    void ShowModal() override;
    void Close() override;
    bool IsOpen() const override { return shown_ && !closed_; }
    void SetTitle(std::string_view title) override;
    std::string Title() const override { return model_.Title(); }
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

    const FormModel& Model() const { return model_; }
    FormBackend& Backend() { return *backend_; }
    const FormBackend& Backend() const { return *backend_; }
    FormWindow* Owner() const { return owner_; }
    // Held while the window lives; the toolkit's code checks it after handing input up, since
    // the window's code may then have deleted the window.
    std::weak_ptr<void> Alive() const { return alive_; }

    // What the window shows, decided here for every toolkit: the colours of a control (and,
    // with none, of the window's client area), its font, whether it wraps its caption.
    ControlColours ColoursOf(std::optional<std::size_t> control) const;
    FontDesign FontOf(std::size_t control) const;
    bool Wraps(std::size_t control) const;
    // Where every control stands at the backend's DPI, with its text fitted; run again when
    // the DPI changes.
    void Layout();

    // --- The user's input, as the toolkit hands it up. Each counts only when the window takes
    // input and the control can be reached; each may close or delete the window (see Alive).
    // A click on a label or a button.
    void Clicked(std::size_t control);
    // A check box or option that the user turned to on; it holds what the model says after.
    void Checked(std::size_t control, bool on);
    // The text box's text as the user left it.
    void Typed(std::size_t control, std::string_view text);
    // A menu item chosen, by its menu or its function key.
    void MenuChosen(std::size_t menu);
    // The close button (or the system's own close). Whether the window may close; it is then
    // closed or closing.
    bool CloseAsked();
    // The character a key types, as the key preview hears it before any control: true when the
    // key goes no further (it was held back, or its handler closed the window).
    bool KeyTyped(int character);
    // Enter or Escape: true when it pressed a button.
    bool DialogKey(bool enter);
    // Alt with a character: true when it pressed the button, check box or option whose caption
    // marks that character as its key with an ampersand.
    bool AccessKey(int character);
    // Tab (forward) or Shift+Tab.
    void TabKey(bool forward);
    // An arrow key on a focused option: true when it moved to another option (which it turns
    // on); false lets the key go to the control.
    bool ArrowKey(std::size_t option, bool forward);
    // A screen reader's press: whether the control takes one now, and the press itself, which
    // the toolkit delivers once the reader's call has returned.
    bool ReaderMayPress(std::size_t control) const;
    void ReaderPressed(std::size_t control);
    // The window came to the front: where the focus goes, from where it was when it left.
    std::optional<std::size_t> FocusOnReturn(std::optional<std::size_t> last) const;
    bool TakesInput() const;

private:
    void Build();
    void LoadOnce();
    void ShowAs(bool modal);
    bool Raise(const std::function<void(WindowEvents&)>& event);
    void RaiseClick(std::size_t control);
    void ShowOptionValues();
    void ShowState(std::size_t control);
    // Shown or enabled, on screen too, for it and what stands in it.
    void SetState(ControlRef control, bool ControlState::*state, bool on);
    // Before a control or a frame is hidden or disabled: the focus leaves what will be out of
    // reach for the next tab stop, or the window.
    void KeepFocusReachable(std::size_t changed);
    // A font as fitted to a caption: its design's, or a step smaller, and its width in percent.
    struct FittedFont {
        FontDesign font;
        int stretch = 100;
        bool operator==(const FittedFont&) const = default;
    };
    void PlaceControl(std::size_t control);
    void FitFont(std::size_t control, const Box& place);
    FittedFont FitFor(std::size_t control, const Box& place) const;
    int FittingStretch(std::size_t control, const FontDesign& font, const TextExtent& line,
                       const Box& area) const;
    int Condensation(std::size_t control, const FontDesign& font, const TextExtent& line,
                     int stretch) const;
    int CondensationAt96(std::size_t control, FontDesign font, const Box& area, int dpi) const;
    Box PlaceOf(std::size_t control) const;
    // Its colours as its design and the code gave them, before the scheme is read.
    ControlColours DesignedColoursOf(std::size_t control) const;
    void Hold(bool on);

    friend class FormServices;

    FormServices& services_;
    FormModel model_;
    WindowEvents& events_;
    FormWindow* owner_;
    std::unique_ptr<FormBackend> backend_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<std::optional<FittedFont>> fitted_;  // each control's font, as last fitted
    int holds_ = 0;
    bool shown_ = false;
    bool closed_ = false;
};
