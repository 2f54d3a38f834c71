#pragma once
// What the contract of the window services needs of each toolkit under test: its services,
// and a hand and an eye on its real controls. Each test binary links one implementation.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formgeometry.h"
#include "formservices.h"
#include "formwindow.h"
#include "testservices.h"

enum class DialogKey { enter, escape };

// A key as the keyboard gives it, pressed where the focus is.
enum class Key { tab, shiftTab, up, down, backspace, ctrlA, altT };

// A control's font as the toolkit draws it: the face it really draws in (a stand-in where the
// system lacks the face asked for), and its width in percent.
struct FontShown {
    std::string face;
    double points = 0;
    bool bold = false;
    bool italic = false;
    int stretch = 100;
};

// A control as a screen reader hears it: its name, the caption it holds as its value (none
// where the caption is its name), its description, and whether a reader may press it.
struct ReaderShows {
    std::string name;
    std::optional<std::string> value;
    std::string description;
    bool pressable = false;
    bool operator==(const ReaderShows&) const = default;
};

class Toolkit {
public:
    virtual ~Toolkit() = default;

    virtual FormServices& Services() = 0;

    // Shown, in front and holding the keyboard, as a window the player has just opened.
    virtual void ShowActive(Window& window) = 0;

    // The user's hand, each on the real controls through the toolkit's own input and each done,
    // as far as it goes, when it returns: a click lands where the toolkit sends a click at the
    // middle of the control, whatever it then makes of it.
    virtual void Click(Window& window, ControlRef control) = 0;
    virtual void Focus(Window& window, ControlRef control) = 0;
    virtual void Press(Window& window, DialogKey key) = 0;
    // A key that types this character, pressed where the focus is.
    virtual void TypeCharacter(Window& window, char character) = 0;
    virtual void PressKey(Window& window, Key key) = 0;
    virtual void Type(Window& window, ControlRef control, std::string_view text) = 0;
    // The menu item, as its function key or the menu delivers it; item is its place in the
    // design's menus.
    virtual void ChooseMenu(Window& window, std::string_view menu, std::size_t item) = 0;
    virtual void CloseByUser(Window& window) = 0;
    // One timeout of a timer that the services made, delivered as the toolkit delivers it.
    virtual void DeliverTick(TestTimer& timer) = 0;
    // A screen reader's press of the control, and whatever the toolkit then delivers.
    virtual void ReaderPress(Window& window, ControlRef control) = 0;

    // What the real controls show.
    virtual Box Place(Window& window, ControlRef control) = 0;  // pixels in its container
    virtual Box Pixels(const Box& twips) = 0;
    virtual std::string CaptionShows(Window& window, ControlRef control) = 0;
    virtual bool ShowsChecked(Window& window, ControlRef control) = 0;
    virtual bool ShownOnScreen(Window& window, ControlRef control) = 0;
    virtual bool EnabledOnScreen(Window& window, ControlRef control) = 0;
    // The control that holds the keyboard's focus in the window as its toolkit tells it, as
    // ControlName writes it; empty for none.
    std::string FocusShows(Window& window) {
        const auto& form = static_cast<FormWindow&>(window);
        const std::optional<std::size_t> focused = form.Backend().Focused();
        if (!focused) return {};
        const ControlDesign& design = *form.Model().At(*focused).design;
        return ControlName(design.name, design.index);
    }
    // Whether the toolkit holds the user's input back from the window (a modal one or a box
    // above it).
    virtual bool BlockedOnScreen(Window& window) = 0;
    virtual std::vector<std::string> ListShows(Window& window, ControlRef control) = 0;
    // Where the window stands on the screen, in pixels: its frame, its client area, and the
    // screen with the work area that the task bars leave.
    virtual Box FrameShows(Window& window) = 0;
    virtual Box ClientShows(Window& window) = 0;
    virtual Box ScreenShows() = 0;
    virtual Box WorkAreaShows() = 0;
    // A system colour as the toolkit shows it in the user's scheme.
    virtual Rgb SystemColourShows(SystemColour colour) = 0;

    // After the end of the program: what the toolkit leaves for a loop outside is taken away.
    virtual void AfterEnding() {}

    // Runs act once from inside the next modal loop that opens (a window shown modally, a
    // notice, the name prompt), as what the user does while it is open. A notice or prompt
    // still open after it is then answered as Escape answers it.
    virtual void WhileModal(std::function<void()> act) = 0;
    // In front and holding the keyboard.
    virtual bool IsActive(Window& window) = 0;
    // The bare function key, 1 to 12, pressed where the focus is.
    virtual void PressFunctionKey(Window& window, int key) = 0;
    // What a screen reader gets of the control.
    virtual ReaderShows Reader(Window& window, ControlRef control) = 0;

    virtual Rgb ForeColourShows(Window& window, ControlRef control) = 0;
    virtual Rgb BackColourShows(Window& window, ControlRef control) = 0;
    virtual FontShown FontShows(Window& window, ControlRef control) = 0;
    // Whether the system holds a face of that name.
    virtual bool FaceInstalled(std::string_view face) = 0;
};

std::unique_ptr<Toolkit> MakeToolkit();
