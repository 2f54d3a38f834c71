// Pins the modal parts: the system message box with the request's title, text, icon and
// Spanish buttons, "&Sí" and "&No" answered by S and N, No the default of a yes/no box,
// Escape and the close button answering it No and an OK box OK; the name prompt with its title,
// prompt, empty field and captions, giving the typed text or nothing; and an open window shown
// again, loaded once. A window shown modally is in the contract of the window services.

#include <gtest/gtest.h>

#include <vector>

#include "inputbox.h"
#include "messagebox.h"
#include "win32harness.h"

namespace {

using namespace win32test;

constexpr int kMessageText = 0xFFFF;  // the message box's static that holds its text

// Filled by Look while the box is still up, since its handle is of no use once the box is
// answered. The defaults are what a failed look leaves behind: no buttons, no default, an enabled
// owner.
struct SeenBox {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;  // OK, Yes, No, Cancel as there are
    bool icon = false;
    int defaultButton = 0;  // the one drawn as the default, which has the focus
    bool ownerEnabled = true;
};

// Whether the box shows an icon: a static of the icon kind that holds one.
bool ShowsIcon(HWND box) {
    // The flag travels through the LPARAM because a lambda with captures cannot become the
    // system's callback. EnumChildWindows returns only after the last child, so the address of
    // this local stays good throughout.
    bool shown = false;
    ::EnumChildWindows(
        box,
        [](HWND child, LPARAM result) -> BOOL {
            // The kind of a static is a number in the low style bits, not a flag, so it is masked
            // and compared whole. SS_ICON is 3, and a bare bit test would also match SS_CENTER (1)
            // and SS_RIGHT (2).
            const LONG_PTR style = ::GetWindowLongPtrW(child, GWL_STYLE);
            if (ClassOf(child) == "Static" && (style & SS_TYPEMASK) == SS_ICON &&
                ::IsWindowVisible(child) && ::SendMessageW(child, STM_GETICON, 0, 0) != 0) {
                *reinterpret_cast<bool*>(result) = true;
            }
            // TRUE keeps the enumeration going. Later children can only set the flag, never clear
            // it.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    return shown;
}

// An absent button and a hidden one both give an empty string, which Look takes as no button.
std::string ButtonText(HWND box, int id) {
    const HWND button = ::GetDlgItem(box, id);
    return button && ::IsWindowVisible(button) ? Text(button) : std::string();
}

SeenBox Look(HWND box, HWND owner) {
    SeenBox seen;
    seen.title = Text(box);
    seen.text = Text(::GetDlgItem(box, kMessageText));
    // The order of the ids fixes the order of the captions, so a yes/no box gives Sí before No
    // wherever the buttons stand on the screen.
    for (const int id : {IDOK, IDYES, IDNO, IDCANCEL}) {
        const std::string caption = ButtonText(box, id);
        if (!caption.empty()) seen.buttons.push_back(caption);
    }
    seen.icon = ShowsIcon(box);
    for (const int id : {IDOK, IDYES, IDNO}) {
        const HWND button = ::GetDlgItem(box, id);
        const bool drawnAsDefault =
            button && (::GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        // Both signs must agree on one button, otherwise the field stays 0. GetFocus knows only
        // the calling thread's focus, so this has to run on the thread that owns the box.
        if (drawnAsDefault && ::GetFocus() == button) seen.defaultButton = id;
    }
    // With no owner given there is nothing to ask, and the field keeps its default of true.
    seen.ownerEnabled = owner ? ::IsWindowEnabled(owner) != FALSE : true;
    return seen;
}

class DialogsTest : public testing::Test {
protected:
    void SetUp() override {
        owner = services.CreateWindow(Form("Owner", 6000, 3000), events, nullptr);
        owner->Show();
        Settle(services);
    }

    HWND OwnerHandle() { return Real(owner).Handle(); }

    // Shows the box, looks at it and closes it with act; what was seen and answered.
    std::pair<SeenBox, MessageBoxResult> Show(const MessageBoxRequest& request,
                                              std::function<void(HWND)> act) {
        SeenBox seen;
        // Set up before the box opens, because ShowMessageBox returns only once the box is
        // answered. Look comes before act, which closes the box and lets the owner be enabled
        // again.
        const WhenDialogOpens hand([&](HWND box) {
            seen = Look(box, OwnerHandle());
            act(box);
        });
        const MessageBoxResult answer = services.ShowMessageBox(owner.get(), request);
        // An EXPECT, since gtest's ASSERT macros return without a value and this method has one to
        // give.
        EXPECT_TRUE(hand.Acted()) << "no box was seen";
        return {seen, answer};
    }

    // Members are destroyed from last to first: the owner window goes before the log it reports
    // to, and both before the services.
    Win32Services services;
    RecordedEvents events;
    std::unique_ptr<::Window> owner;
};

// Goes straight to the button by its id, whichever control has the focus; Type depends on the
// focus instead.
void Press(HWND box, int id) { ::SendMessageW(::GetDlgItem(box, id), BM_CLICK, 0, 0); }

// Keys as the keyboard gives them to the dialog's focused control.
void Type(WORD key) {
    // A press and its release, sent as one batch. SendInput only queues them, so the dialog takes
    // the key after the calling hand has returned.
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = key;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, inputs, sizeof(INPUT));
}
// The handle is unused, as the focus decides who gets the key; the parameter lets the function
// stand in a list of ways to close a dialog.
void Escape(HWND) { Type(VK_ESCAPE); }
void Enter(HWND) { Type(VK_RETURN); }

// The same command the title bar's close button gives. It is posted, so the hand finishes before
// the dialog starts to close.
void CloseButton(HWND box) { ::PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); }

// Every kind gets all three captions, and the box shows just those its kind needs: Aceptar alone,
// or Sí and No.
MessageBoxRequest Request(MessageBoxKind kind) {
    return {"¿Quieres empezar de nuevo?", "Ondamar", kind, "Aceptar", "Sí", "No"};
}

TEST_F(DialogsTest, AYesNoBoxShowsSiAndNoWithTheirAccessKeysAndNoTheDefaultOverADisabledOwner) {
    const auto [seen, answer] =
        Show(Request(MessageBoxKind::yesNoDefaultNo), [](HWND box) { Press(box, IDYES); });
    EXPECT_EQ(seen.title, "Ondamar");
    EXPECT_EQ(seen.text, "¿Quieres empezar de nuevo?");
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"&Sí", "&No"}));
    EXPECT_EQ(seen.defaultButton, IDNO);
    EXPECT_FALSE(seen.icon);
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_EQ(answer, MessageBoxResult::yes);
    EXPECT_TRUE(::IsWindowEnabled(OwnerHandle()));
}

// Enter belongs here because No is the default button. Each way gets a box of its own, as
// answering closes it.
TEST_F(DialogsTest, NoEnterEscapeAndTheCloseButtonAnswerAYesNoBoxNo) {
    const std::function<void(HWND)> ways[] = {[](HWND box) { Press(box, IDNO); }, Enter, Escape,
                                              CloseButton};
    for (const auto& way : ways) {
        EXPECT_EQ(Show(Request(MessageBoxKind::yesNoDefaultNo), way).second, MessageBoxResult::no);
    }
}

// A box that a key left open is answered with the other button after a while, so that the
// test fails rather than waits.
struct OtherAnswerLater {
    static inline HWND box = nullptr;
    static inline int button = 0;
    static void Arm(HWND open, int other) {
        box = open;
        button = other;
        ::SetTimer(nullptr, 0, 3000, Fire);
    }
    static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
        ::KillTimer(nullptr, id);
        if (::IsWindow(box)) Press(box, button);
    }
};

// The letters as the player types them, without Alt, with the focus on No as the box opens.
TEST_F(DialogsTest, SAndNAnswerAYesNoBox) {
    struct KeyCase {
        WORD key;
        MessageBoxResult answer;
        int otherButton;
    };
    const KeyCase keys[] = {{'S', MessageBoxResult::yes, IDNO}, {'N', MessageBoxResult::no, IDYES}};
    for (const KeyCase& key : keys) {
        const auto answered = Show(Request(MessageBoxKind::yesNoDefaultNo), [&](HWND box) {
            OtherAnswerLater::Arm(box, key.otherButton);
            Type(key.key);
        });
        EXPECT_EQ(answered.second, key.answer) << static_cast<char>(key.key);
    }
}

struct KindCase {
    MessageBoxKind kind;
    bool icon;
};

TEST_F(DialogsTest, AnOkBoxShowsAceptarWithItsKindsIconAndAnyCloseIsOk) {
    const KindCase kinds[] = {{MessageBoxKind::ok, false},
                              {MessageBoxKind::okCritical, true},
                              {MessageBoxKind::okExclamation, true},
                              {MessageBoxKind::okInformation, true}};
    for (const KindCase& kind : kinds) {
        const auto [seen, answer] = Show(Request(kind.kind), [](HWND box) { Press(box, IDOK); });
        EXPECT_EQ(seen.buttons, std::vector<std::string>{"Aceptar"});
        EXPECT_EQ(seen.icon, kind.icon) << static_cast<int>(kind.kind);
        EXPECT_EQ(answer, MessageBoxResult::ok);
    }
    // Neither way presses the button, yet the answer is still ok: a box with one button has no
    // other answer to give.
    EXPECT_EQ(Show(Request(MessageBoxKind::ok), Escape).second, MessageBoxResult::ok);
    EXPECT_EQ(Show(Request(MessageBoxKind::ok), CloseButton).second, MessageBoxResult::ok);
}

// The values are written out as numbers, so the check does not lean on the constants' names. The
// yes/no kind must join two flags, 4 + 256 = 260, one for its pair of buttons and one for the
// default.
TEST_F(DialogsTest, TheKindsGiveTheirFlags) {
    EXPECT_EQ(MessageBoxFlags(MessageBoxKind::ok), 0u);
    EXPECT_EQ(MessageBoxFlags(MessageBoxKind::okCritical), 16u);
    EXPECT_EQ(MessageBoxFlags(MessageBoxKind::okExclamation), 48u);
    EXPECT_EQ(MessageBoxFlags(MessageBoxKind::okInformation), 64u);
    EXPECT_EQ(MessageBoxFlags(MessageBoxKind::yesNoDefaultNo), 4u + 256u);
}

TEST_F(DialogsTest, ABoxWithNoOwnerKeepsTheUserOutOfEveryWindow) {
    // Starts as true so that the test fails if the hand never runs. The owner window is open but
    // not passed on, and must be disabled all the same.
    bool ownerEnabled = true;
    const WhenDialogOpens hand([&](HWND box) {
        ownerEnabled = ::IsWindowEnabled(OwnerHandle()) != FALSE;
        Press(box, IDOK);
    });
    services.ShowMessageBox(nullptr, Request(MessageBoxKind::ok));
    EXPECT_TRUE(hand.Acted());
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(::IsWindowEnabled(OwnerHandle()));
}

struct SeenPrompt {
    std::string title;
    std::string prompt;
    std::string field;
    std::string ok;
    std::string cancel;
    bool ownerEnabled = true;
};

TEST_F(DialogsTest, ThePromptShowsItsTextsAndAnEmptyFieldAndGivesWhatWasTyped) {
    SeenPrompt seen;
    const WhenDialogOpens hand([&](HWND dialog) {
        // Read in the order the fields are declared, and before the name is put in, so that field
        // holds what the prompt opened with.
        seen = {Text(dialog),
                Text(::GetDlgItem(dialog, kInputBoxPrompt)),
                Text(::GetDlgItem(dialog, kInputBoxField)),
                Text(::GetDlgItem(dialog, IDOK)),
                Text(::GetDlgItem(dialog, IDCANCEL)),
                ::IsWindowEnabled(OwnerHandle()) != FALSE};
        ::SetWindowTextW(::GetDlgItem(dialog, kInputBoxField), L"Iñaki");
        Press(dialog, IDOK);
    });
    const auto typed = services.ShowInputBox(
        owner.get(), {"¡Has ganado! Escribe tu nombre", "Ondamar", "Aceptar", "Cancelar"});
    ASSERT_TRUE(hand.Acted());
    EXPECT_EQ(seen.title, "Ondamar");
    EXPECT_EQ(seen.prompt, "¡Has ganado! Escribe tu nombre");
    EXPECT_EQ(seen.field, "");
    EXPECT_EQ(seen.ok, "Aceptar");
    EXPECT_EQ(seen.cancel, "Cancelar");
    EXPECT_FALSE(seen.ownerEnabled);
    // Compared as an optional, so a cancelled prompt (nullopt) and an empty name would both fail,
    // and the ñ must survive the way from wide text to UTF-8.
    EXPECT_EQ(typed, std::optional<std::string>("Iñaki"));
}

// Letters as the keyboard sends them, whatever its layout.
void TypeText(const std::wstring& text) {
    // Each letter becomes a press and a release, so "Iñaki" makes 10 inputs, sent in one call to
    // keep other input from falling between them.
    std::vector<INPUT> inputs;
    for (const wchar_t letter : text) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        // With KEYEVENTF_UNICODE the scan code carries the UTF-16 unit itself and wVk must be 0,
        // which the empty braces above ensure.
        input.ki.wScan = letter;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        inputs.push_back(input);
        input.ki.dwFlags |= KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The prompt opens with the focus in its field: a player who types the name at once and
// presses Enter saves what was typed.
TEST_F(DialogsTest, ANameTypedAsThePromptOpensAndEnterGiveWhatWasTyped) {
    // The field is neither looked up nor focused here, so the letters arrive only if the prompt
    // did that itself. Enter is queued behind them and cannot overtake the name.
    const WhenDialogOpens hand([](HWND) {
        TypeText(L"Iñaki");
        Type(VK_RETURN);
    });
    const auto typed = services.ShowInputBox(
        owner.get(), {"¡Has ganado! Escribe tu nombre", "Ondamar", "Aceptar", "Cancelar"});
    ASSERT_TRUE(hand.Acted());
    EXPECT_EQ(typed, std::optional<std::string>("Iñaki"));
}

TEST_F(DialogsTest, CancelEscapeAndTheCloseButtonGiveNothing) {
    const std::function<void(HWND)> ways[] = {[](HWND dialog) { Press(dialog, IDCANCEL); }, Escape,
                                              CloseButton};
    for (const auto& way : ways) {
        // A name is put in first, so getting nothing back shows that the text was dropped and not
        // that the field was empty.
        const WhenDialogOpens hand([&](HWND dialog) {
            ::SetWindowTextW(::GetDlgItem(dialog, kInputBoxField), L"Ana");
            way(dialog);
        });
        const auto typed =
            services.ShowInputBox(owner.get(), {"Nombre", "Ondamar", "Aceptar", "Cancelar"});
        EXPECT_TRUE(hand.Acted());
        EXPECT_EQ(typed, std::nullopt);
    }
}

TEST_F(DialogsTest, APromptWithNoOwnerKeepsTheUserOutOfEveryWindow) {
    bool ownerEnabled = true;
    const WhenDialogOpens hand([&](HWND dialog) {
        ownerEnabled = ::IsWindowEnabled(OwnerHandle()) != FALSE;
        Press(dialog, IDCANCEL);
    });
    services.ShowInputBox(nullptr, {"Nombre", "Ondamar", "Aceptar", "Cancelar"});
    EXPECT_TRUE(hand.Acted());
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(::IsWindowEnabled(OwnerHandle()));
}

TEST_F(DialogsTest, EnterInThePromptIsOk) {
    const WhenDialogOpens hand([](HWND dialog) {
        ::SetWindowTextW(::GetDlgItem(dialog, kInputBoxField), L"Ana");
        // A real key to the focused control, not a click sent to OK, so it tests the dialog's own
        // handling of Enter.
        Enter(dialog);
    });
    const auto typed =
        services.ShowInputBox(owner.get(), {"Nombre", "Ondamar", "Aceptar", "Cancelar"});
    EXPECT_EQ(typed, std::optional<std::string>("Ana"));
}

TEST_F(DialogsTest, ShowingAnOpenWindowLoadsItOnce) {
    // A log of its own keeps the owner's events out of the comparison. It is declared before the
    // window that writes to it, and so outlives it.
    RecordedEvents otherEvents;
    auto other = services.CreateWindow(Form("Fame", 3000, 2000), otherEvents, nullptr);
    other->Show();
    other->Show();
    EXPECT_EQ(otherEvents.log, std::vector<std::string>{"Load"});
    EXPECT_TRUE(other->IsOpen());
    EXPECT_TRUE(::IsWindowVisible(Real(other).Handle()));
}

}  // namespace
