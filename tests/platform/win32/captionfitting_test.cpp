// Captions drawn by a stand-in face on screens of 96, 120 and 144 DPI: the places were drawn
// at 96 DPI, and a face hinted at the pixel sizes of another DPI comes out a pixel or two
// taller or wider there; no caption is condensed for it further than at 96 DPI, and none
// stands taller than its place.

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "program.h"
#include "win32harness.h"

namespace {

using namespace win32test;

struct DrawnCaption {
    double keptWidth = 1;  // of its font's own width, as drawn
    LONG ascent = 0;
    LONG placeHeight = 0;
};

using ControlKey = std::tuple<std::string, std::string, int>;  // window, control, index

int LineWidth(HDC dc, HFONT font, const std::wstring& text) {
    const Selected selected(dc, font);
    RECT line{0, 0, 0, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &line,
                DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return line.right;
}

DrawnCaption CaptionOf(HWND control) {
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW drawn{};
    ::GetObjectW(font, sizeof drawn, &drawn);
    LOGFONTW own = drawn;
    own.lfWidth = 0;
    const UniqueFont ownFont(::CreateFontIndirectW(&own));
    const std::wstring text = Wide(Text(control));
    const MemoryDc dc;
    DrawnCaption caption;
    const int ownWidth = LineWidth(dc.Get(), ownFont.get(), text);
    if (ownWidth > 0) caption.keptWidth = double(LineWidth(dc.Get(), font, text)) / ownWidth;
    {
        const Selected selected(dc.Get(), font);
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(dc.Get(), &metrics);
        caption.ascent = metrics.tmAscent;
    }
    RECT inside;
    ::GetClientRect(control, &inside);
    caption.placeHeight = inside.bottom;
    return caption;
}

// Every captioned control of every window of the program, made at that DPI.
std::map<ControlKey, DrawnCaption> CaptionsAt(int dpi) {
    std::map<ControlKey, DrawnCaption> captions;
    Win32Services services{dpi};
    for (const WindowDesign& design : ProgramDesigns()) {
        RecordedEvents events;
        auto window = services.CreateWindow(design, events, nullptr);
        for (const ControlDesign& control : design.controls) {
            const HWND handle = Real(window).ControlHandle({control.name, control.index});
            if (!handle || Text(handle).empty()) continue;
            captions[{design.name, control.name, control.index}] = CaptionOf(handle);
        }
    }
    return captions;
}

std::string NameOf(const ControlKey& key) {
    const auto& [window, control, index] = key;
    return window + "." + control + (index >= 0 ? "(" + std::to_string(index) + ")" : "");
}

// Each DPI's captions, made once for the tests that read them.
const std::map<ControlKey, DrawnCaption>& Captions(int dpi) {
    static std::map<int, std::map<ControlKey, DrawnCaption>> made;
    auto found = made.find(dpi);
    if (found == made.end()) found = made.emplace(dpi, CaptionsAt(dpi)).first;
    return found->second;
}

class CaptionFitting : public testing::TestWithParam<int> {};

TEST_P(CaptionFitting, NoCaptionIsCondensedMoreThanAt96) {
    const int dpi = GetParam();
    const auto& captions = Captions(dpi);
    const auto& at96 = Captions(96);
    ASSERT_EQ(captions.size(), at96.size());
    // The grid titles are the captions that a stand-in's height once squeezed.
    ASSERT_TRUE(captions.count({"Form1", "Label4", -1}) && captions.count({"Form1", "Label5", -1}));
    for (const auto& [key, caption] : captions) {
        const DrawnCaption& designed = at96.at(key);
        // A pixel of rounding in either width.
        EXPECT_GE(caption.keptWidth, designed.keptWidth - 0.01)
            << NameOf(key) << " at " << dpi << " DPI keeps " << caption.keptWidth
            << " of its width, at 96 DPI " << designed.keptWidth;
    }
}

INSTANTIATE_TEST_SUITE_P(AtHigherDpi, CaptionFitting, testing::Values(120, 144));

class CaptionHeight : public testing::TestWithParam<int> {};

TEST_P(CaptionHeight, NoCaptionsLettersStandTallerThanItsPlace) {
    const int dpi = GetParam();
    for (const auto& [key, caption] : Captions(dpi)) {
        EXPECT_LE(caption.ascent, caption.placeHeight) << NameOf(key) << " at " << dpi << " DPI";
    }
}

INSTANTIATE_TEST_SUITE_P(AtEveryDpi, CaptionHeight, testing::Values(96, 120, 144));

}  // namespace
