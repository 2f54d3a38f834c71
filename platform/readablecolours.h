#pragma once
// The colours a control is drawn in under the player's desktop scheme. The designs mix fixed
// colours with system colours that follow the scheme, so a scheme that darkens the system
// colours can put a fixed dark text on a dark ground. Where a pair of a fixed and a system
// colour reads below 4.5:1 (the usual figure for text), and clearly below what the same pair
// reads under the standard scheme the designs were drawn for, the text takes the scheme's own
// matching colour; so under the standard scheme every colour is as designed, and a pair that
// the design itself draws faint (a water mark on the blue) stays about as faint, no fainter.
// A sunken edge (a bordered control's, a list's) whose lines on one side would vanish against
// a face in a system colour gets its inner line on that side in the face's text colour (3:1,
// the figure for lines, or as faint as the standard scheme draws the light side). Both
// toolkits draw through this one rule; it needs no toolkit.

#include <optional>

#include "colour.h"
#include "windowdesign.h"

// The system colours as a scheme has them, with the lines of a sunken edge: outer and inner
// on its dark side (on Windows COLOR_3DSHADOW and COLOR_3DDKSHADOW, on Qt the palette's Dark
// and Shadow) and on its light side (COLOR_3DHILIGHT and COLOR_3DLIGHT, Light and Midlight).
struct SchemeColours {
    Rgb menu;
    Rgb window;
    Rgb windowText;
    Rgb highlightText;
    Rgb btnFace;
    Rgb btnText;
    Rgb edgeShadow;
    Rgb edgeDarkShadow;
    Rgb edgeHighlight;
    Rgb edgeLight;

    Rgb Of(SystemColour colour) const;
    Rgb Of(const Colour& colour) const { return colour.system ? Of(*colour.system) : colour.rgb; }
};

// Windows' standard scheme, which the designs were drawn against.
SchemeColours StandardScheme();

// The contrast of two colours, from 1 (the same) to 21 (black and white), as WCAG measures it.
double ContrastRatio(Rgb first, Rgb second);

struct DrawnColours {
    std::optional<Colour> back;  // unset, as in a design: the kind's own
    std::optional<Colour> text;
    // The inner lines of a sunken edge, on its dark and on its light side, where the scheme's
    // own would vanish; unset: the scheme's.
    std::optional<Colour> innerShadow;
    std::optional<Colour> innerLight;
};

// The colours to draw a control of that kind in, from the back and text colours that its design
// or the program gave it. The back is never changed: it may carry the game's marks.
DrawnColours ReadableColours(ControlKind kind, const std::optional<Colour>& back,
                             const std::optional<Colour>& text, bool border,
                             const SchemeColours& scheme);
