// Pins what a Windows screen reader gets of the controls in the program's own process: each
// kind's name, value, description, role, state and default action; one piece of news per
// change; a press that raises Click once, after the reader's call, and never on a control the
// user could not use; the client area's and menu bar's names; and an object held past its
// window that answers with an error.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "readerclient.h"
#include "win32harness.h"

namespace {

using namespace win32test;

WindowDesign ReaderWindow() {
    WindowDesign window = Form("Lector", 9000, 5000);
    window.accessibleName = "Zona de prueba";
    window.menuBarAccessibleName = "Menú";
    window.menus.push_back({"mnuArchivo", "Archivo", "", 0, false, true});
    window.menus.push_back({"mnuSalir", "Salir", "mnuArchivo", 0, false, true});
    for (int i = 0; i < 2; ++i) {
        ControlDesign cell =
            Control("Celda", ControlKind::label, 240 + 480 * i, 240, 375, 375, "", i);
        cell.border = true;
        cell.captionIsValue = true;
        cell.pressable = true;
        cell.accessibleName = "Celda " + std::to_string(i);
        cell.accessibleDescription = "Lugar para un barco";
        window.controls.push_back(cell);
    }
    ControlDesign line = Control("lblLinea", ControlKind::label, 240, 960, 3000, 375, "Mi turno");
    line.captionIsValue = true;
    line.liveRegion = true;
    line.accessibleName = "Estado";
    line.accessibleDescription = "De quién es el turno";
    window.controls.push_back(line);
    ControlDesign title = Control("lblTitulo", ControlKind::label, 240, 1560, 3000, 375, "Título");
    title.accessibleDescription = "Encabezado";
    window.controls.push_back(title);
    ControlDesign button =
        Control("cmdBoton", ControlKind::commandButton, 4000, 240, 1335, 375, "enter");
    button.accessibleName = "Comprobar código";
    button.accessibleDescription = "Muestra los barcos";
    button.tabIndex = 0;
    window.controls.push_back(button);
    ControlDesign text = Control("txtCodigo", ControlKind::textBox, 4000, 960, 1335, 375, "abc");
    text.accessibleName = "Código de trucos";
    text.tabIndex = 1;
    window.controls.push_back(text);
    ControlDesign image = Control("imgFoto", ControlKind::image, 4000, 1560, 900, 900);
    image.accessibleName = "Barcos en el mar";
    window.controls.push_back(image);
    return window;
}

MessageBoxRequest Notice() {
    MessageBoxRequest notice;
    notice.text = "Tocado";
    notice.okText = "Aceptar";
    return notice;
}

class AccessibilityTest : public testing::Test {
protected:
    void SetUp() override {
        window = services.CreateWindow(design, events, nullptr);
        window->Show();
        Settle(services);
        events.log.clear();
    }

    HWND Handle(std::string_view name, int index = -1) {
        return Real(window).ControlHandle({name, index});
    }
    reader::Object Of(std::string_view name, int index = -1) {
        return reader::ObjectOf(Handle(name, index));
    }
    // Lets the news that are on their way arrive; a second one would come with the first.
    void Hear(bool expected) {
        if (expected) {
            PumpUntil(
                services, [this] { return !recorder.heard.empty(); }, std::chrono::seconds(2));
        }
        PumpUntil(
            services, [] { return false; }, std::chrono::milliseconds(300));
    }

    Win32Services services;
    WindowDesign design = ReaderWindow();
    RecordedEvents events;
    std::unique_ptr<::Window> window;
    reader::EventRecorder recorder{::GetCurrentProcessId()};
};

struct Reading {
    const char* control;
    int index;
    std::optional<std::string> name;
    std::optional<std::string> value;
    std::optional<std::string> description;
    std::optional<long> role;
    std::optional<std::string> defaultAction;
};

TEST_F(AccessibilityTest, EachKindReadsItsNameValueDescriptionRoleAndAction) {
    const Reading readings[] = {
        {"Celda", 1, "Celda 1", "", "Lugar para un barco", ROLE_SYSTEM_PUSHBUTTON, "Pulsar"},
        {"lblLinea", -1, "Estado", "Mi turno", "De quién es el turno", ROLE_SYSTEM_STATICTEXT, ""},
        // Named by its caption.
        {"lblTitulo", -1, "Título", std::nullopt, "Encabezado", ROLE_SYSTEM_STATICTEXT, ""},
        {"cmdBoton", -1, "Comprobar código", std::nullopt, "Muestra los barcos", std::nullopt,
         std::nullopt},
        {"txtCodigo", -1, "Código de trucos", "abc", std::nullopt, std::nullopt, std::nullopt},
        {"imgFoto", -1, "Barcos en el mar", std::nullopt, std::nullopt, ROLE_SYSTEM_GRAPHIC,
         std::nullopt},
    };
    for (const Reading& expected : readings) {
        SCOPED_TRACE(expected.control);
        const reader::Object object = Of(expected.control, expected.index);
        ASSERT_TRUE(object);
        EXPECT_EQ(reader::Name(object.get()), expected.name);
        if (expected.value) {
            EXPECT_EQ(reader::Value(object.get()), expected.value);
        }
        if (expected.description) {
            EXPECT_EQ(reader::Description(object.get()), expected.description);
        }
        if (expected.role) {
            EXPECT_EQ(reader::Role(object.get()), expected.role);
        }
        if (expected.defaultAction) {
            EXPECT_EQ(reader::DefaultAction(object.get()), expected.defaultAction);
        }
    }
}

TEST_F(AccessibilityTest, StateFollowsTheControl) {
    const reader::Object cell = Of("Celda", 0);
    const reader::Object title = Of("lblTitulo");
    ASSERT_TRUE(cell && title);
    EXPECT_EQ(reader::State(cell.get()), 0L);
    EXPECT_EQ(reader::State(title.get()), long{STATE_SYSTEM_READONLY});
    window->SetEnabled({"Celda", 0}, false);
    EXPECT_EQ(reader::State(cell.get()), long{STATE_SYSTEM_UNAVAILABLE});
    window->SetEnabled({"Celda", 0}, true);
    window->SetVisible({"Celda", 0}, false);
    EXPECT_EQ(reader::State(cell.get()), long{STATE_SYSTEM_INVISIBLE});
}

TEST_F(AccessibilityTest, TheClientAreaAndTheMenuBarHaveTheirNames) {
    const reader::Object client = reader::ObjectOf(Real(window).Handle(), OBJID_CLIENT);
    const reader::Object menuBar = reader::ObjectOf(Real(window).Handle(), OBJID_MENU);
    ASSERT_TRUE(client && menuBar);
    EXPECT_EQ(reader::Name(client.get()), "Zona de prueba");
    EXPECT_EQ(reader::Name(menuBar.get()), "Menú");
    EXPECT_EQ(reader::Role(menuBar.get()), long{ROLE_SYSTEM_MENUBAR});
}

struct Change {
    const char* what;
    std::function<void(::Window&)> make;
    const char* control;
    int index;
    DWORD event;  // the one piece of news; 0: none
    DWORD alsoEvent;
    std::function<std::optional<std::string>(IAccessible*)> read;
    std::string reads;
};

TEST_F(AccessibilityTest, EachChangeIsNewsOnceAndReadsBackNew) {
    ASSERT_TRUE(recorder.Hooked());
    const Change changes[] = {
        {"a cell's caption",
         [](::Window& w) {
             w.SetCaption({"Celda", 0}, " 5");
         },
         "Celda", 0, EVENT_OBJECT_VALUECHANGE, 0, reader::Value, " 5"},
        {"a cell's look",
         [](::Window& w) {
             w.SetAccessibleDescription({"Celda", 0}, "Agua");
         },
         "Celda", 0, EVENT_OBJECT_DESCRIPTIONCHANGE, 0, reader::Description, "Agua"},
        {"a cell's look again",
         [](::Window& w) {
             w.SetAccessibleDescription({"Celda", 0}, "Tocado");
         },
         "Celda", 0, EVENT_OBJECT_DESCRIPTIONCHANGE, 0, reader::Description, "Tocado"},
        {"a cell's look taken away",
         [](::Window& w) {
             w.SetAccessibleDescription({"Celda", 0}, "");
         },
         "Celda", 0, EVENT_OBJECT_DESCRIPTIONCHANGE, 0, reader::Description, "Lugar para un barco"},
        {"the status line", [](::Window& w) { w.SetCaption({"lblLinea"}, "Tu turno"); }, "lblLinea",
         -1, EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED, reader::Value, "Tu turno"},
        {"a caption that names", [](::Window& w) { w.SetCaption({"lblTitulo"}, "Otro"); },
         "lblTitulo", -1, EVENT_OBJECT_NAMECHANGE, 0, reader::Name, "Otro"},
        {"the same caption again", [](::Window& w) { w.SetCaption({"lblLinea"}, "Tu turno"); },
         "lblLinea", -1, 0, 0, reader::Value, "Tu turno"},
        {"the same look again",
         [](::Window& w) {
             w.SetAccessibleDescription({"Celda", 0}, "");
         },
         "Celda", 0, 0, 0, reader::Description, "Lugar para un barco"},
    };
    const DWORD kinds[] = {EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE,
                           EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_LIVEREGIONCHANGED};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const HWND control = Handle(change.control, change.index);
        const reader::Object object = reader::ObjectOf(control);
        ASSERT_TRUE(object);
        recorder.heard.clear();
        change.make(*window);
        Hear(change.event != 0);
        for (const DWORD kind : kinds) {
            const int expected = (kind == change.event) + (kind == change.alsoEvent);
            EXPECT_EQ(recorder.Count(kind, control), expected) << "event " << std::hex << kind;
        }
        EXPECT_EQ(recorder.heard.size(), (change.event != 0) + (change.alsoEvent != 0u));
        EXPECT_EQ(change.read(object.get()), change.reads);
    }
}

TEST_F(AccessibilityTest, APressRaisesClickOnceAfterTheCallReturns) {
    const reader::Object cell = Of("Celda", 1);
    ASSERT_TRUE(cell);
    ASSERT_EQ(reader::Press(cell.get()), S_OK);
    EXPECT_TRUE(events.log.empty());
    Settle(services);
    EXPECT_EQ(events.log, std::vector<std::string>{"Click Celda 1"});
    // A label that does nothing when clicked has nothing to press.
    const reader::Object title = Of("lblTitulo");
    EXPECT_TRUE(FAILED(reader::Press(title.get())));
    Settle(services);
    EXPECT_EQ(events.log.size(), 1u);
}

TEST_F(AccessibilityTest, APressOnAControlTheUserCannotUseIsRefused) {
    struct Case {
        const char* what;
        std::function<void(::Window&)> block;
    };
    const Case cases[] = {
        {"disabled",
         [](::Window& w) {
             w.SetEnabled({"Celda", 0}, false);
         }},
        {"hidden",
         [](::Window& w) {
             w.SetVisible({"Celda", 0}, false);
         }},
    };
    for (const Case& blocked : cases) {
        SCOPED_TRACE(blocked.what);
        window = services.CreateWindow(design, events, nullptr);
        window->Show();
        events.log.clear();
        const reader::Object cell = Of("Celda", 0);
        ASSERT_TRUE(cell);
        blocked.block(*window);
        EXPECT_TRUE(FAILED(reader::Press(cell.get())));
        Settle(services);
        EXPECT_TRUE(events.log.empty());
    }
}

TEST_F(AccessibilityTest, APressUnderAnOpenNoticeIsRefused) {
    const reader::Object cell = Of("Celda", 0);
    ASSERT_TRUE(cell);
    HRESULT pressedUnder = S_OK;
    {
        const WhenDialogOpens act([&](HWND box) {
            pressedUnder = reader::Press(cell.get());
            ::PostMessageW(box, WM_COMMAND, IDOK, 0);
        });
        services.ShowMessageBox(window.get(), Notice());
        EXPECT_TRUE(act.Acted());
    }
    EXPECT_TRUE(FAILED(pressedUnder));
    Settle(services);
    EXPECT_TRUE(events.log.empty());
}

TEST_F(AccessibilityTest, APressThatANoticeOvertakesIsDropped) {
    const reader::Object cell = Of("Celda", 0);
    ASSERT_TRUE(cell);
    // On its way when the notice opens, and run by the notice's own loop.
    ASSERT_EQ(reader::Press(cell.get()), S_OK);
    {
        const WhenDialogOpens act([](HWND box) { ::PostMessageW(box, WM_COMMAND, IDOK, 0); });
        services.ShowMessageBox(window.get(), Notice());
        EXPECT_TRUE(act.Acted());
    }
    Settle(services);
    EXPECT_TRUE(events.log.empty());
}

TEST_F(AccessibilityTest, AnObjectHeldPastItsWindowAnswersAnError) {
    reader::Object cell = Of("Celda", 0);
    reader::Object client = reader::ObjectOf(Real(window).Handle(), OBJID_CLIENT);
    ASSERT_TRUE(cell && client);
    ASSERT_EQ(reader::Press(cell.get()), S_OK);
    window.reset();
    Settle(services);
    EXPECT_EQ(reader::Name(cell.get()), std::nullopt);
    EXPECT_EQ(reader::Value(cell.get()), std::nullopt);
    EXPECT_TRUE(FAILED(reader::Press(cell.get())));
    EXPECT_EQ(reader::Name(client.get()), std::nullopt);
    // The error is the one a reader in another process gets from an object let go.
    BSTR name = nullptr;
    VARIANT role;
    EXPECT_EQ(cell->get_accName(reader::Self(), &name), RPC_E_DISCONNECTED);
    EXPECT_EQ(cell->get_accRole(reader::Self(), &role), RPC_E_DISCONNECTED);
    EXPECT_EQ(cell->accDoDefaultAction(reader::Self()), RPC_E_DISCONNECTED);
    EXPECT_EQ(client->get_accName(reader::Self(), &name), RPC_E_DISCONNECTED);
    EXPECT_TRUE(events.log.empty());
    cell.reset();
    client.reset();
}

}  // namespace
