// The form model decides, for every toolkit alike, what a design may hold, which control the
// code means, what Enter and Escape press, how options and check boxes keep their values, what
// the player can reach, and where a label that fits its text stands.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "formbackend.h"
#include "formgeometry.h"
#include "formmodel.h"
#include "windowplacement.h"

namespace {

ControlDesign Button(std::string name, int tabIndex) {
    ControlDesign button = Placed(std::move(name), ControlKind::commandButton, 0, 0, 900, 300);
    button.tabIndex = tabIndex;
    return button;
}

// A frame holding two options and a check box, with OK (default) and Cancel below.
WindowDesign Dialog() {
    WindowDesign design;
    design.name = "frmTest";
    design.controls.push_back(Placed("Frame1", ControlKind::frame, 0, 0, 3000, 2000, "Tamaño"));
    for (int i = 0; i < 2; ++i) {
        ControlDesign option =
            Placed("Option", ControlKind::optionButton, 100, 300 + 300 * i, 1000, 255, "Opción");
        option.index = i;
        option.container = "Frame1";
        option.tabIndex = 2 + i;
        option.value = i == 0 ? 1 : 0;
        design.controls.push_back(option);
    }
    ControlDesign check = Placed("Check1", ControlKind::checkBox, 0, 2100, 1000, 255, "Marca");
    check.tabIndex = 1;
    design.controls.push_back(check);
    ControlDesign ok = Button("cmdOK", 4);
    ok.isDefault = true;
    design.controls.push_back(ok);
    ControlDesign cancel = Button("cmdCancel", 5);
    cancel.isCancel = true;
    design.controls.push_back(cancel);
    design.menus = {{"mnuFile", "Archivo", "", 0, false, true},
                    {"mnuOpen", "Abrir", "mnuFile", 0, false, true},
                    {"mnuSecret", "Secreto", "mnuFile", 5, false, false}};
    return design;
}

struct DesignFaultCase {
    const char* name;
    std::function<void(WindowDesign&)> spoil;
    const char* named;  // what the fault's text must name besides the window
};

class DesignFaults : public testing::TestWithParam<DesignFaultCase> {};

TEST_P(DesignFaults, AreFoundWhenTheWindowIsMadeAndNameTheWindowAndTheControl) {
    WindowDesign design = Dialog();
    GetParam().spoil(design);
    try {
        FormModel model(design);
        FAIL() << "no fault found";
    } catch (const FormFault& fault) {
        const std::string text = fault.what();
        EXPECT_NE(text.find("frmTest"), std::string::npos) << text;
        EXPECT_NE(text.find(GetParam().named), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Form, DesignFaults,
    testing::Values(
        DesignFaultCase{"duplicate", [](WindowDesign& d) { d.controls.push_back(d.controls[1]); },
                        "Option(0)"},
        DesignFaultCase{"unknownContainer",
                        [](WindowDesign& d) { d.controls[3].container = "Frame9"; }, "Check1"},
        DesignFaultCase{"containerAfterItsControl",
                        [](WindowDesign& d) { d.controls[3].container = "cmdOK"; }, "Check1"},
        DesignFaultCase{"containerThatHoldsNothing",
                        [](WindowDesign& d) { d.controls[4].container = "Check1"; }, "cmdOK"},
        DesignFaultCase{"checkBoxStartingAtTwo", [](WindowDesign& d) { d.controls[3].value = 2; },
                        "Check1"},
        DesignFaultCase{"twoOptionsOn", [](WindowDesign& d) { d.controls[2].value = 1; }, "option"},
        DesignFaultCase{"twoDefaults", [](WindowDesign& d) { d.controls[5].isDefault = true; },
                        "default"},
        DesignFaultCase{"defaultThatIsNoButton",
                        [](WindowDesign& d) { d.controls[3].isDefault = true; }, "Check1"},
        DesignFaultCase{"fittingAButton", [](WindowDesign& d) { d.controls[4].fitText = true; },
                        "cmdOK"},
        DesignFaultCase{"unnamedControl", [](WindowDesign& d) { d.controls[3].name.clear(); },
                        "no name"},
        DesignFaultCase{"menuTwice", [](WindowDesign& d) { d.menus.push_back(d.menus[1]); },
                        "mnuOpen"},
        DesignFaultCase{"menuInAnUnknownMenu",
                        [](WindowDesign& d) { d.menus[1].parent = "mnuEdit"; }, "mnuOpen"},
        DesignFaultCase{"functionKeyBeyondF12",
                        [](WindowDesign& d) { d.menus[2].functionKey = 13; }, "mnuSecret"}),
    [](const testing::TestParamInfo<DesignFaultCase>& info) { return info.param.name; });

TEST(FormModel, FindsControlsByNameAndIndexAndFaultsOnANameTheDesignLacks) {
    FormModel model(Dialog());
    EXPECT_EQ(model.Find({"Option", 1}).caption, "Opción");
    EXPECT_EQ(model.IndexOf({"cmdCancel"}), 5u);
    EXPECT_THROW(model.IndexOf({"Option"}), FormFault);  // the array has no member -1
    try {
        model.IndexOf({"Option", 7});
        FAIL();
    } catch (const FormFault& fault) {
        EXPECT_STREQ(fault.what(), "frmTest has no control Option(7)");
    }
    EXPECT_THROW(model.MenuIndex("mnuEdit"), FormFault);
}

TEST(FormModel, ACheckBoxHoldsZeroOrOneWhateverItIsSetTo) {
    FormModel model(Dialog());
    const std::size_t check = model.IndexOf({"Check1"});
    for (const auto& [set, held] :
         {std::pair(1, 1), std::pair(2, 1), std::pair(0, 0), std::pair(-1, 1)}) {
        model.SetCheckValue(check, set);
        EXPECT_EQ(model.At(check).value, held) << "set to " << set;
    }
}

TEST(FormModel, TurningAnOptionOnTurnsTheOthersOffAndIsNewOnlyWhenItWasOff) {
    FormModel model(Dialog());
    const std::size_t first = model.IndexOf({"Option", 0});
    const std::size_t second = model.IndexOf({"Option", 1});
    EXPECT_TRUE(model.TurnOptionOn(second));
    EXPECT_EQ(model.At(first).value, 0);
    EXPECT_EQ(model.At(second).value, 1);
    EXPECT_FALSE(model.TurnOptionOn(second));
    EXPECT_EQ(model.At(second).value, 1);
}

TEST(FormModel, APlayerReachesOnlyControlsShownAndEnabledInShownEnabledContainers) {
    FormModel model(Dialog());
    const std::size_t option = model.IndexOf({"Option", 1});
    EXPECT_TRUE(model.Usable(option));
    model.Find({"Frame1"}).enabled = false;
    EXPECT_FALSE(model.Usable(option));
    model.Find({"Frame1"}).enabled = true;
    model.Find({"Frame1"}).visible = false;
    EXPECT_FALSE(model.Usable(option));
    model.Find({"Frame1"}).visible = true;
    model.At(option).enabled = false;
    EXPECT_FALSE(model.Usable(option));
}

TEST(FormModel, TheFocusStartsOnTheFirstUsableControlInTabOrder) {
    FormModel model(Dialog());
    const std::vector<std::size_t> expected = {
        model.IndexOf({"Check1"}), model.IndexOf({"Option", 0}), model.IndexOf({"Option", 1}),
        model.IndexOf({"cmdOK"}), model.IndexOf({"cmdCancel"})};
    EXPECT_EQ(model.TabOrder(), expected);
    EXPECT_EQ(model.FirstFocus(), model.IndexOf({"Check1"}));
    model.Find({"Check1"}).visible = false;
    EXPECT_EQ(model.FirstFocus(), model.IndexOf({"Option", 0}));
}

TEST(FormModel, EnterPressesTheFocusedCommandButtonElseTheDefaultOneAndEscapeTheCancelOne) {
    FormModel model(Dialog());
    const std::size_t ok = model.IndexOf({"cmdOK"});
    const std::size_t cancel = model.IndexOf({"cmdCancel"});
    const std::size_t check = model.IndexOf({"Check1"});
    EXPECT_EQ(model.EnterTarget(cancel), cancel);
    EXPECT_EQ(model.EnterTarget(check), ok);
    EXPECT_EQ(model.EnterTarget(std::nullopt), ok);
    EXPECT_EQ(model.EscapeTarget(), cancel);
    model.At(cancel).enabled = false;
    EXPECT_EQ(model.EnterTarget(cancel), ok);
    EXPECT_EQ(model.EscapeTarget(), std::nullopt);
    model.At(ok).visible = false;
    EXPECT_EQ(model.EnterTarget(check), std::nullopt);
}

TEST(FormModel, AMenuIsReachableWhenItAndEveryMenuAboveItAreShown) {
    FormModel model(Dialog());
    const std::size_t open = model.MenuIndex("mnuOpen");
    const std::size_t secret = model.MenuIndex("mnuSecret");
    EXPECT_TRUE(model.MenuReachable(open));
    EXPECT_FALSE(model.MenuReachable(secret));
    EXPECT_TRUE(model.SetMenuShown(secret, true));
    EXPECT_FALSE(model.SetMenuShown(secret, true));
    EXPECT_TRUE(model.MenuReachable(secret));
    model.SetMenuShown(model.MenuIndex("mnuFile"), false);
    EXPECT_FALSE(model.MenuReachable(open));
    EXPECT_FALSE(model.MenuReachable(secret));
}

// A list's row shows the first 1,024 characters of its entry, however many bytes each takes,
// and never a part of one.
TEST(ListRows, ARowIsItsFirst1024CharactersAndNeverPartOfOne) {
    std::string enes;
    for (int i = 0; i < 1024; ++i) enes += "ñ";
    const std::string euro = "€";  // three bytes
    const struct {
        std::string entry;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"Ana", "Ana"},
        {std::string(1024, 'a'), std::string(1024, 'a')},
        {std::string(1025, 'a'), std::string(1024, 'a')},
        {enes + "x", enes},
        {std::string(1023, 'a') + euro + euro, std::string(1023, 'a') + euro},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ListRowText(c.entry), c.shown) << c.entry.size() << " bytes";
    }
}

TEST(FormModel, AWindowLoadsOnce) {
    FormModel model(Dialog());
    EXPECT_TRUE(model.TakeLoad());
    EXPECT_FALSE(model.TakeLoad());
}

struct FitCase {
    TextAlignment alignment;
    int neededWidth;
    int neededHeight;
    Box expected;
};

TEST(FormGeometry, ALabelGrowsFromItsDesignedPlaceKeepingItsAlignmentsAnchor) {
    const Box designed{100, 50, 60, 20};
    const FitCase cases[] = {
        {TextAlignment::left, 80, 20, {100, 50, 80, 20}},
        {TextAlignment::right, 80, 20, {80, 50, 80, 20}},
        {TextAlignment::centre, 80, 20, {90, 50, 80, 20}},
        {TextAlignment::centre, 40, 30, {100, 50, 60, 30}},  // never narrower than designed
        {TextAlignment::right, 60, 10, designed},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(FitToText(designed, c.alignment, c.neededWidth, c.neededHeight), c.expected)
            << static_cast<int>(c.alignment) << " " << c.neededWidth << "x" << c.neededHeight;
    }
}

TEST(WindowPlacement, AWindowOpensCentredOnTheWorkAreaOrWithItsClientAtItsPoint) {
    const Box screen{0, 0, 1000, 800};
    const Box work{0, 40, 1000, 740};  // a task bar along the top
    const FrameMetrics frame{300, 200, 4, 24};
    struct PlaceCase {
        WindowPlacement placement;
        FrameMetrics frame;
        std::optional<Box> expected;
    };
    const PlaceCase cases[] = {
        {WindowPlacement::centreScreen, frame, Box{350, 310, 300, 200}},
        {WindowPlacement::centreScreen, {301, 201, 0, 0}, Box{349, 309, 301, 201}},
        // Larger than the work area: its title bar and left edge stay on it.
        {WindowPlacement::centreScreen, {1200, 900, 4, 24}, Box{0, 40, 1200, 900}},
        {WindowPlacement::fixedOnScreen, frame, Box{156, 105, 300, 200}},
        {WindowPlacement::systemDefault, frame, std::nullopt},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(FrameOnScreen(c.placement, work, screen, c.frame, 160, 129), c.expected)
            << static_cast<int>(c.placement) << " " << c.frame.width << "x" << c.frame.height;
    }
}

TEST(FormGeometry, ALineCoversBothItsEndsAndGrowsAcrossItselfToItsThickness) {
    EXPECT_EQ(LineStrip(10, 40, 110, 40, 2), (Box{10, 40, 101, 2}));
    EXPECT_EQ(LineStrip(110, 40, 10, 40, 1), (Box{10, 40, 101, 1}));
    EXPECT_EQ(LineStrip(5, 90, 5, 30, 3), (Box{5, 30, 3, 61}));
    EXPECT_EQ(LineStrip(5, 30, 5, 30, 0), (Box{5, 30, 1, 1}));
    EXPECT_EQ(LineStrip(0, 0, 9, 4, 2), (Box{0, 0, 10, 5}));
}

}  // namespace
