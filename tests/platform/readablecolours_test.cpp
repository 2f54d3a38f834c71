// Under the player's scheme every text stays readable: a fixed colour that would meet a system
// colour below 4.5:1 gives way to the scheme's matching colour, a sunken border that would
// vanish gets a line that shows, and under the default light schemes nothing changes at all.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "program.h"
#include "readablecolours.h"

namespace {

constexpr Colour kBtnText = Colour::System(SystemColour::btnText);
constexpr Colour kBtnFace = Colour::System(SystemColour::btnFace);
constexpr Colour kBlue = Colour::Of(0, 0, 255);
constexpr Colour kRed = Colour::Of(255, 0, 0);

// Qt's own light palette (Fusion), which an X11 or Wayland desktop without a theme gives.
SchemeColours QtLight() {
    SchemeColours scheme = StandardScheme();
    scheme.menu = scheme.btnFace = {239, 239, 239};
    scheme.edgeShadow = {159, 159, 159};
    scheme.edgeDarkShadow = {118, 118, 118};
    scheme.edgeLight = {202, 202, 202};
    return scheme;
}

// Qt's dark palette under GTK's Adwaita:dark (qt6-gtk-platformtheme).
SchemeColours AdwaitaDark() {
    const Rgb face{50, 50, 50};
    const Rgb text{240, 240, 240};
    return {face, {36, 36, 36}, text,         text,         face,
            text, {33, 33, 33}, {25, 25, 25}, {75, 75, 75}, {42, 42, 42}};
}

// Windows' High Contrast Black: white on black, black on the cyan selection, white edges.
SchemeColours WindowsHighContrastBlack() {
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    return {black, black, white, black, black, white, {128, 128, 128}, black, white, black};
}

// Qt's palette from a KDE scheme of white on black: Qt takes every edge line but the dark
// shadow from the black button face.
SchemeColours KdeHighContrast() {
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    return {black, black, white, black, black, white, black, {118, 118, 118}, black, black};
}

const ControlDesign& Design(const std::string& window, const std::string& control, int index = -1) {
    static const std::vector<WindowDesign> designs = ProgramDesigns();
    for (const WindowDesign& design : designs) {
        if (design.name != window) continue;
        for (const ControlDesign& candidate : design.controls) {
            if (candidate.name == control && candidate.index == index) return candidate;
        }
    }
    throw std::runtime_error("no control " + control + " in " + window);
}

struct Case {
    std::string name;
    const ControlDesign* control;
    std::optional<Colour> back;  // the control's back as the game set it, or its design's
    SchemeColours scheme;
    std::optional<Colour> text;  // the text colour to draw; unset: as designed
    std::optional<Colour> innerShadow = std::nullopt;
    std::optional<Colour> innerLight = std::nullopt;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SchemeCase : public testing::TestWithParam<Case> {};

TEST_P(SchemeCase, DrawsTheTextAndBorderReadably) {
    const Case& c = GetParam();
    const DrawnColours drawn =
        ReadableColours(c.control->kind, c.back, c.control->text, c.control->border, c.scheme);
    EXPECT_EQ(drawn.back, c.back) << "a back colour never changes";
    EXPECT_EQ(drawn.text, c.text ? c.text : c.control->text);
    EXPECT_EQ(drawn.innerShadow, c.innerShadow);
    EXPECT_EQ(drawn.innerLight, c.innerLight);
    if (c.text && c.text != c.control->text) {
        const Rgb ground = c.scheme.Of(c.back.value_or(KindBack(c.control->kind)));
        EXPECT_GE(ContrastRatio(ground, c.scheme.Of(*c.text)), 4.5);
    }
}

const ControlDesign& kAboutTitle = Design("frmAbout", "lblTitle");
const ControlDesign& kAboutDescription = Design("frmAbout", "lblDescription");
const ControlDesign& kLabel6 = Design("Form1", "Label6");
const ControlDesign& kCell = Design("Form1", "Label1", 0);
const ControlDesign& kCheck1 = Design("Form1", "Check1");
const ControlDesign& kCoordinate = Design("Form1", "Label3", 0);
const ControlDesign& kList = Design("frmFame", "List1");

INSTANTIATE_TEST_SUITE_P(
    Schemes, SchemeCase,
    testing::Values(
        // The about window's black texts on the dark button face (about 1.6:1).
        Case{"AboutTitleUnderAdwaitaDark", &kAboutTitle, std::nullopt, AdwaitaDark(), kBtnText},
        Case{"AboutDescriptionUnderAdwaitaDark", &kAboutDescription, std::nullopt, AdwaitaDark(),
             kBtnText},
        // Label6's dark red (192, 0, 0) on the button face, 5.6:1 designed, 2.0:1 dark.
        Case{"Label6UnderAdwaitaDark", &kLabel6, kBtnFace, AdwaitaDark(), kBtnText},
        Case{"Label6UnderWindowsHighContrast", &kLabel6, kBtnFace, WindowsHighContrastBlack(),
             kBtnText},
        // The cells' own colours are the scheme's pair; their sunken border would vanish.
        Case{"CellBorderUnderAdwaitaDark", &kCell, kCell.back, AdwaitaDark(), std::nullopt,
             kBtnText},
        Case{"CellBorderUnderWindowsHighContrast", &kCell, kCell.back, WindowsHighContrastBlack(),
             std::nullopt, std::nullopt},
        // Only the dark shadow shows against the black; the light side takes the white.
        Case{"CellBorderUnderKdeHighContrast", &kCell, kCell.back, KdeHighContrast(), std::nullopt,
             std::nullopt, kBtnText},
        // A list wears the sunken edge without a border in its design.
        Case{"ListUnderAdwaitaDark", &kList, std::nullopt, AdwaitaDark(), std::nullopt,
             Colour::System(SystemColour::windowText)},
        Case{"ListUnderKdeHighContrast", &kList, std::nullopt, KdeHighContrast(), std::nullopt,
             std::nullopt, Colour::System(SystemColour::windowText)},
        // A hit's light "X" on the red would read 3.5:1; the red stays, the X turns black.
        Case{"HitCellUnderAdwaitaDark", &kCell, kRed, AdwaitaDark(), Colour::Of(0, 0, 0)},
        // The water's mark reads 2.4:1 by design; the dark scheme's light text reads better.
        Case{"WaterCellUnderAdwaitaDark", &kCell, kBlue, AdwaitaDark(), std::nullopt},
        Case{"WaterCellUnderQtLight", &kCell, kBlue, QtLight(), std::nullopt},
        // High contrast's black selection text on the window's blue: its white button text.
        Case{"CheckBoxUnderWindowsHighContrast", &kCheck1, kBlue, WindowsHighContrastBlack(),
             kBtnText},
        Case{"CheckBoxUnderAdwaitaDark", &kCheck1, kBlue, AdwaitaDark(), std::nullopt},
        // Two fixed colours are the design's own, faint as it is (red on blue, 2.1:1).
        Case{"CoordinatesUnderWindowsHighContrast", &kCoordinate, kBlue, WindowsHighContrastBlack(),
             std::nullopt}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Under the light schemes that players have by default, every control of every window keeps
// the colours its design gives it, and so do the game's marks on the cells.
TEST(ReadableColours, TheDefaultLightSchemesChangeNothing) {
    for (const SchemeColours& scheme : {StandardScheme(), QtLight()}) {
        for (const WindowDesign& window : ProgramDesigns()) {
            for (const ControlDesign& control : window.controls) {
                const DrawnColours drawn = ReadableColours(control.kind, control.back, control.text,
                                                           control.border, scheme);
                EXPECT_EQ(drawn.back, control.back) << window.name << "." << control.name;
                EXPECT_EQ(drawn.text, control.text) << window.name << "." << control.name;
                EXPECT_EQ(drawn.innerShadow, std::nullopt) << window.name << "." << control.name;
                EXPECT_EQ(drawn.innerLight, std::nullopt) << window.name << "." << control.name;
            }
            const DrawnColours client =
                ReadableColours(ControlKind::frame, window.back, window.text, false, scheme);
            EXPECT_EQ(client.text, window.text) << window.name;
        }
        for (const Colour mark : {kRed, kBlue, Colour::System(SystemColour::menu)}) {
            const DrawnColours drawn =
                ReadableColours(kCell.kind, mark, kCell.text, kCell.border, scheme);
            EXPECT_EQ(drawn.text, kCell.text);
            EXPECT_EQ(drawn.innerShadow, std::nullopt);
            EXPECT_EQ(drawn.innerLight, std::nullopt);
        }
    }
}

// A pair that the standard scheme already draws faint keeps its colours under a scheme a shade
// off it, as Qt's light palette is (239 for Windows' 240), and gives way once it is clearly
// fainter.
TEST(ReadableColours, AFaintDesignStaysUnderALightSchemeAShadeOff) {
    const Colour peach = Colour::Of(255, 192, 128);
    for (const Colour text : {kRed, peach}) {
        EXPECT_EQ(ReadableColours(ControlKind::label, kBtnFace, text, false, QtLight()).text, text);
    }
    EXPECT_EQ(ReadableColours(ControlKind::label, kBtnFace, peach, false, AdwaitaDark()).text,
              peach)
        << "it reads better on the dark face than designed";
    SchemeColours greyer = QtLight();
    greyer.btnFace = {200, 200, 200};
    EXPECT_EQ(ReadableColours(ControlKind::label, kBtnFace, kRed, false, greyer).text, kBtnText);
}

// A picture, an image or a line writes no text, so its colours are left as they are.
TEST(ReadableColours, WhatDrawsNoTextKeepsItsColours) {
    for (const ControlKind kind :
         {ControlKind::pictureBox, ControlKind::image, ControlKind::line}) {
        const DrawnColours drawn =
            ReadableColours(kind, kBtnFace, Colour::Of(0, 0, 0), true, AdwaitaDark());
        EXPECT_EQ(drawn.text, Colour::Of(0, 0, 0));
        EXPECT_EQ(drawn.innerShadow, std::nullopt);
    }
}

// A scheme whose own text colours do not read on its face still gets a readable text: black
// or white, whichever reads better there.
TEST(ReadableColours, ASchemeThatCannotBeReadFallsBackToBlackOrWhite) {
    const Rgb grey{80, 80, 80};
    const SchemeColours dim{grey, grey, grey, grey, grey, grey, grey, grey, grey, grey};
    EXPECT_EQ(ReadableColours(ControlKind::label, kBtnFace, Colour::Of(0, 0, 0), false, dim).text,
              Colour::Of(255, 255, 255));
    const Rgb light{200, 200, 200};
    const SchemeColours pale{light, light, light, light, light, light, light, light, light, light};
    EXPECT_EQ(ReadableColours(ControlKind::label, kBtnFace, kRed, false, pale).text,
              Colour::Of(0, 0, 0));
}

TEST(ContrastRatio, FollowsTheWcagFigures) {
    EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 255}, {0, 0, 255}), 1.0);
    EXPECT_DOUBLE_EQ(ContrastRatio({255, 255, 255}, {0, 0, 0}), 21.0);
    EXPECT_NEAR(ContrastRatio({192, 0, 0}, {239, 239, 239}), 5.6, 0.05);
    EXPECT_NEAR(ContrastRatio({0, 0, 0}, {0, 0, 255}), 2.44, 0.01);
}

}  // namespace
