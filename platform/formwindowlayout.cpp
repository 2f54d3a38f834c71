// Where a window's controls stand and what they are drawn in: their colours, fonts, places,
// and how far a stand-in's caption is condensed; measured by the backend, decided here.

#include <algorithm>

#include "fontstandins.h"
#include "formgeometry.h"
#include "formwindow.h"

namespace {

// The DPI the designs' places were drawn at.
constexpr int kDesignDpi = 96;
// How many pixels smaller a caption may be drawn than its font, at the most.
constexpr int kMostSizeSteps = 8;

// Whether the control shows a caption whose face a stand-in may have to condense.
bool ShowsCaptionLine(const ControlDesign& design) {
    switch (design.kind) {
        case ControlKind::label:
            return !design.fitText;  // a fitted label grows instead
        case ControlKind::commandButton:
        case ControlKind::checkBox:
        case ControlKind::optionButton:
            return true;
        default:
            return false;
    }
}

// The letters of every line of a wrapped text within the height, the last line's descenders
// allowed to touch its edge, as the designs' two-line captions have them.
int LineBudget(const TextExtent& line, int height) {
    if (line.lineHeight <= 0 || height < line.ascent) return 1;
    return 1 + (height - line.ascent) / line.lineHeight;
}

}  // namespace

void FormWindow::Layout() {
    const Dpi dpi = backend_->ScreenDpi();
    const WindowDesign& design = model_.Design();
    backend_->SetClientSize(TwipsToPixels(design.clientWidth, dpi.x),
                            TwipsToPixels(design.clientHeight, dpi.y));
    // Every font is set again: the toolkit makes fonts for the DPI it lays out at.
    std::fill(fitted_.begin(), fitted_.end(), std::nullopt);
    for (std::size_t i = 0; i < model_.Count(); ++i) PlaceControl(i);
}

ControlColours FormWindow::ColoursOf(std::optional<std::size_t> control) const {
    const WindowDesign& window = model_.Design();
    if (!control) {
        return {window.back.value_or(Colour::System(SystemColour::btnFace)),
                window.text.value_or(Colour::System(SystemColour::btnText))};
    }
    const ControlDesign& design = *model_.At(*control).design;
    const ControlColours designed = DesignedColoursOf(*control);
    // As the user's scheme can read them.
    const DrawnColours drawn = ReadableColours(design.kind, designed.back, designed.text,
                                               design.border, backend_->Scheme());
    return {designed.back, drawn.text.value_or(designed.text), drawn.innerShadow, drawn.innerLight};
}

ControlColours FormWindow::DesignedColoursOf(std::size_t control) const {
    const ControlState& state = model_.At(control);
    const ControlDesign& design = *state.design;
    const Colour text = design.text.value_or(KindText(design.kind));
    // A line is a strip of its colour.
    if (design.kind == ControlKind::line) return {text, text};
    if (state.back) return {*state.back, text};
    // An image has no ground of its own: what stands behind it shows through.
    if (design.kind == ControlKind::image) {
        return {ColoursOf(model_.ContainerOf(control)).back, text};
    }
    return {KindBack(design.kind), text};
}

FontDesign FormWindow::FontOf(std::size_t control) const {
    return EffectiveFont(model_.At(control).design->font, model_.Design().font);
}

// A label wraps where its design asks; a check box's caption always may take more lines, as
// its design's two-line captions do; any other caption stands on one line.
bool FormWindow::Wraps(std::size_t control) const {
    const ControlDesign& design = *model_.At(control).design;
    if (design.kind == ControlKind::label) return design.wordWrap;
    return design.kind == ControlKind::checkBox;
}

Box FormWindow::PlaceOf(std::size_t control) const {
    const Dpi dpi = backend_->ScreenDpi();
    const ControlState& state = model_.At(control);
    const ControlDesign& design = *state.design;
    const Box designed = PixelBox(DesignedBox(design), dpi);
    if (design.kind == ControlKind::line) {
        // Its width is in pixels at 96 DPI, and grows with the screen as every size in twips
        // does.
        constexpr int kTwipsPerPixelAt96 = kTwipsPerInch / 96;
        const int across = std::max(design.lineWidth, 1) * kTwipsPerPixelAt96;
        const Box wide = PixelBox({design.left, design.top, across, across}, dpi);
        return LineStrip(designed.left, designed.top, designed.left + designed.width,
                         designed.top + designed.height,
                         design.height == 0 ? wide.height : wide.width);
    }
    if (design.kind == ControlKind::image && !design.stretch) {
        // An image that is not stretched takes its picture's natural size.
        if (const std::optional<Box> picture = backend_->PictureSize(control)) {
            return {designed.left, designed.top, picture->width, picture->height};
        }
        return designed;
    }
    if (!design.fitText) return designed;
    // Measured afresh in its own font; the places were drawn with fonts the system may lack.
    const Box area = backend_->TextArea(control, designed);
    const bool wraps = Wraps(control);
    const TextExtent text =
        backend_->MeasureText(FontOf(control), 100, state.caption, wraps ? area.width : 0);
    return FitToText(designed, design.alignment, text.width + designed.width - area.width,
                     text.lines * text.lineHeight + designed.height - area.height);
}

// A caption in a face drawn by a stand-in is condensed just as far as its place needs, and no
// further: one that fits keeps the face's own width. Its height is fitted on its own terms: a
// line needs room for its letters above the base line, and its descenders may touch the edge,
// as the designs' captions have them; a line too tall even for that is drawn a step smaller.
// The places were drawn at 96 DPI, and a face hinted at the pixel sizes of another DPI comes
// out a little wider or narrower: there a caption is condensed no further than at 96 DPI, and
// is drawn a step smaller instead where it would need to be.
FormWindow::FittedFont FormWindow::FitFor(std::size_t control, const Box& place) const {
    const ControlState& state = model_.At(control);
    FontDesign font = FontOf(control);
    if (!ShowsCaptionLine(*state.design) || state.caption.empty() ||
        backend_->FaceInstalled(font.face)) {
        return {font, 100};
    }
    const Box area = backend_->TextArea(control, place);
    const int dpi = backend_->ScreenDpi().y;
    const int widthAt96 = dpi == kDesignDpi ? 0 : CondensationAt96(control, font, area, dpi);
    for (int step = 0;; ++step) {
        // The caption on one line at the font's own width: what every test below starts from.
        const TextExtent line = backend_->MeasureText(font, 100, state.caption, 0);
        const int stretch = FittingStretch(control, font, line, area);
        const int ascent = stretch == 100
                               ? line.ascent
                               : backend_->MeasureText(font, stretch, state.caption, 0).ascent;
        const bool tallEnough = Wraps(control) || ascent <= area.height;
        const bool wideEnough = Condensation(control, font, line, stretch) >= widthAt96;
        if ((tallEnough && wideEnough) || step == kMostSizeSteps) return {font, stretch};
        font.points -= 72.0 / dpi;  // a pixel smaller
    }
}

// The widest stretch, in steps, at which the caption fits the area in that font, on as many
// lines as the area's height holds where it wraps, or on one; line is the caption measured on
// one line at the font's own width.
int FormWindow::FittingStretch(std::size_t control, const FontDesign& font, const TextExtent& line,
                               const Box& area) const {
    const std::string& caption = model_.At(control).caption;
    const bool wraps = Wraps(control);
    const int lines = wraps ? LineBudget(line, area.height) : 1;
    const auto fitsAt = [&](int stretch) {
        if (!wraps) return backend_->MeasureText(font, stretch, caption, 0).width <= area.width;
        const TextExtent wrapped = backend_->MeasureText(font, stretch, caption, area.width);
        return wrapped.width <= area.width && wrapped.lines <= lines;
    };
    if (wraps ? fitsAt(100) : line.width <= area.width) return 100;
    return CondensedStretch(line.width, lines * area.width, fitsAt);
}

// How much of the font's own width (line's), in thousandths, the caption keeps at that stretch,
// on one line as the toolkit draws it: a toolkit condenses in steps of its own.
int FormWindow::Condensation(std::size_t control, const FontDesign& font, const TextExtent& line,
                             int stretch) const {
    if (stretch >= 100 || line.width <= 0) return 1000;
    const std::string& caption = model_.At(control).caption;
    return backend_->MeasureText(font, stretch, caption, 0).width * 1000 / line.width;
}

// The caption as 96 DPI fits it: in the pixel size that its font has there, and in its room
// there, scaled back from this DPI's and rounded up, so that a doubt counts for the wider.
int FormWindow::CondensationAt96(std::size_t control, FontDesign font, const Box& area,
                                 int dpi) const {
    font.points = font.points * kDesignDpi / dpi;
    const auto at96 = [dpi](int pixels) { return (pixels * kDesignDpi + dpi - 1) / dpi; };
    const Box room{0, 0, at96(area.width), at96(area.height)};
    const TextExtent line = backend_->MeasureText(font, 100, model_.At(control).caption, 0);
    return Condensation(control, font, line, FittingStretch(control, font, line, room));
}

void FormWindow::PlaceControl(std::size_t control) {
    const Box place = PlaceOf(control);
    FitFont(control, place);
    backend_->SetPlace(control, place);
}

void FormWindow::FitFont(std::size_t control, const Box& place) {
    FittedFont fitted = FitFor(control, place);
    if (fitted_[control] && *fitted_[control] == fitted) return;
    backend_->SetFont(control, fitted.font, fitted.stretch);
    fitted_[control] = std::move(fitted);
}
