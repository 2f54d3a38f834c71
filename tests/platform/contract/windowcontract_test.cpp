// The contract of the window services, written once and run on every toolkit: what each
// operation does, Enter and Escape, options and check boxes, a label that fits its text,
// visibility and enabling, lists, menus and their function keys, one Load, a modal window,
// colours and fonts, what readers hear, ticks that never nest nor run under a notice, and the
// end of the program. A behaviour that one toolkit pins differently from another fails here.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "designlookup.h"
#include "fontstandins.h"
#include "formmodel.h"
#include "runtime.h"
#include "toolkit.h"

namespace {

class Recorder final : public WindowEvents {
public:
    std::vector<std::string> log;
    std::function<void()> onLoad;
    std::function<void()> onClick;
    std::function<void()> onKey;

    void Load() override {
        log.push_back("Load");
        if (onLoad) onLoad();
    }
    void Unload() override { log.push_back("Unload"); }
    void Click(std::string_view control, int index) override {
        log.push_back("Click " + ControlName(control, index));
        if (onClick) onClick();
    }
    void MenuClick(std::string_view menu) override { log.push_back("Menu " + std::string(menu)); }
    void KeyPress(int key) override {
        log.push_back("Key " + std::to_string(key));
        if (onKey) onKey();
    }
};

ControlDesign Make(std::string name, ControlKind kind, int top, std::string caption = {},
                   int tabIndex = -1) {
    ControlDesign control = Placed(std::move(name), kind, 300, top, 1800, 375, std::move(caption));
    control.tabIndex = tabIndex;
    return control;
}

// 400 × 300 pixels at 96 DPI: a text box, four buttons (Aceptar the default, Cancelar the
// cancel one, Dentro in the frame, between the others in the tab order), a check box, a frame,
// three options (the last in the frame), a list, two labels that fit their texts (the second
// wrapping), two more labels (a pressable one) and a menu with a hidden item.
WindowDesign ContractDesign() {
    WindowDesign design;
    design.name = "frmContrato";
    design.caption = "Contrato";
    design.clientWidth = 6000;
    design.clientHeight = 4500;
    design.placement = WindowPlacement::centreScreen;
    design.controls = {
        Make("txtNombre", ControlKind::textBox, 150, "", 0),
        Make("cmdOtro", ControlKind::commandButton, 600, "Otro", 1),
        Make("cmdAceptar", ControlKind::commandButton, 1050, "Aceptar", 3),
        Make("cmdCancelar", ControlKind::commandButton, 1500, "Cancelar", 4),
        Make("chkMarca", ControlKind::checkBox, 1950, "Marca", 5),
    };
    design.controls[2].isDefault = true;
    design.controls[3].isCancel = true;
    design.controls.push_back(Placed("fraCaja", ControlKind::frame, 300, 2550, 2400, 1200, "Caja"));
    for (int i = 0; i < 3; ++i) {
        ControlDesign option = Placed("optTamano", ControlKind::optionButton, 3300, 150 + 375 * i,
                                      1500, 300, "Tamaño");
        option.index = i;
        option.tabIndex = 6 + i;
        option.value = i == 0 ? 1 : 0;
        // The last one stands in the frame, and is still of the window's one group.
        if (i == 2) {
            option.container = "fraCaja";
            option.left = 150;
            option.top = 750;
        }
        design.controls.push_back(option);
    }
    design.controls.push_back(Placed("lstNombres", ControlKind::listBox, 3300, 1350, 2400, 900));
    ControlDesign inside =
        Placed("cmdDentro", ControlKind::commandButton, 150, 300, 1500, 375, "Dentro");
    inside.container = "fraCaja";
    inside.tabIndex = 2;
    design.controls.push_back(inside);
    for (const auto& [name, alignment, top] :
         {std::tuple("lblCentro", TextAlignment::centre, 3600),
          std::tuple("lblDerecha", TextAlignment::right, 4000)}) {
        ControlDesign label = Placed(name, ControlKind::label, 3600, top, 900, 255, "Corto");
        label.alignment = alignment;
        label.fitText = true;
        design.controls.push_back(label);
    }
    ControlDesign wrapped = Placed("lblAjuste", ControlKind::label, 300, 3900, 1500, 255, "Corto");
    wrapped.fitText = true;
    wrapped.wordWrap = true;
    design.controls.push_back(wrapped);
    ControlDesign cell = Placed("lblCelda", ControlKind::label, 4800, 3600, 900, 255, " 1");
    cell.accessibleName = "Celda";
    cell.captionIsValue = true;
    cell.pressable = true;
    design.controls.push_back(cell);
    design.controls.push_back(
        Placed("lblTexto", ControlKind::label, 4800, 4000, 900, 255, "Texto"));
    design.menus = {{"mnuArchivo", "Archivo", "", 0, false, true},
                    {"mnuAbrir", "Abrir", "mnuArchivo", 2, false, true},
                    {"mnuOculto", "Oculto", "mnuArchivo", 3, false, false}};
    return design;
}

// Another window like it, with its client area's corner at the screen's, clear of the first.
WindowDesign OtherDesign(std::string name) {
    WindowDesign design = ContractDesign();
    design.name = std::move(name);
    design.placement = WindowPlacement::fixedOnScreen;
    design.menus.clear();  // the keys the player presses go to its controls, none to a menu
    return design;
}

std::size_t MenuItem(const WindowDesign& design, std::string_view menu) {
    for (std::size_t i = 0; i < design.menus.size(); ++i) {
        if (design.menus[i].name == menu) return i;
    }
    return design.menus.size();
}

class WindowContract : public testing::Test {
protected:
    WindowContract() : toolkit(MakeToolkit()) {}
    ~WindowContract() override {
        window.reset();
        if (toolkit->Services().IsEnding()) toolkit->AfterEnding();
    }

    void Open() {
        window = toolkit->Services().CreateWindow(design, events, nullptr);
        toolkit->ShowActive(*window);
        events.log.clear();
    }
    void Choose(std::string_view menu) {
        toolkit->ChooseMenu(*window, menu, MenuItem(design, menu));
    }
    std::vector<std::string> TakeLog() { return std::exchange(events.log, {}); }

    std::unique_ptr<Toolkit> toolkit;
    WindowDesign design = ContractDesign();
    Recorder events;
    std::unique_ptr<Window> window;
};

using Log = std::vector<std::string>;

TEST_F(WindowContract, ADesignWithAFaultOrAnUnknownNameIsOneErrorThatNamesWindowAndControl) {
    design.controls.push_back(design.controls[1]);
    try {
        toolkit->Services().CreateWindow(design, events, nullptr);
        ADD_FAILURE() << "a control twice was taken";
    } catch (const FormFault& fault) {
        EXPECT_STREQ(fault.what(), "frmContrato: control cmdOtro: is there twice");
    }
    design = ContractDesign();
    Open();
    try {
        window->Caption({"optTamano", 7});
        ADD_FAILURE() << "an unknown control was read";
    } catch (const FormFault& fault) {
        EXPECT_STREQ(fault.what(), "frmContrato has no control optTamano(7)");
    }
    EXPECT_THROW(window->SetMenuVisible("mnuNada", true), FormFault);
}

TEST_F(WindowContract, AWindowLoadsOnceAndOnlyTheUsersCloseRaisesUnload) {
    window = toolkit->Services().CreateWindow(design, events, nullptr);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(events.log.empty());
    toolkit->ShowActive(*window);
    window->Show();
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(TakeLog(), Log{"Load"});
    toolkit->CloseByUser(*window);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(TakeLog(), Log{"Unload"});

    Recorder other;
    auto second = toolkit->Services().CreateWindow(design, other, nullptr);
    toolkit->ShowActive(*second);
    second->Close();
    EXPECT_FALSE(second->IsOpen());
    EXPECT_EQ(other.log, Log{"Load"});
}

// A window is gone once closed, by the user or by its code: shown again, it stays closed and
// loads no more; a window opened anew is made anew.
TEST_F(WindowContract, AWindowClosedStaysClosedWhenShownAgain) {
    Open();
    toolkit->CloseByUser(*window);
    window->Show();
    window->ShowModal();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(toolkit->ShownOnScreen(*window, {"cmdOtro"}));
    EXPECT_EQ(TakeLog(), Log{"Unload"});

    Recorder other;
    auto second = toolkit->Services().CreateWindow(design, other, nullptr);
    toolkit->ShowActive(*second);
    second->Close();
    second->Show();
    EXPECT_FALSE(second->IsOpen());
    EXPECT_EQ(other.log, Log{"Load"});
}

TEST_F(WindowContract, CaptionsTitlesAndTypedTextReadBackAsTheyStand) {
    Open();
    window->SetTitle("Título nuevo");
    EXPECT_EQ(window->Title(), "Título nuevo");
    window->SetCaption({"cmdOtro"}, "Otra cosa ñ");
    EXPECT_EQ(window->Caption({"cmdOtro"}), "Otra cosa ñ");
    toolkit->Type(*window, {"txtNombre"}, "Ana");
    EXPECT_EQ(window->Caption({"txtNombre"}), "Ana");
    window->SetCaption({"txtNombre"}, "");
    EXPECT_EQ(window->Caption({"txtNombre"}), "");
}

struct KeyCase {
    const char* name;
    const char* focus;
    DialogKey key;
    std::function<void(Window&)> before;
    Log expected;
};

void PrintTo(const KeyCase& key, std::ostream* out) { *out << key.name; }

class DialogKeys : public WindowContract, public testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeys, PressTheButtonTheFormChooses) {
    Open();
    if (GetParam().before) GetParam().before(*window);
    toolkit->Focus(*window, {GetParam().focus});
    toolkit->Press(*window, GetParam().key);
    EXPECT_EQ(TakeLog(), GetParam().expected);
    EXPECT_TRUE(window->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    WindowContract, DialogKeys,
    testing::Values(KeyCase{"enterOnAnotherButtonPressesThatOne",
                            "cmdOtro",
                            DialogKey::enter,
                            {},
                            {"Click cmdOtro"}},
                    KeyCase{"enterInATextBoxPressesTheDefault",
                            "txtNombre",
                            DialogKey::enter,
                            {},
                            {"Click cmdAceptar"}},
                    KeyCase{"enterOnACheckBoxPressesTheDefault",
                            "chkMarca",
                            DialogKey::enter,
                            {},
                            {"Click cmdAceptar"}},
                    KeyCase{"enterWithTheDefaultDisabledPressesNothing",
                            "txtNombre",
                            DialogKey::enter,
                            [](Window& w) { w.SetEnabled({"cmdAceptar"}, false); },
                            {}},
                    KeyCase{"escapePressesTheCancelButton",
                            "cmdOtro",
                            DialogKey::escape,
                            {},
                            {"Click cmdCancelar"}},
                    KeyCase{"escapeWithTheCancelButtonHiddenPressesNothing",
                            "txtNombre",
                            DialogKey::escape,
                            [](Window& w) { w.SetVisible({"cmdCancelar"}, false); },
                            {}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(WindowContract, AKeyPreviewSeesTheTypedCharacterFirstThenTheKeyGoesOn) {
    Open();
    toolkit->Focus(*window, {"txtNombre"});
    toolkit->TypeCharacter(*window, 'a');
    toolkit->Press(*window, DialogKey::escape);
    EXPECT_EQ(TakeLog(), Log{"Click cmdCancelar"});  // no preview, no key
    window.reset();

    design.keyPreview = true;
    Open();
    toolkit->Focus(*window, {"txtNombre"});
    std::string textWhenPreviewed = "?";
    events.onKey = [&] { textWhenPreviewed = window->Caption({"txtNombre"}); };
    toolkit->TypeCharacter(*window, 'a');
    EXPECT_EQ(textWhenPreviewed, "");
    EXPECT_EQ(window->Caption({"txtNombre"}), "a");
    toolkit->Press(*window, DialogKey::escape);
    EXPECT_EQ(TakeLog(), (Log{"Key 97", "Key 27", "Click cmdCancelar"}));

    // A key whose handler closes the window goes no further.
    events.onKey = [&] { window->Close(); };
    toolkit->Press(*window, DialogKey::enter);
    EXPECT_EQ(TakeLog(), Log{"Key 13"});
    EXPECT_FALSE(window->IsOpen());
}

// The preview hears the characters a key types: printable ones, Backspace, Tab with Shift or
// without, Enter and Escape; Ctrl with a letter types none it hears.
TEST_F(WindowContract, TheKeyPreviewHearsPrintableKeysAndTheFourControlKeysOnly) {
    design.keyPreview = true;
    Open();
    toolkit->Focus(*window, {"txtNombre"});
    toolkit->PressKey(*window, Key::ctrlA);
    toolkit->TypeCharacter(*window, 'b');
    toolkit->PressKey(*window, Key::backspace);
    toolkit->PressKey(*window, Key::tab);
    toolkit->PressKey(*window, Key::shiftTab);
    EXPECT_EQ(TakeLog(), (Log{"Key 98", "Key 8", "Key 9", "Key 9"}));
    EXPECT_EQ(toolkit->FocusShows(*window), "txtNombre");
}

TEST_F(WindowContract, OneOptionIsOnAndItsClickComesOnlyWhenItTurnsOn) {
    Open();
    auto shown = [&] {
        std::string seen;
        for (int i = 0; i < 3; ++i) {
            seen += std::to_string(window->Value({"optTamano", i}));
            seen += toolkit->ShowsChecked(*window, {"optTamano", i}) ? '+' : '-';
        }
        return seen;
    };
    EXPECT_EQ(shown(), "1+0-0-");
    window->SetValue({"optTamano", 1}, 1);
    EXPECT_EQ(TakeLog(), Log{"Click optTamano(1)"});
    EXPECT_EQ(shown(), "0-1+0-");
    window->SetValue({"optTamano", 1}, 1);
    EXPECT_TRUE(TakeLog().empty());
    toolkit->Click(*window, {"optTamano", 2});
    EXPECT_EQ(TakeLog(), Log{"Click optTamano(2)"});
    EXPECT_EQ(shown(), "0-0-1+");
    window->SetValue({"optTamano", 2}, 0);
    EXPECT_EQ(shown(), "0-0-0-");
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(WindowContract, ACheckBoxHoldsZeroOrOneAndTheUsersClickTurnsIt) {
    Open();
    window->SetValue({"chkMarca"}, 2);
    EXPECT_EQ(window->Value({"chkMarca"}), 1);
    EXPECT_TRUE(toolkit->ShowsChecked(*window, {"chkMarca"}));
    toolkit->Click(*window, {"chkMarca"});
    EXPECT_EQ(window->Value({"chkMarca"}), 0);
    EXPECT_FALSE(toolkit->ShowsChecked(*window, {"chkMarca"}));
    window->SetValue({"chkMarca"}, 1);
    EXPECT_EQ(window->Value({"chkMarca"}), 1);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(WindowContract, AFittedLabelKeepsItsAnchorAndGoesBackToItsPlaceWhenItsTextShrinks) {
    Open();
    const auto designed = [&](const char* name) {
        return toolkit->Pixels(DesignedBox(DesignedControl(design, name)));
    };
    const Box centre = designed("lblCentro");
    const Box right = designed("lblDerecha");
    EXPECT_EQ(toolkit->Place(*window, {"lblCentro"}), centre);
    EXPECT_EQ(toolkit->Place(*window, {"lblDerecha"}), right);

    const std::string longText = "Un texto mucho más largo que su sitio";
    window->SetCaption({"lblCentro"}, longText);
    window->SetCaption({"lblDerecha"}, longText);
    const Box grownCentre = toolkit->Place(*window, {"lblCentro"});
    const Box grownRight = toolkit->Place(*window, {"lblDerecha"});
    EXPECT_GT(grownCentre.width, centre.width);
    EXPECT_LT(grownCentre.left, centre.left);
    EXPECT_NEAR(grownCentre.left + grownCentre.width / 2.0, centre.left + centre.width / 2.0, 1.0);
    EXPECT_GT(grownRight.width, right.width);
    EXPECT_EQ(grownRight.left + grownRight.width, right.left + right.width);

    window->SetCaption({"lblCentro"}, "Corto");
    window->SetCaption({"lblDerecha"}, "Corto");
    EXPECT_EQ(toolkit->Place(*window, {"lblCentro"}), centre);
    EXPECT_EQ(toolkit->Place(*window, {"lblDerecha"}), right);
}

TEST_F(WindowContract, AHiddenOrDisabledControlOrOneInADisabledFrameTakesNoClick) {
    Open();
    window->SetVisible({"cmdOtro"}, false);
    window->SetEnabled({"cmdAceptar"}, false);
    window->SetEnabled({"fraCaja"}, false);
    EXPECT_FALSE(window->IsVisible({"cmdOtro"}));
    EXPECT_FALSE(toolkit->ShownOnScreen(*window, {"cmdOtro"}));
    EXPECT_FALSE(window->IsEnabled({"cmdAceptar"}));
    EXPECT_FALSE(toolkit->EnabledOnScreen(*window, {"cmdAceptar"}));
    EXPECT_TRUE(window->IsEnabled({"cmdDentro"}));  // its own state; its frame holds it back
    EXPECT_FALSE(toolkit->EnabledOnScreen(*window, {"cmdDentro"}));  // greyed with its frame
    EXPECT_FALSE(toolkit->EnabledOnScreen(*window, {"optTamano", 2}));
    for (const char* name : {"cmdOtro", "cmdAceptar", "cmdDentro"}) toolkit->Click(*window, {name});
    toolkit->Click(*window, {"optTamano", 2});
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(window->Value({"optTamano", 2}), 0);

    window->SetVisible({"cmdOtro"}, true);
    window->SetEnabled({"cmdAceptar"}, true);
    window->SetEnabled({"fraCaja"}, true);
    EXPECT_TRUE(toolkit->ShownOnScreen(*window, {"cmdOtro"}));
    EXPECT_TRUE(toolkit->EnabledOnScreen(*window, {"cmdAceptar"}));
    for (const char* name : {"cmdOtro", "cmdAceptar", "cmdDentro"}) toolkit->Click(*window, {name});
    EXPECT_EQ(TakeLog(), (Log{"Click cmdOtro", "Click cmdAceptar", "Click cmdDentro"}));

    // A hidden frame hides what stands in it, whatever their own state.
    window->SetVisible({"fraCaja"}, false);
    EXPECT_TRUE(window->IsVisible({"cmdDentro"}));
    EXPECT_FALSE(toolkit->ShownOnScreen(*window, {"cmdDentro"}));
    toolkit->Click(*window, {"cmdDentro"});
    EXPECT_TRUE(TakeLog().empty());
    window->SetVisible({"fraCaja"}, true);
    EXPECT_TRUE(toolkit->ShownOnScreen(*window, {"cmdDentro"}));
    EXPECT_TRUE(toolkit->EnabledOnScreen(*window, {"cmdDentro"}));
}

// Alt with the letter a button's caption marks presses it, while the button can be reached.
TEST_F(WindowContract, AltAndTheLetterACaptionMarksPressTheButton) {
    DesignedControl(design, "cmdOtro").caption = "O&tro";
    Open();
    toolkit->Focus(*window, {"txtNombre"});
    toolkit->PressKey(*window, Key::altT);
    EXPECT_EQ(TakeLog(), Log{"Click cmdOtro"});
    window->SetEnabled({"cmdOtro"}, false);
    toolkit->PressKey(*window, Key::altT);
    EXPECT_TRUE(TakeLog().empty());
}

// The focus leaves a control that is disabled or hidden, or whose frame is, for the next stop
// in the tab order; Enter then presses what the focus is on.
TEST_F(WindowContract, TheFocusLeavesWhatGoesOutOfReachForTheNextTabStop) {
    Open();
    toolkit->Focus(*window, {"cmdAceptar"});
    window->SetEnabled({"cmdAceptar"}, false);
    EXPECT_EQ(toolkit->FocusShows(*window), "cmdCancelar");
    toolkit->Press(*window, DialogKey::enter);
    EXPECT_EQ(TakeLog(), Log{"Click cmdCancelar"});
    window->SetVisible({"cmdCancelar"}, false);
    EXPECT_EQ(toolkit->FocusShows(*window), "chkMarca");
    toolkit->Focus(*window, {"cmdDentro"});
    window->SetEnabled({"fraCaja"}, false);
    EXPECT_EQ(toolkit->FocusShows(*window), "chkMarca");
}

// One tab order for the whole window, frames or not; the window's options are one stop, at the
// one that is on; the focus starts on the first stop as the window stands after its Load.
TEST_F(WindowContract, TabGoesByTheWindowsOrderAndTheFocusStartsWhereLoadLeftIt) {
    events.onLoad = [&] {
        window->SetEnabled({"txtNombre"}, false);
        window->SetEnabled({"cmdOtro"}, false);
    };
    window = toolkit->Services().CreateWindow(design, events, nullptr);
    toolkit->ShowActive(*window);
    EXPECT_EQ(toolkit->FocusShows(*window), "cmdDentro");
    const auto tab = [&](Key key) {
        toolkit->PressKey(*window, key);
        return toolkit->FocusShows(*window);
    };
    EXPECT_EQ(tab(Key::tab), "cmdAceptar");
    EXPECT_EQ(tab(Key::shiftTab), "cmdDentro");
    window->SetEnabled({"cmdOtro"}, true);
    EXPECT_EQ(tab(Key::shiftTab), "cmdOtro");
    EXPECT_EQ(tab(Key::tab), "cmdDentro");
    window->SetValue({"optTamano", 1}, 1);
    toolkit->Focus(*window, {"chkMarca"});
    EXPECT_EQ(tab(Key::tab), "optTamano(1)");
    EXPECT_EQ(tab(Key::tab), "cmdOtro");  // past the other options, round to the start
    EXPECT_EQ(tab(Key::shiftTab), "optTamano(1)");
}

// The arrow keys move through the window's one group of options, frames or not, round from the
// last to the first, turning on the one they reach.
TEST_F(WindowContract, TheArrowKeysMoveThroughTheWindowsOneGroupOfOptions) {
    Open();
    toolkit->Focus(*window, {"optTamano", 1});
    toolkit->PressKey(*window, Key::down);
    EXPECT_EQ(toolkit->FocusShows(*window), "optTamano(2)");
    EXPECT_EQ(window->Value({"optTamano", 2}), 1);
    EXPECT_TRUE(toolkit->ShowsChecked(*window, {"optTamano", 2}));
    EXPECT_FALSE(toolkit->ShowsChecked(*window, {"optTamano", 0}));
    toolkit->PressKey(*window, Key::down);
    EXPECT_EQ(toolkit->FocusShows(*window), "optTamano(0)");
    toolkit->PressKey(*window, Key::up);
    EXPECT_EQ(toolkit->FocusShows(*window), "optTamano(2)");
    EXPECT_EQ(TakeLog(), (Log{"Click optTamano(2)", "Click optTamano(0)", "Click optTamano(2)"}));
}

TEST_F(WindowContract, AListShowsItsItemsInOrderAndANewListReplacesThem) {
    Open();
    window->SetListItems({"lstNombres"}, {"\"Ana\"", "Beñat", "Carla"});
    EXPECT_EQ(toolkit->ListShows(*window, {"lstNombres"}), (Log{"\"Ana\"", "Beñat", "Carla"}));
    window->SetListItems({"lstNombres"}, {"Dora"});
    EXPECT_EQ(toolkit->ListShows(*window, {"lstNombres"}), Log{"Dora"});
    window->SetListItems({"lstNombres"}, {});
    EXPECT_TRUE(toolkit->ListShows(*window, {"lstNombres"}).empty());
}

// A row shows the first 1,024 characters of its entry, never part of one; a caption is shown
// as it is written, even where it looks like markup.
TEST_F(WindowContract, ARowShowsItsFirst1024CharactersAndACaptionItsTextAsWritten) {
    Open();
    const std::string lead(1023, 'a');
    window->SetListItems({"lstNombres"}, {lead + "ñña", "corta"});
    EXPECT_EQ(toolkit->ListShows(*window, {"lstNombres"}), (Log{lead + "ñ", "corta"}));
    const std::string markup = "<b>Negrita</b> & <i>más</i>";
    window->SetCaption({"lblTexto"}, markup);
    EXPECT_EQ(toolkit->CaptionShows(*window, {"lblTexto"}), markup);
    EXPECT_EQ(toolkit->Reader(*window, {"lblTexto"}).name, markup);
}

TEST_F(WindowContract, AHiddenMenuItemCannotBeChosenUntilShownNorAnItemOfAHiddenMenu) {
    Open();
    Choose("mnuOculto");
    EXPECT_TRUE(TakeLog().empty());
    window->SetMenuVisible("mnuOculto", true);
    EXPECT_TRUE(window->IsMenuVisible("mnuOculto"));
    Choose("mnuOculto");
    Choose("mnuAbrir");
    EXPECT_EQ(TakeLog(), (Log{"Menu mnuOculto", "Menu mnuAbrir"}));
    window->SetMenuVisible("mnuArchivo", false);
    Choose("mnuAbrir");
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(WindowContract, ATickDueWhileAnotherTickRunsIsDroppedAndTheTimerRunsOn) {
    TestServices services(toolkit->Services());
    Runtime runtime(services);
    int first = 0;
    int second = 0;
    auto deliver = [&](std::size_t timer) { toolkit->DeliverTick(*services.Timers().at(timer)); };
    // Hours apart from any real timeout: every tick here is delivered by the test.
    auto one = runtime.MakeTimer(3'600'000, [&] {
        ++first;
        deliver(0);  // itself, falling due again while it runs
        deliver(1);  // the other one
    });
    auto two = runtime.MakeTimer(3'600'001, [&] { ++second; });
    one->SetRunning(true);
    two->SetRunning(true);
    deliver(0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(one->IsRunning());
    EXPECT_TRUE(two->IsRunning());
    deliver(1);
    deliver(0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 2);
}

TEST_F(WindowContract, TheEndStopsTheTimersThenClosesEveryWindowAndNothingRunsAfterIt) {
    TestServices services(toolkit->Services());
    Runtime runtime(services);
    Open();
    Recorder otherEvents;
    auto other = services.CreateWindow(OtherDesign("frmOtra"), otherEvents, window.get());
    other->Show();
    Recorder lateEvents;
    auto late = services.CreateWindow(ContractDesign(), lateEvents, nullptr);
    int ticks = 0;
    auto timer = runtime.MakeTimer(3'600'000, [&] { ++ticks; });
    timer->SetRunning(true);
    bool timerRanAtTheEnd = true;
    events.onClick = [&] {
        runtime.EndProgram();
        timerRanAtTheEnd = timer->IsRunning();
    };

    toolkit->Click(*window, {"cmdOtro"});

    EXPECT_TRUE(runtime.IsEnding());
    EXPECT_FALSE(timerRanAtTheEnd);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(other->IsOpen());
    EXPECT_EQ(TakeLog(), Log{"Click cmdOtro"});
    EXPECT_EQ(otherEvents.log, Log{"Load"});
    timer->SetRunning(true);
    EXPECT_FALSE(timer->IsRunning());
    toolkit->DeliverTick(*services.Timers().at(0));
    EXPECT_EQ(ticks, 0);
    late->Show();
    EXPECT_FALSE(late->IsOpen());
    EXPECT_TRUE(lateEvents.log.empty());
    EXPECT_EQ(runtime.Notice(nullptr, "¿Seguro?", "", MessageBoxKind::yesNoDefaultNo),
              MessageBoxResult::no);
}

TEST_F(WindowContract, AMenuItemsFunctionKeyChoosesItOnlyWhileTheItemIsShown) {
    Open();
    toolkit->Focus(*window, {"txtNombre"});
    toolkit->PressFunctionKey(*window, 2);
    toolkit->PressFunctionKey(*window, 3);  // the hidden item's
    toolkit->PressFunctionKey(*window, 5);  // no item's
    EXPECT_EQ(TakeLog(), Log{"Menu mnuAbrir"});
    window->SetMenuVisible("mnuOculto", true);
    toolkit->PressFunctionKey(*window, 3);
    window->SetMenuVisible("mnuArchivo", false);
    toolkit->PressFunctionKey(*window, 2);
    EXPECT_EQ(TakeLog(), Log{"Menu mnuOculto"});
}

TEST_F(WindowContract, AModalWindowKeepsTheOthersOutUntilItClosesAndThenTheOwnerHasTheFocus) {
    Open();
    Recorder modalEvents;
    auto modal =
        toolkit->Services().CreateWindow(OtherDesign("frmModal"), modalEvents, window.get());
    bool openWhileModal = false;
    bool ownerHeld = false;
    toolkit->WhileModal([&] {
        openWhileModal = modal->IsOpen() && toolkit->IsActive(*modal);
        ownerHeld = toolkit->BlockedOnScreen(*window) && !toolkit->BlockedOnScreen(*modal);
        toolkit->Click(*window, {"cmdOtro"});
        toolkit->PressFunctionKey(*window, 2);
        toolkit->Click(*modal, {"cmdOtro"});
        toolkit->CloseByUser(*modal);
    });
    modal->ShowModal();

    EXPECT_TRUE(openWhileModal);
    EXPECT_TRUE(ownerHeld);
    EXPECT_FALSE(toolkit->BlockedOnScreen(*window));
    EXPECT_EQ(modalEvents.log, (Log{"Load", "Click cmdOtro", "Unload"}));
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(modal->IsOpen());
    EXPECT_TRUE(toolkit->IsActive(*window));
    toolkit->Click(*window, {"cmdOtro"});
    toolkit->PressFunctionKey(*window, 2);
    EXPECT_EQ(TakeLog(), (Log{"Click cmdOtro", "Menu mnuAbrir"}));
}

TEST_F(WindowContract, ANoticeOverAModalWindowKeepsItOutTooAndItsCodeClosesItWithoutUnload) {
    Runtime runtime(toolkit->Services());
    Open();
    Recorder modalEvents;
    auto modal =
        toolkit->Services().CreateWindow(OtherDesign("frmModal"), modalEvents, window.get());
    MessageBoxResult answer = MessageBoxResult::yes;
    modalEvents.onClick = [&] {
        toolkit->WhileModal([&] {
            toolkit->Click(*modal, {"cmdAceptar"});
            toolkit->Click(*window, {"cmdAceptar"});
        });
        answer = runtime.Notice(modal.get(), "¿Seguro?", "", MessageBoxKind::yesNoDefaultNo);
        modal->Close();
    };
    toolkit->WhileModal([&] { toolkit->Click(*modal, {"cmdOtro"}); });
    modal->ShowModal();

    EXPECT_EQ(answer, MessageBoxResult::no);
    EXPECT_EQ(modalEvents.log, (Log{"Load", "Click cmdOtro"}));
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(modal->IsOpen());
    EXPECT_TRUE(toolkit->IsActive(*window));
}

// While a notice or the name prompt is open, every window of the program is held, on screen
// and in what counts: a click, a key, the close button or a reader's press reaches none of them,
// its owner or not. Afterwards each takes input again.
TEST_F(WindowContract, ANoticeOrThePromptHoldsEveryWindowOfTheProgram) {
    Runtime runtime(toolkit->Services());
    Open();
    Recorder otherEvents;
    auto other = toolkit->Services().CreateWindow(OtherDesign("frmOtra"), otherEvents, nullptr);
    toolkit->ShowActive(*other);
    otherEvents.log.clear();
    bool held = false;
    const auto tryEverything = [&] {
        held = toolkit->BlockedOnScreen(*window) && toolkit->BlockedOnScreen(*other);
        toolkit->Click(*other, {"cmdOtro"});
        toolkit->CloseByUser(*other);
        toolkit->Click(*window, {"cmdOtro"});
        toolkit->ReaderPress(*window, {"lblCelda"});
        toolkit->PressFunctionKey(*window, 2);
    };

    toolkit->WhileModal(tryEverything);
    runtime.Notice(window.get(), "Tocado", "", MessageBoxKind::okInformation);
    EXPECT_TRUE(held);
    toolkit->WhileModal(tryEverything);
    runtime.AskText(nullptr, "Escribe tu nombre");
    EXPECT_TRUE(held);

    EXPECT_TRUE(other->IsOpen());
    EXPECT_TRUE(otherEvents.log.empty());
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(toolkit->BlockedOnScreen(*other));
    toolkit->Click(*other, {"cmdOtro"});
    EXPECT_EQ(otherEvents.log, Log{"Click cmdOtro"});
}

// A reader may press a pressable control only where the player could click it: shown, enabled,
// and in a window that nothing holds.
TEST_F(WindowContract, AReadersPressIsAClickOnlyWhileThePlayerCouldClick) {
    Open();
    toolkit->ReaderPress(*window, {"lblCelda"});
    EXPECT_EQ(TakeLog(), Log{"Click lblCelda"});
    window->SetEnabled({"lblCelda"}, false);
    toolkit->ReaderPress(*window, {"lblCelda"});
    window->SetEnabled({"lblCelda"}, true);
    window->SetVisible({"lblCelda"}, false);
    toolkit->ReaderPress(*window, {"lblCelda"});
    EXPECT_TRUE(TakeLog().empty());
    window->SetVisible({"lblCelda"}, true);
    toolkit->ReaderPress(*window, {"lblTexto"});  // not a pressable one
    EXPECT_TRUE(TakeLog().empty());
    toolkit->ReaderPress(*window, {"lblCelda"});
    EXPECT_EQ(TakeLog(), Log{"Click lblCelda"});
}

TEST_F(WindowContract, ATickDueUnderANoticeOrThePromptIsDroppedButOneUnderAModalWindowRuns) {
    TestServices services(toolkit->Services());
    Runtime runtime(services);
    Open();
    int ticks = 0;
    auto timer = runtime.MakeTimer(3'600'000, [&] { ++ticks; });
    timer->SetRunning(true);
    auto tick = [&] { toolkit->DeliverTick(*services.Timers().at(0)); };

    toolkit->WhileModal(tick);
    EXPECT_EQ(runtime.Notice(window.get(), "Tocado", "", MessageBoxKind::okInformation),
              MessageBoxResult::ok);
    toolkit->WhileModal(tick);
    EXPECT_EQ(runtime.AskText(window.get(), "Escribe tu nombre"), "");
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(timer->IsRunning());
    tick();
    EXPECT_EQ(ticks, 1);

    // A modal window is no notice: the splash's timer ticks under it.
    Recorder modalEvents;
    auto modal = services.CreateWindow(OtherDesign("frmModal"), modalEvents, window.get());
    toolkit->WhileModal([&] {
        tick();
        modal->Close();
    });
    modal->ShowModal();
    EXPECT_EQ(ticks, 2);
}

TEST_F(WindowContract, AControlShowsTheColoursAndFontItIsGivenAndANewBackColour) {
    design.font = {"Tahoma", 9.75, false, false};
    ControlDesign& centre = DesignedControl(design, "lblCentro");
    centre.back = Colour::Of(0, 0, 255);
    centre.text = Colour::Of(255, 192, 128);
    centre.font = {"Comic Sans MS", 9, false, false};
    ControlDesign& right = DesignedControl(design, "lblDerecha");
    right.back = Colour::System(SystemColour::btnFace);
    ControlDesign& button = DesignedControl(design, "cmdOtro");
    button.back = Colour::Of(255, 255, 0);
    button.font = {"Arial", 12, true, true};
    ControlDesign& text = DesignedControl(design, "txtNombre");
    text.back = Colour::Of(0, 128, 0);
    text.text = Colour::Of(255, 255, 255);
    // A size without a face takes the window's face.
    DesignedControl(design, "chkMarca").font = {"", 12, true, false};
    Open();

    const Rgb blue{0, 0, 255};
    EXPECT_EQ(toolkit->BackColourShows(*window, {"lblCentro"}), blue);
    EXPECT_EQ(toolkit->ForeColourShows(*window, {"lblCentro"}), (Rgb{255, 192, 128}));
    EXPECT_EQ(toolkit->BackColourShows(*window, {"cmdOtro"}), (Rgb{255, 255, 0}));
    EXPECT_EQ(toolkit->BackColourShows(*window, {"txtNombre"}), (Rgb{0, 128, 0}));
    EXPECT_EQ(toolkit->ForeColourShows(*window, {"txtNombre"}), (Rgb{255, 255, 255}));
    // The face drawn is the one named where the system holds it, else its stand-in.
    const auto drawn = [&](const char* face) {
        return ChooseFace(face, [&](std::string_view f) { return toolkit->FaceInstalled(f); });
    };
    const auto font = [&](const char* name) {
        const FontShown shows = toolkit->FontShows(*window, {name});
        return std::tuple(shows.face, std::round(shows.points * 4) / 4, shows.bold, shows.italic);
    };
    EXPECT_EQ(font("lblCentro"), std::tuple(drawn("Comic Sans MS"), 9.0, false, false));
    EXPECT_EQ(font("cmdOtro"), std::tuple(drawn("Arial"), 12.0, true, true));
    EXPECT_EQ(font("lblDerecha"), std::tuple(drawn("Tahoma"), 9.75, false, false));
    EXPECT_EQ(font("chkMarca"), std::tuple(drawn("Tahoma"), 12.0, true, false));

    window->SetBackColour({"lblCentro"}, Colour::Of(255, 0, 0));
    EXPECT_EQ(toolkit->BackColourShows(*window, {"lblCentro"}), (Rgb{255, 0, 0}));
    window->SetBackColour({"lblCentro"}, Colour::System(SystemColour::btnFace));
    EXPECT_EQ(toolkit->BackColourShows(*window, {"lblCentro"}),
              toolkit->BackColourShows(*window, {"lblDerecha"}));
    window->SetBackColour({"lblDerecha"}, Colour::Of(0, 0, 255));
    EXPECT_EQ(toolkit->BackColourShows(*window, {"lblDerecha"}), blue);
    window->SetBackColour({"cmdOtro"}, Colour::Of(0, 0, 255));
    EXPECT_EQ(toolkit->BackColourShows(*window, {"cmdOtro"}), blue);
    EXPECT_EQ(toolkit->ForeColourShows(*window, {"lblCentro"}), (Rgb{255, 192, 128}));
}

TEST_F(WindowContract, ReadersHearANameTheCaptionAsAValueWhereItIsOneAndTheDescription) {
    ControlDesign& cell = DesignedControl(design, "lblCentro");
    cell.accessibleName = "Celda";
    cell.accessibleDescription = "Agua";
    cell.captionIsValue = true;
    cell.pressable = true;
    DesignedControl(design, "lblDerecha").accessibleDescription = "Encabezado";
    DesignedControl(design, "cmdOtro").accessibleDescription = "Hace otra cosa";
    Open();

    EXPECT_EQ(toolkit->Reader(*window, {"lblCentro"}),
              (ReaderShows{"Celda", "Corto", "Agua", true}));
    EXPECT_EQ(toolkit->Reader(*window, {"lblDerecha"}),
              (ReaderShows{"Corto", std::nullopt, "Encabezado", false}));
    window->SetCaption({"lblCentro"}, " 5");
    window->SetAccessibleDescription({"lblCentro"}, "Tocado");
    window->SetCaption({"lblDerecha"}, "Otro");
    EXPECT_EQ(toolkit->Reader(*window, {"lblCentro"}),
              (ReaderShows{"Celda", " 5", "Tocado", true}));
    EXPECT_EQ(toolkit->Reader(*window, {"lblDerecha"}),
              (ReaderShows{"Otro", std::nullopt, "Encabezado", false}));
    window->SetAccessibleDescription({"lblCentro"}, "");
    EXPECT_EQ(toolkit->Reader(*window, {"lblCentro"}).description, "Agua");

    // Any other control takes a new description and gives it back the same way.
    EXPECT_EQ(toolkit->Reader(*window, {"cmdOtro"}).description, "Hace otra cosa");
    window->SetAccessibleDescription({"cmdOtro"}, "Nueva");
    EXPECT_EQ(toolkit->Reader(*window, {"cmdOtro"}).description, "Nueva");
    window->SetAccessibleDescription({"cmdOtro"}, "");
    EXPECT_EQ(toolkit->Reader(*window, {"cmdOtro"}).description, "Hace otra cosa");
}

// A caption in a face the system lacks is drawn by its stand-in, condensed just as far as its
// place needs, on labels and buttons alike, and never below 60 % of its width; one that fits,
// or whose face the system holds, keeps its own width. A fitted label that wraps grows down.
TEST_F(WindowContract, AStandInIsCondensedOnlyAsFarAsItsPlaceNeedsAndNeverBelowSixtyPercent) {
    for (const char* name : {"cmdOtro", "lblTexto", "chkMarca", "optTamano"}) {
        for (ControlDesign& control : design.controls) {
            if (control.name == name) control.font = {"Comic Sans MS", 9, false, false};
        }
    }
    DesignedControl(design, "lblCelda").font = {"DejaVu Sans", 9, false, false};
    Open();
    const auto stretch = [&](const char* name) {
        return toolkit->FontShows(*window, {name}).stretch;
    };
    EXPECT_EQ(stretch("cmdOtro"), 100);
    const bool standIn = !toolkit->FaceInstalled("Comic Sans MS");
    ASSERT_TRUE(toolkit->FaceInstalled("DejaVu Sans"));

    window->SetCaption({"cmdOtro"}, "Otra cosa algo más larga");
    if (standIn) {
        EXPECT_LT(stretch("cmdOtro"), 100);
        EXPECT_GT(stretch("cmdOtro"), 60);
    } else {
        EXPECT_EQ(stretch("cmdOtro"), 100);
    }
    const std::string far = "Un texto que no cabe de ninguna de las maneras en su sitio, ni así";
    for (const char* name : {"lblTexto", "chkMarca", "lblCelda"}) window->SetCaption({name}, far);
    window->SetCaption({"optTamano", 0}, far);
    for (const char* name : {"lblTexto", "chkMarca"}) {
        EXPECT_EQ(stretch(name), standIn ? 60 : 100) << name;
    }
    EXPECT_EQ(toolkit->FontShows(*window, {"optTamano", 0}).stretch, standIn ? 60 : 100);
    EXPECT_EQ(stretch("lblCelda"), 100);
    window->SetCaption({"cmdOtro"}, "Otro");
    EXPECT_EQ(stretch("cmdOtro"), 100);

    const Box designed = toolkit->Pixels(DesignedBox(DesignedControl(design, "lblAjuste")));
    window->SetCaption({"lblAjuste"}, "Un texto que va en varias líneas de su sitio");
    const Box grown = toolkit->Place(*window, {"lblAjuste"});
    EXPECT_EQ(grown.left, designed.left);
    EXPECT_EQ(grown.width, designed.width);
    EXPECT_GT(grown.height, designed.height);
}

}  // namespace
