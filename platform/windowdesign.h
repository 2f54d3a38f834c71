#pragma once
// A window as data: its controls and menus with their places in twips, captions, colours,
// fonts and state at start, as a form designer's file holds them apart from the code. Each
// toolkit turns a description into real controls; the window's code only names them.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "colour.h"

enum class ControlKind {
    label,          // reports Click
    checkBox,       // value 0 or 1
    optionButton,   // one group per window; value 0 or 1
    commandButton,  // reports Click
    textBox,        // one line; its caption is the typed text
    listBox,
    frame,       // holds other controls
    pictureBox,  // shows its picture unscaled, clipped; holds other controls
    image,       // shows its picture at its natural size, or stretched
    line,
};

// The colours a kind has where its design gives none, as the designs' toolkit had them.
inline Colour KindBack(ControlKind kind) {
    if (kind == ControlKind::textBox || kind == ControlKind::listBox) {
        return Colour::System(SystemColour::window);
    }
    return Colour::System(SystemColour::btnFace);
}

inline Colour KindText(ControlKind kind) {
    if (kind == ControlKind::textBox || kind == ControlKind::listBox || kind == ControlKind::line) {
        return Colour::System(SystemColour::windowText);
    }
    return Colour::System(SystemColour::btnText);
}

enum class TextAlignment { left, right, centre };

// An empty face is the window's font.
struct FontDesign {
    std::string face;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontDesign&) const = default;
};

struct ControlDesign {
    std::string name;
    int index = -1;  // its place in a control array, or -1
    ControlKind kind = ControlKind::label;
    std::string container;  // the frame or picture box it stands in; empty for the window

    // Twips inside the container. A line runs from (left, top) to (left + width, top + height).
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int lineWidth = 1;  // pixels; a line is drawn in its text colour

    std::string caption;
    std::optional<Colour> back;  // unset: the kind's own colours
    std::optional<Colour> text;
    FontDesign font;
    TextAlignment alignment = TextAlignment::left;
    bool border = false;    // fixed single, sunken
    bool wordWrap = false;  // more lines inside its height
    bool fitText = false;   // grows away from its aligned edge rather than cut its text
    std::string picture;    // a resource name, e.g. "title.gif"
    bool stretch = false;   // an image stretched to the control

    bool visible = true;
    bool enabled = true;
    int value = 0;
    int tabIndex = -1;       // place in the focus order; -1 takes no focus by the keyboard
    bool isDefault = false;  // Enter presses it
    bool isCancel = false;   // Escape presses it

    std::string accessibleName;  // empty: readers name it by its caption
    std::string accessibleDescription;
    bool captionIsValue = false;  // readers hear the caption as what it holds, not its name
    bool pressable = false;       // readers may press it: a label whose Click acts
    bool liveRegion = false;      // readers announce each new caption unasked
};

// A control of that kind at that place, with the defaults for everything else.
inline ControlDesign Placed(std::string name, ControlKind kind, int left, int top, int width,
                            int height, std::string caption = {}) {
    ControlDesign control;
    control.name = std::move(name);
    control.kind = kind;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    control.caption = std::move(caption);
    return control;
}

struct MenuDesign {
    std::string name;
    std::string caption;
    std::string parent;   // the menu it stands in; empty for the menu bar
    int functionKey = 0;  // 1 to 12: the bare function key, no modifier; 0: none
    bool separator = false;
    bool visible = true;
};

enum class WindowFrame {
    fixedSingle,  // title bar with system menu; not resizable
    fixedDialog,  // a dialog's frame; not resizable
    noTitle,      // a raised dialog frame and nothing else
};

enum class WindowPlacement { centreScreen, fixedOnScreen, systemDefault };

struct WindowDesign {
    std::string name;
    std::string caption;
    int clientWidth = 0;  // twips
    int clientHeight = 0;
    WindowFrame frame = WindowFrame::fixedSingle;
    bool minButton = false;
    bool maxButton = false;
    bool taskBar = true;
    WindowPlacement placement = WindowPlacement::systemDefault;
    int left = 0;  // twips from the screen's corner, for fixedOnScreen
    int top = 0;
    std::string icon;  // a resource name
    FontDesign font;   // the default font of its controls; an empty face is the system's
    std::optional<Colour> back;
    std::optional<Colour> text;
    bool keyPreview = false;     // every typed key reaches KeyPress before the controls
    std::string accessibleName;  // its client area's; also the window's when it has no title
    std::string menuBarAccessibleName;
    std::vector<ControlDesign> controls;
    std::vector<MenuDesign> menus;
};
