#include "readablecolours.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kReadableText = 4.5;
constexpr double kVisibleLine = 3.0;
// A pair that the standard scheme already draws faint is drawn fainter only below 90 % of its
// standard contrast: a scheme a shade off the standard one (Qt's own light palette has 239
// where Windows has 240) leaves it as designed.
constexpr double kShade = 0.9;

constexpr Colour kBlack = Colour::Of(0, 0, 0);
constexpr Colour kWhite = Colour::Of(255, 255, 255);

bool DrawsText(ControlKind kind) {
    return kind != ControlKind::pictureBox && kind != ControlKind::image &&
           kind != ControlKind::line;
}

double Linear(std::uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

// The text colour that a scheme pairs with a ground in one of its own colours.
std::optional<SystemColour> TextFor(SystemColour ground) {
    switch (ground) {
        case SystemColour::btnFace:
        case SystemColour::menu:
            return SystemColour::btnText;
        case SystemColour::window:
            return SystemColour::windowText;
        default:
            return std::nullopt;
    }
}

// The first colour that reads at least as wanted on the ground: the scheme's own text colour
// for that ground, then any of the scheme's text colours; failing those, black or white,
// whichever reads better.
Colour ReadableOn(const Colour& ground, double wanted, const SchemeColours& scheme) {
    std::vector<SystemColour> candidates;
    if (ground.system) {
        if (const auto own = TextFor(*ground.system)) candidates.push_back(*own);
    }
    candidates.insert(candidates.end(), {SystemColour::btnText, SystemColour::windowText,
                                         SystemColour::highlightText});
    const Rgb drawn = scheme.Of(ground);
    for (const SystemColour candidate : candidates) {
        if (ContrastRatio(scheme.Of(candidate), drawn) >= wanted) return Colour::System(candidate);
    }
    return ContrastRatio(kBlack.rgb, drawn) >= ContrastRatio(kWhite.rgb, drawn) ? kBlack : kWhite;
}

// The lines of one side of a sunken edge, outer and inner.
struct EdgeSide {
    Rgb SchemeColours::*outer;
    Rgb SchemeColours::*inner;
};
constexpr EdgeSide kDarkSide{&SchemeColours::edgeShadow, &SchemeColours::edgeDarkShadow};
constexpr EdgeSide kLightSide{&SchemeColours::edgeHighlight, &SchemeColours::edgeLight};

// The better of a side's two lines against the face.
double EdgeContrast(const Colour& face, const SchemeColours& scheme, EdgeSide side) {
    const Rgb drawn = scheme.Of(face);
    return std::max(ContrastRatio(scheme.*side.outer, drawn),
                    ContrastRatio(scheme.*side.inner, drawn));
}

// Only around a face in a system colour: a face in a fixed colour is one of the game's marks,
// whose edge reads as the design has it.
std::optional<Colour> InnerLine(const Colour& face, const SchemeColours& scheme, EdgeSide side) {
    if (!face.system) return std::nullopt;
    const double wanted =
        std::min(kVisibleLine, kShade * EdgeContrast(face, StandardScheme(), side));
    if (EdgeContrast(face, scheme, side) >= wanted) return std::nullopt;
    return ReadableOn(face, wanted, scheme);
}

}  // namespace

Rgb SchemeColours::Of(SystemColour colour) const {
    switch (colour) {
        case SystemColour::menu:
            return menu;
        case SystemColour::window:
            return window;
        case SystemColour::windowText:
            return windowText;
        case SystemColour::highlightText:
            return highlightText;
        case SystemColour::btnFace:
            return btnFace;
        case SystemColour::btnText:
            return btnText;
    }
    return btnFace;
}

SchemeColours StandardScheme() {
    const Rgb face{240, 240, 240};
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    return {face,  white,           black,           white,           face,
            black, {160, 160, 160}, {105, 105, 105}, {255, 255, 255}, {227, 227, 227}};
}

double ContrastRatio(Rgb first, Rgb second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

DrawnColours ReadableColours(ControlKind kind, const std::optional<Colour>& back,
                             const std::optional<Colour>& text, bool border,
                             const SchemeColours& scheme) {
    DrawnColours drawn{back, text, std::nullopt, std::nullopt};
    if (!DrawsText(kind)) return drawn;
    const Colour ground = back.value_or(KindBack(kind));
    const Colour ink = text.value_or(KindText(kind));
    // A list box always wears the sunken edge.
    if (border || kind == ControlKind::listBox) {
        drawn.innerShadow = InnerLine(ground, scheme, kDarkSide);
        drawn.innerLight = InnerLine(ground, scheme, kLightSide);
    }
    // Two fixed colours read alike under every scheme; two system colours are the scheme's own
    // pair, which it made to be read.
    if (ground.system.has_value() == ink.system.has_value()) return drawn;
    const SchemeColours standard = StandardScheme();
    const double wanted =
        std::min(kReadableText, kShade * ContrastRatio(standard.Of(ground), standard.Of(ink)));
    if (ContrastRatio(scheme.Of(ground), scheme.Of(ink)) < wanted) {
        drawn.text = ReadableOn(ground, wanted, scheme);
    }
    return drawn;
}
