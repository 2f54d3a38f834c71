#pragma once
// What a toolkit does for one FormWindow, and nothing more: make the window's controls and
// menus, show one property at a time, measure a text in a font, move the focus, show, hold and
// close the window, run its modal loop. It decides no rule of the window: FormWindow tells it
// what to show, and it hands every input of the user up to FormWindow (see the input side of
// formwindow.h), which decides whether that counts. Controls and menus go by their place in
// the form model, which the backend may read but never changes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colour.h"
#include "formgeometry.h"
#include "listitems.h"
#include "readablecolours.h"
#include "windowdesign.h"

// What a text needs in a font: its widest line and how many lines, with the font's line
// height and the height of its letters above the base line, in pixels.
struct TextExtent {
    int width = 0;
    int lines = 0;
    int lineHeight = 0;
    int ascent = 0;
};

// The colours a control is drawn in; a system colour stays one, for the toolkit to read from
// the user's scheme as it draws.
struct ControlColours {
    Colour back;
    Colour text;
    // The inner lines of its sunken edge, on the dark and the light side, where the scheme's
    // own would vanish against its face; unset: the scheme's.
    std::optional<Colour> innerShadow = std::nullopt;
    std::optional<Colour> innerLight = std::nullopt;
    bool operator==(const ControlColours&) const = default;
};

class FormBackend {
public:
    virtual ~FormBackend() = default;

    // The controls come in the design's order, so that a container is made before what stands
    // in it, each as the model holds it at the time; FormWindow then places and shows them.
    virtual void MakeControl(std::size_t control) = 0;
    // Once, after the controls, with the model's menus as they are shown at the time.
    virtual void MakeMenus() = 0;
    // The window is made and laid out: what only its making needed may go.
    virtual void Built() {}

    // The dots per inch the window is laid out at.
    virtual Dpi ScreenDpi() const = 0;
    // The system colours of the user's desktop scheme, which the colours a control is drawn in
    // are read against.
    virtual SchemeColours Scheme() const = 0;
    // Whether the system draws this face itself rather than another one in its place.
    virtual bool FaceInstalled(std::string_view face) const = 0;
    // The text in that font at stretch percent of its width, on one line (wrapWidth 0) or
    // wrapped at word breaks within wrapWidth pixels.
    virtual TextExtent MeasureText(const FontDesign& font, int stretch, std::string_view text,
                                   int wrapWidth) const = 0;
    // The part of the control, were it placed so, that its caption may take: less its border,
    // a check box's mark, a button's face. Pixels, relative to the place.
    virtual Box TextArea(std::size_t control, const Box& place) const = 0;
    // The natural size in pixels of the control's picture, where it has one.
    virtual std::optional<Box> PictureSize(std::size_t control) const = 0;

    virtual void SetTitle(std::string_view title) = 0;
    virtual void SetClientSize(int width, int height) = 0;
    // In pixels inside its container (the client area for a control that stands in none).
    virtual void SetPlace(std::size_t control, const Box& place) = 0;
    virtual void SetFont(std::size_t control, const FontDesign& font, int stretch) = 0;
    virtual void SetColours(std::size_t control, const ControlColours& colours) = 0;
    virtual void SetCaption(std::size_t control, std::string_view caption) = 0;
    virtual void SetShown(std::size_t control, bool on) = 0;
    virtual void SetEnabled(std::size_t control, bool on) = 0;
    virtual void SetChecked(std::size_t control, bool on) = 0;
    // The list's entries, which it reads as it shows them, each row as ListRow gives it.
    virtual void SetListItems(std::size_t control, ListItems items) = 0;
    // What readers hear of the control besides its name changed to this; tell them.
    virtual void SetDescription(std::size_t control, std::string_view text) = 0;
    virtual void SetMenuShown(std::size_t menu, bool on) = 0;

    // None: the window itself, with no control.
    virtual void Focus(std::optional<std::size_t> control) = 0;
    virtual std::optional<std::size_t> Focused() const = 0;

    // Shown in front, holding the keyboard; modal: for RunModal, which follows.
    virtual void Show(bool modal) = 0;
    virtual void BringToFront() = 0;
    // The user's input to the window held back on screen (or let through again), for as long
    // as another window or a notice keeps the user out of it.
    virtual void Hold(bool held) = 0;
    // Runs the toolkit's events until Close, or until the end of the program leaves every
    // loop. The window may be gone when it returns.
    virtual void RunModal() = 0;
    // Gone from the screen, with no event to the window's code.
    virtual void Close() = 0;
};

// A list's row as every toolkit shows it: far more characters than a row can show, cut at a
// character, so a name of megabytes is not laid out at each paint.
inline constexpr std::size_t kListRowCharacters = 1024;
std::string_view ListRowText(std::string_view item);
// Entry row of the list, read no further than its row shows.
std::string ListRow(const ListItems& items, std::size_t row);
