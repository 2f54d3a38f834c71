#pragma once
// The faces the window designs name and what stands in for each where the system lacks it:
// a face of the same kind and of similar width, never a script or fantasy face. Both builds
// ask this one table, so Linux and Windows put in the same stand-ins.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "windowdesign.h"

enum class FontKind {
    sans,    // a plain upright sans serif
    casual,  // upright, hand-lettered in the way of a comic, and still plain to read
};

struct FontStandIns {
    std::string_view face;
    FontKind kind;
    std::span<const std::string_view> standIns;  // in order of preference
};

// The dialog font of windows that name none, as the designs' toolkit had it.
FontDesign SystemDialogFont();

// The control's own font where it names a face; else the window's face (or the system's)
// with the control's size and style where it gives a size, else the window's font whole.
FontDesign EffectiveFont(const FontDesign& control, const FontDesign& window);

// The table's row for a face (case-insensitive), or null for a face it does not know.
const FontStandIns* FindFontStandIns(std::string_view face);

// Whether the system holds a family of that name.
using FontInstalled = std::function<bool(std::string_view family)>;

// The face to ask the system for: the face itself where installed, else the first of its
// stand-ins that is; where none is, the face itself, for the system's own match.
std::string ChooseFace(std::string_view face, const FontInstalled& installed);

// Whether the face is drawn by another one: a stand-in, or the system's own match.
bool IsStandIn(std::string_view face, const FontInstalled& installed);

// The width in percent at which text that needs `needed` pixels fits into `available`: 100
// where it fits, never below kNarrowestStretch, so that a stand-in is condensed only as far as
// its place asks.
inline constexpr int kNarrowestStretch = 60;
int StretchToFit(int needed, int available);

// The stretch for a text that does not fit at the face's own width: a first guess from the
// widths, then narrower a step at a time, since measured widths do not shrink exactly in step
// with the stretch; kNarrowestStretch where none fits. fitsAt draws the text at a stretch and
// says whether it then fits.
int CondensedStretch(int needed, int available, const std::function<bool(int stretch)>& fitsAt);
