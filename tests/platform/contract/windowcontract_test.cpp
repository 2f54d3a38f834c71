// The contract of the window services, written once and run on every toolkit: what each
// operation does, Enter and Escape, options and check boxes, a label that fits its text,
// visibility and enabling, lists, menus and their function keys, one Load, a modal window,
// colours and fonts, what readers hear, ticks that never nest nor run under a notice, and the
// end of the program. A behaviour that one toolkit pins differently from another fails here.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fontstandins.h"
#include "formmodel.h"
#include "runtime.h"
#include "toolkit.h"

namespace {

class Recorder final : public WindowEvents {
public:
    std::vector<std::string> log;
    std::function<void()> onClick;
    std::function<void()> onKey;

    void Load() override { log.push_back("Load"); }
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

// 400 × 300 pixels at 96 DPI: a text box, three buttons (Aceptar the default, Cancelar the
// cancel one), a check box, a frame holding a button, three options (the last in the frame),
// a list, two labels that fit their texts and a menu with a hidden item.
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
        Make("cmdAceptar", ControlKind::commandButton, 1050, "Aceptar", 2),
        Make("cmdCancelar", ControlKind::commandButton, 1500, "Cancelar", 3),
        Make("chkMarca", ControlKind::checkBox, 1950, "Marca", 4),
    };
    design.controls[2].isDefault = true;
    design.controls[3].isCancel = true;
    design.controls.push_back(Placed("fraCaja", ControlKind::frame, 300, 2550, 2400, 1200, "Caja"));
    for (int i = 0; i < 3; ++i) {
        ControlDesign option = Placed("optTamano", ControlKind::optionButton, 3300, 150 + 375 * i,
                                      1500, 300, "Tamaño");
        option.index = i;
        option.tabIndex = 5 + i;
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
    design.controls.push_back(inside);
    for (const auto& [name, alignment, top] :
         {std::tuple("lblCentro", TextAlignment::centre, 3600),
          std::tuple("lblDerecha", TextAlignment::right, 4000)}) {
        ControlDesign label = Placed(name, ControlKind::label, 3600, top, 900, 255, "Corto");
        label.alignment = alignment;
        label.fitText = true;
        design.controls.push_back(label);
    }
    design.menus = {{"mnuArchivo", "Archivo", "", 0, false, true},
                    {"mnuAbrir", "Abrir", "mnuArchivo", 2, false, true},
                    {"mnuOculto", "Oculto", "mnuArchivo", 3, false, false}};
    return design;
}

ControlDesign& Designed(WindowDesign& design, std::string_view name) {
    for (ControlDesign& control : design.controls) {
        if (control.name == name) return control;
    }
    throw std::out_of_range(std::string(name));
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
        for (const ControlDesign& control : design.controls) {
            if (control.name == name) return toolkit->Pixels(DesignedBox(control));
        }
        return Box{};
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
    for (const char* name : {"cmdOtro", "cmdAceptar", "cmdDentro"}) toolkit->Click(*window, {name});
    EXPECT_TRUE(TakeLog().empty());

    window->SetVisible({"cmdOtro"}, true);
    window->SetEnabled({"cmdAceptar"}, true);
    window->SetEnabled({"fraCaja"}, true);
    EXPECT_TRUE(toolkit->ShownOnScreen(*window, {"cmdOtro"}));
    EXPECT_TRUE(toolkit->EnabledOnScreen(*window, {"cmdAceptar"}));
    for (const char* name : {"cmdOtro", "cmdAceptar", "cmdDentro"}) toolkit->Click(*window, {name});
    EXPECT_EQ(TakeLog(), (Log{"Click cmdOtro", "Click cmdAceptar", "Click cmdDentro"}));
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
    TickKeepingServices services(toolkit->Services());
    Runtime runtime(services);
    int first = 0;
    int second = 0;
    auto deliver = [&](std::size_t timer) {
        const TickKeepingServices::KeptTimer& kept = services.timers.at(timer);
        toolkit->DeliverTick(*kept.device, kept.onTimer);
    };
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
    TickKeepingServices services(toolkit->Services());
    Runtime runtime(services);
    Open();
    Recorder otherEvents;
    auto other = services.CreateWindow(ContractDesign(), otherEvents, window.get());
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
    toolkit->DeliverTick(*services.timers.at(0).device, services.timers.at(0).onTimer);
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
    WindowDesign modalDesign = ContractDesign();
    modalDesign.name = "frmModal";
    modalDesign.menus.clear();  // the keys the player presses go to it, none of the owner's
    auto modal = toolkit->Services().CreateWindow(modalDesign, modalEvents, window.get());
    bool openWhileModal = false;
    toolkit->WhileModal([&] {
        openWhileModal = modal->IsOpen() && toolkit->IsActive(*modal);
        toolkit->Click(*window, {"cmdOtro"});
        toolkit->PressFunctionKey(*window, 2);
        toolkit->Click(*modal, {"cmdOtro"});
        toolkit->CloseByUser(*modal);
    });
    modal->ShowModal();

    EXPECT_TRUE(openWhileModal);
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
    auto modal = toolkit->Services().CreateWindow(ContractDesign(), modalEvents, window.get());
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

TEST_F(WindowContract, ATickDueUnderANoticeOrThePromptIsDroppedButOneUnderAModalWindowRuns) {
    TickKeepingServices services(toolkit->Services());
    Runtime runtime(services);
    Open();
    int ticks = 0;
    auto timer = runtime.MakeTimer(3'600'000, [&] { ++ticks; });
    timer->SetRunning(true);
    auto tick = [&] {
        toolkit->DeliverTick(*services.timers.at(0).device, services.timers.at(0).onTimer);
    };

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
    auto modal = services.CreateWindow(ContractDesign(), modalEvents, window.get());
    toolkit->WhileModal([&] {
        tick();
        modal->Close();
    });
    modal->ShowModal();
    EXPECT_EQ(ticks, 2);
}

TEST_F(WindowContract, AControlShowsTheColoursAndFontItIsGivenAndANewBackColour) {
    design.font = {"Tahoma", 9.75, false, false};
    ControlDesign& centre = Designed(design, "lblCentro");
    centre.back = Colour::Of(0, 0, 255);
    centre.text = Colour::Of(255, 192, 128);
    centre.font = {"Comic Sans MS", 9, false, false};
    ControlDesign& right = Designed(design, "lblDerecha");
    right.back = Colour::System(SystemColour::btnFace);
    ControlDesign& button = Designed(design, "cmdOtro");
    button.back = Colour::Of(255, 255, 0);
    button.font = {"Arial", 12, true, true};
    ControlDesign& text = Designed(design, "txtNombre");
    text.back = Colour::Of(0, 128, 0);
    text.text = Colour::Of(255, 255, 255);
    // A size without a face takes the window's face.
    Designed(design, "chkMarca").font = {"", 12, true, false};
    Open();

    const Rgb blue{0, 0, 255};
    EXPECT_EQ(toolkit->BackColourShows(*window, {"lblCentro"}), blue);
    EXPECT_EQ(toolkit->ForeColourShows(*window, {"lblCentro"}), (Rgb{255, 192, 128}));
    EXPECT_EQ(toolkit->BackColourShows(*window, {"cmdOtro"}), (Rgb{255, 255, 0}));
    EXPECT_EQ(toolkit->BackColourShows(*window, {"txtNombre"}), (Rgb{0, 128, 0}));
    EXPECT_EQ(toolkit->ForeColourShows(*window, {"txtNombre"}), (Rgb{255, 255, 255}));
    const auto font = [&](const char* name) {
        const FontDesign shows = toolkit->FontShows(*window, {name});
        return std::tuple(shows.face, shows.points, shows.bold, shows.italic);
    };
    EXPECT_EQ(font("lblCentro"), std::tuple("Comic Sans MS", 9.0, false, false));
    EXPECT_EQ(font("cmdOtro"), std::tuple("Arial", 12.0, true, true));
    EXPECT_EQ(font("lblDerecha"), std::tuple("Tahoma", 9.75, false, false));
    EXPECT_EQ(font("chkMarca"), std::tuple("Tahoma", 12.0, true, false));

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
    ControlDesign& cell = Designed(design, "lblCentro");
    cell.accessibleName = "Celda";
    cell.accessibleDescription = "Agua";
    cell.captionIsValue = true;
    cell.pressable = true;
    Designed(design, "lblDerecha").accessibleDescription = "Encabezado";
    Designed(design, "cmdOtro").accessibleDescription = "Hace otra cosa";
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

}  // namespace
