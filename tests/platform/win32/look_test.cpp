// Pins how a description's controls look on the real Win32 controls: captions in UTF-8 with
// their accents both ways, the colours the window answers the controls' colour messages with
// (RGB and the user's system colours, changed at run time too) and what they are painted
// in, and fonts by face name and size, with the system's substitute for a missing face.

#include <gtest/gtest.h>

#include "win32harness.h"

namespace {

using namespace win32test;

constexpr Colour kBlue = Colour::Of(0, 0, 255);

WindowDesign LookWindow() {
    WindowDesign window = Form("Look", 6000, 4000);
    window.back = kBlue;
    window.font = {"MS Sans Serif", 8.25, false, false};

    ControlDesign status =
        Control("lblEstado", ControlKind::label, 120, 120, 4815, 375, "Mi turno");
    status.back = kBlue;
    status.text = Colour::Of(255, 192, 128);
    status.font = {"Comic Sans MS", 9, false, false};
    ControlDesign title = Control("Label4", ControlKind::label, 120, 600, 2775, 615, "Mis barcos");
    title.back = kBlue;
    title.text = Colour::Of(255, 255, 128);
    title.font = {"Technical", 27.75, false, true};
    ControlDesign web =
        Control("Label6", ControlKind::label, 0, 1500, 6000, 255, "Salón de la fama");
    web.back = Colour::System(SystemColour::btnFace);
    web.text = Colour::Of(192, 0, 0);
    web.font = {"Tahoma", 9.75, false, false};
    web.alignment = TextAlignment::centre;
    // The same font centred again, with another caption: each finds where its own letters fall.
    ControlDesign other = web;
    other.name = "Label7";
    other.top = 1245;
    other.caption = "iii WWWWWWWW";
    ControlDesign cell = Control("Label1", ControlKind::label, 120, 2000, 375, 375, "", 0);
    cell.border = true;
    ControlDesign check = Control("Check2", ControlKind::checkBox, 120, 2500, 2175, 375,
                                  "Ver tamaño de los barcos tocados");
    check.back = kBlue;
    check.text = Colour::System(SystemColour::highlightText);
    ControlDesign text = Control("Text1", ControlKind::textBox, 3000, 2500, 1335, 375);
    ControlDesign list = Control("List1", ControlKind::listBox, 3000, 3000, 1935, 900);
    ControlDesign panel = Control("Picture1", ControlKind::pictureBox, 4500, 2000, 1200, 600);
    ControlDesign inside =
        Control("lblVersion", ControlKind::label, 60, 60, 900, 300, "Versión 1.8");
    inside.container = "Picture1";
    inside.back = kBlue;
    inside.text = Colour::System(SystemColour::highlightText);
    window.controls = {status, title, web, other, cell, check, text, list, panel, inside};
    return window;
}

class LookTest : public testing::Test {
protected:
    void SetUp() override {
        window = services.CreateWindow(LookWindow(), events, nullptr);
        window->Show();
        Settle(services);
    }

    HWND Handle(std::string_view name, int index = -1) {
        return Real(window).ControlHandle({name, index});
    }

    struct Answer {
        COLORREF text;
        COLORREF back;
        COLORREF brush;
    };

    // What the control's parent answers when the control asks for its colours.
    Answer ColoursOf(std::string_view name, UINT message, int index = -1) {
        const HWND control = Handle(name, index);
        const HDC dc = ::CreateCompatibleDC(nullptr);
        const auto brush = reinterpret_cast<HBRUSH>(
            ::SendMessageW(::GetParent(control), message, reinterpret_cast<WPARAM>(dc),
                           reinterpret_cast<LPARAM>(control)));
        LOGBRUSH described{};
        if (brush) ::GetObjectW(brush, sizeof(described), &described);
        const Answer answer{::GetTextColor(dc), ::GetBkColor(dc), described.lbColor};
        ::DeleteDC(dc);
        return answer;
    }

    LOGFONTW FontOf(std::string_view name, int index) {
        const auto font =
            reinterpret_cast<HFONT>(::SendMessageW(Handle(name, index), WM_GETFONT, 0, 0));
        LOGFONTW described{};
        ::GetObjectW(font, sizeof(described), &described);
        return described;
    }

    std::string FaceDrawnFor(std::string_view name) {
        const HDC dc = ::GetDC(Handle(name));
        const HGDIOBJ previous = ::SelectObject(
            dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(Handle(name), WM_GETFONT, 0, 0)));
        wchar_t face[LF_FACESIZE] = {};
        ::GetTextFaceW(dc, LF_FACESIZE, face);
        ::SelectObject(dc, previous);
        ::ReleaseDC(Handle(name), dc);
        return Utf8(face);
    }

    Win32Services services;
    RecordedEvents events;
    std::unique_ptr<::Window> window;
};

TEST_F(LookTest, CaptionsGoBothWaysInUtf8) {
    EXPECT_EQ(Text(Handle("Label6")), "Salón de la fama");
    EXPECT_EQ(Text(Handle("Check2")), "Ver tamaño de los barcos tocados");
    window->SetCaption({"lblEstado", -1}, "¡Tocado! Ñandú");
    EXPECT_EQ(Text(Handle("lblEstado")), "¡Tocado! Ñandú");
    EXPECT_EQ(window->Caption({"lblEstado", -1}), "¡Tocado! Ñandú");
    window->SetTitle("Ondamar 1.8");
    EXPECT_EQ(Text(Real(window).Handle()), "Ondamar 1.8");
    EXPECT_EQ(window->Title(), "Ondamar 1.8");
    // What the user typed is the text box's caption.
    ::SetWindowTextW(Handle("Text1"), L"my deck");
    EXPECT_EQ(window->Caption({"Text1", -1}), "my deck");
}

struct ColourCase {
    const char* control;
    int index;
    UINT message;
    COLORREF text;
    COLORREF back;
};

TEST_F(LookTest, AControlWithoutColoursOfItsOwnIsAnsweredWithItsKindsColours) {
    // The designed colours are the designs' loop's; these are the kinds' own, with the brush.
    const ColourCase cases[] = {
        {"Label1", 0, WM_CTLCOLORSTATIC, ::GetSysColor(COLOR_BTNTEXT),
         ::GetSysColor(COLOR_BTNFACE)},
        {"Text1", -1, WM_CTLCOLOREDIT, ::GetSysColor(COLOR_WINDOWTEXT),
         ::GetSysColor(COLOR_WINDOW)},
        {"List1", -1, WM_CTLCOLORLISTBOX, ::GetSysColor(COLOR_WINDOWTEXT),
         ::GetSysColor(COLOR_WINDOW)},
    };
    for (const ColourCase& c : cases) {
        const Answer answer = ColoursOf(c.control, c.message, c.index);
        EXPECT_EQ(answer.text, c.text) << c.control;
        EXPECT_EQ(answer.back, c.back) << c.control;
        EXPECT_EQ(answer.brush, c.back) << c.control;
    }
}

// What the window answers for a colour set at run time is in the contract of the services.
TEST_F(LookTest, ABackColourSetAtRunTimeIsPainted) {
    window->SetBackColour({"Label1", 0}, Colour::Of(255, 0, 0));
    // Inside its sunken border, the cell is red on the screen.
    EXPECT_TRUE(Shows(services, Handle("Label1", 0), 10, 10, RGB(255, 0, 0)));
}

TEST_F(LookTest, TheWindowAndItsLabelsArePaintedInTheirColours) {
    EXPECT_TRUE(Shows(services, Real(window).Handle(), 2, 60, RGB(0, 0, 255)));
    // Label6's ground, past its centred text.
    EXPECT_TRUE(Shows(services, Handle("Label6"), 1, 1, ::GetSysColor(COLOR_BTNFACE)));
    EXPECT_TRUE(Shows(services, Handle("lblVersion"), 58, 18, RGB(0, 0, 255)));
}

struct FontCase {
    const char* control;
    int index;
    const wchar_t* face;
    LONG height;
};

// The faces asked for are the designs' loop's; these are the fonts the system is asked for.
TEST_F(LookTest, ControlsGetTheirFontByStandInAndHeightInTheAnsiSet) {
    const FontCase cases[] = {
        // Faces the system lacks, by their stand-ins (the test machine has Debian's).
        {"lblEstado", -1, L"Comic Neue", -12},
        {"Label4", -1, L"Liberation Sans", -37},
        {"Label6", -1, L"Tahoma", -13},
        // The window's default font, which Wine lacks.
        {"Check2", -1, L"Liberation Sans", -11},
        {"Label1", 0, L"Liberation Sans", -11},
    };
    for (const FontCase& c : cases) {
        const LOGFONTW font = FontOf(c.control, c.index);
        EXPECT_EQ(std::wstring(font.lfFaceName), c.face) << c.control;
        EXPECT_EQ(font.lfHeight, c.height) << c.control;
        EXPECT_EQ(font.lfCharSet, ANSI_CHARSET) << c.control;
    }
    // Two controls with the same font share one.
    EXPECT_EQ(::SendMessageW(Handle("Check2"), WM_GETFONT, 0, 0),
              ::SendMessageW(Handle("Label1", 0), WM_GETFONT, 0, 0));
}

TEST_F(LookTest, AMissingFaceIsDrawnInItsStandInAtItsOwnWidthWhereTheTextFits) {
    EXPECT_EQ(FaceDrawnFor("Label4"), "Liberation Sans");
    EXPECT_EQ(FaceDrawnFor("lblEstado"), "Comic Neue");
    EXPECT_EQ(FontOf("lblEstado", -1).lfWidth, 0);
    EXPECT_EQ(FontOf("Label4", -1).lfWidth, 0);
}

// A stand-in whose text would overflow its label is condensed until the text fits, and goes
// back to its own width for a text that fits.
TEST_F(LookTest, AStandInIsCondensedOnlyWhileItsTextWouldNotFit) {
    const std::string wide = "Ubique los cinco barcos en el tablero de la derecha, de la derecha";
    window->SetCaption({"lblEstado"}, wide);
    const LOGFONTW condensed = FontOf("lblEstado", -1);
    EXPECT_GT(condensed.lfWidth, 0);
    const HWND label = Handle("lblEstado");
    RECT area;
    ::GetClientRect(label, &area);
    RECT needed{0, 0, area.right, 0};
    {
        const HDC dc = ::GetDC(label);
        const HGDIOBJ previous =
            ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(label, WM_GETFONT, 0, 0)));
        const std::wstring text = Wide(wide);
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
                    DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        ::SelectObject(dc, previous);
        ::ReleaseDC(label, dc);
    }
    EXPECT_LE(needed.bottom, area.bottom);
    EXPECT_LE(needed.right, area.right);

    window->SetCaption({"lblEstado"}, "Mi turno");
    EXPECT_EQ(FontOf("lblEstado", -1).lfWidth, 0);
}

// A centred caption stands in the middle of its label, to a pixel: its ink as far from the
// left edge as from the right; so does another caption in the same font beside it.
TEST_F(LookTest, ACentredCaptionStandsInTheMiddleOfItsLabel) {
    for (const char* name : {"Label6", "Label7"}) {
        SCOPED_TRACE(name);
        const HWND label = Handle(name);
        RECT inside;
        ::GetClientRect(label, &inside);
        const COLORREF ground = ::GetSysColor(COLOR_BTNFACE);
        int first = -1;
        int last = -1;
        ASSERT_TRUE(PumpUntil(services, [&] {
            for (int x = 0; x < inside.right; ++x) {
                for (int y = 0; y < inside.bottom; ++y) {
                    if (ScreenPixel(label, x, y) == ground) continue;
                    if (first < 0) first = x;
                    last = x;
                }
            }
            return first >= 0;
        })) << "the caption is not drawn";
        const int leftGap = first;
        const int rightGap = inside.right - 1 - last;
        EXPECT_LE(std::abs(leftGap - rightGap), 2)
            << first << " to " << last << " of " << inside.right;
    }
}

// The selected row of a list is drawn in the user's selection colours, the others on the
// list's own ground.
TEST_F(LookTest, AListsSelectedRowIsDrawnInTheSelectionColours) {
    window->SetListItems({"List1"}, {"Ana", "Beñat", "Carla"});
    const HWND list = Handle("List1");
    ::SendMessageW(list, LB_SETCURSEL, 1, 0);
    RECT row;
    ::SendMessageW(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
    RECT other;
    ::SendMessageW(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&other));
    const int x = row.right - 4;
    EXPECT_TRUE(
        Shows(services, list, x, (row.top + row.bottom) / 2, ::GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_TRUE(
        Shows(services, list, x, (other.top + other.bottom) / 2, ::GetSysColor(COLOR_WINDOW)));
    // Its text too, somewhere along the row.
    bool text = false;
    for (int across = row.left; across < row.right && !text; ++across) {
        for (int down = row.top; down < row.bottom && !text; ++down) {
            text = ScreenPixel(list, across, down) == ::GetSysColor(COLOR_HIGHLIGHTTEXT);
        }
    }
    EXPECT_TRUE(text);
}

// The etched rule of the about window: the grey line on its row, the white one, two pixels
// thick, on the rows below it, neither over the other.
TEST(Lines, AThickLineGrowsDownFromItsRowAndLeavesTheLineAboveIt) {
    Win32Services services;
    RecordedEvents events;
    WindowDesign design = Form("Rule", 6000, 3000);
    ControlDesign grey = Control("Line1", ControlKind::line, 90, 2445, 5564, 0, "", 1);
    grey.text = Colour::Of(128, 128, 128);
    ControlDesign white = Control("Line1", ControlKind::line, 105, 2460, 5549, 0, "", 0);
    white.text = Colour::Of(255, 255, 255);
    white.lineWidth = 2;
    design.controls = {grey, white};
    auto window = services.CreateWindow(design, events, nullptr);
    window->Show();
    Settle(services);
    const HWND client = Real(window).Handle();
    const COLORREF ground = ::GetSysColor(COLOR_BTNFACE);
    EXPECT_TRUE(Shows(services, client, 50, 162, ground));
    EXPECT_TRUE(Shows(services, client, 50, 163, RGB(128, 128, 128)));
    EXPECT_TRUE(Shows(services, client, 50, 164, RGB(255, 255, 255)));
    EXPECT_TRUE(Shows(services, client, 50, 165, RGB(255, 255, 255)));
    EXPECT_TRUE(Shows(services, client, 50, 166, ground));
    // The grey line's first pixel, left of where the white one starts.
    EXPECT_TRUE(Shows(services, client, 6, 163, RGB(128, 128, 128)));
}

// A bordered cell's caption stands off the border, as the Qt build's does: the first inner
// columns and rows show only the cell's ground.
TEST_F(LookTest, ABorderedCellsCaptionStandsOffItsBorder) {
    const HWND cell = Handle("Label1", 0);
    window->SetCaption({"Label1", 0}, "3");
    Settle(services);
    RECT inside;
    ::GetClientRect(cell, &inside);
    const COLORREF ground = ::GetSysColor(COLOR_BTNFACE);
    ASSERT_TRUE(PumpUntil(services, [&] {
        for (int x = 0; x < inside.right; ++x) {
            for (int y = 0; y < inside.bottom; ++y) {
                if (ScreenPixel(cell, x, y) != ground) return true;
            }
        }
        return false;
    })) << "the caption is not drawn";
    for (int y = 0; y < inside.bottom; ++y) {
        for (int x = 0; x < 2; ++x) EXPECT_EQ(ScreenPixel(cell, x, y), ground) << x << "," << y;
    }
    for (int x = 0; x < inside.right; ++x) EXPECT_EQ(ScreenPixel(cell, x, 0), ground) << x;
}

TEST(Fonts, AFaceTheSystemHasIsDrawnInItself) {
    // Whatever the system draws its own controls in is a face it has.
    LOGFONTW gui{};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(gui), &gui);
    const HDC screen = ::GetDC(nullptr);
    const HGDIOBJ previous = ::SelectObject(screen, ::GetStockObject(DEFAULT_GUI_FONT));
    wchar_t installed[LF_FACESIZE] = {};
    ::GetTextFaceW(screen, LF_FACESIZE, installed);
    ::SelectObject(screen, previous);
    ::ReleaseDC(nullptr, screen);
    ASSERT_NE(installed[0], L'\0');

    Win32Services services;
    RecordedEvents events;
    WindowDesign design = Form("Faces", 3000, 1000);
    ControlDesign label = Control("Label6", ControlKind::label, 0, 0, 3000, 300, "Ondamar");
    label.font = {Utf8(installed), 9.75, false, false};
    design.controls = {label};
    auto window = services.CreateWindow(design, events, nullptr);
    const HWND control = Real(window).ControlHandle({"Label6", -1});
    const HDC dc = ::GetDC(control);
    const HGDIOBJ before =
        ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    wchar_t drawn[LF_FACESIZE] = {};
    ::GetTextFaceW(dc, LF_FACESIZE, drawn);
    ::SelectObject(dc, before);
    ::ReleaseDC(control, dc);
    EXPECT_EQ(std::wstring(drawn), std::wstring(installed));
}

}  // namespace
