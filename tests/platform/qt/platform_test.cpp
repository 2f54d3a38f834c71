// Pins the platform layer: twips to pixels, the system colours read from the palette, game
// timers that never nest (nor tick under a notice), the dialog seam's bookkeeping, and the real
// message boxes and name prompt with their Spanish buttons.

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "application.h"
#include "dialogs.h"
#include "gametimer.h"
#include "systemcolours.h"
#include "testenvironment.h"
#include "whenmodalopens.h"
#include "twips.h"

// Each case calls the platform functions directly and checks what comes back, mostly without
// waiting for real time: timers are ticked by hand, or given a zero interval and pumped. Dialog
// cases take one of two routes. Either a scripted seam answers in place of a box and runs a
// callback while the dialog counts as open, or a callback is armed first and acts on the real
// modal widget once it appears. The seam, the palette and the open-dialog count are shared by the
// whole process, so a case must leave them as it found them. The declaration here lets
// SystemColour travel in a test data column.
Q_DECLARE_METATYPE(SystemColour)

namespace {

// Answers every dialog with a scripted value and lets a test act while the "dialog" is open.
class ScriptedDialogs final : public DialogSeam {
public:
    // Runs inside Notice and AskText before they return, so anything it checks or calls happens
    // while the dialog still counts as open. It may open another notice, which comes back into
    // this same object; left empty, it is skipped.
    std::function<void()> whileOpen;
    NoticeAnswer answer = NoticeAnswer::yes;
    QString typed = QStringLiteral("Ana");
    struct Request {
        QString text;
        QString title;
        NoticeStyle style;
    };
    // Holds notices only, in the order they were opened; prompts leave no record here.
    std::vector<Request> notices;

    NoticeAnswer Notice(QWidget*, const QString& text, const QString& title,
                        NoticeStyle style) override {
        // Recorded before the callback runs, so an outer notice comes before one nested in it, and
        // the callback can tell from the size how deep it is.
        notices.push_back({text, title, style});
        if (whileOpen) whileOpen();
        // Read after the callback, so a callback that changes the answer changes this very reply.
        return answer;
    }
    QString AskText(QWidget*, const QString&) override {
        if (whileOpen) whileOpen();
        return typed;
    }
};

// QMessageBox::button gives null for a button the box does not have. The marker turns that into
// text a test can compare, so a missing button is checked like any other.
QString ButtonText(QMessageBox* box, QMessageBox::StandardButton which) {
    QAbstractButton* button = box->button(which);
    return button ? button->text() : QStringLiteral("<none>");
}

}  // namespace

// Qt Test runs each private slot as a case, and one with a twin ending in _data once per row. A
// failed QCOMPARE or QVERIFY returns from the function at once, so shared state has to be restored
// before the check or in cleanup.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every case and row, failed ones included. The scripted seams are locals of their
    // test, so without this a later dialog would reach a destroyed object, and the real boxes
    // would not open.
    void cleanup() { SetDialogSeam(nullptr); }

    // A pixel is 15 twips and the result goes to the nearest whole one: 5663 / 15 = 377.53 gives
    // 378, and -23 / 15 = -1.53 gives -2. As 15 is odd, no whole number of twips falls exactly on
    // half a pixel.
    void twipsToPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("cell width") << 375 << 25;
        QTest::newRow("main window width") << 10650 << 710;
        QTest::newRow("main window height") << 9555 << 637;
        QTest::newRow("rounds down below half") << 5654 << 377;
        QTest::newRow("rounds up from half") << 5663 << 378;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("seven is under half a pixel") << 7 << 0;
        QTest::newRow("eight is over half a pixel") << 8 << 1;
        QTest::newRow("negative rounds away from zero") << -23 << -2;
        QTest::newRow("negative rounds toward zero") << -22 << -1;
    }
    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(TwipsToPixels(twips), pixels);
    }

    // The four numbers are left, top, width and height, not two corners: 7080 / 15 = 472 is the
    // width as it stands. All are multiples of 15, so rounding plays no part here.
    void twipsRectConvertsEachSide() {
        QCOMPARE(TwipsRect(150, 60, 7080, 4050), QRect(10, 4, 472, 270));
        QCOMPARE(TwipsSize(7380, 4245), QSize(492, 283));
    }

    // No row expects 6 or 8, the colours given to the Window and WindowText roles. Were window
    // read from QPalette::Window instead of Base, it would come out as 6 and not 4.
    void systemColoursFollowThePalette_data() {
        QTest::addColumn<SystemColour>("colour");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("button face") << SystemColour::btnFace << QColor(1, 0, 0);
        QTest::newRow("button text") << SystemColour::btnText << QColor(2, 0, 0);
        QTest::newRow("highlight text") << SystemColour::highlightText << QColor(3, 0, 0);
        QTest::newRow("window is the base") << SystemColour::window << QColor(4, 0, 0);
        QTest::newRow("window text is the text") << SystemColour::windowText << QColor(5, 0, 0);
        QTest::newRow("menu is the menu's own window") << SystemColour::menu << QColor(7, 0, 0);
    }
    void systemColoursFollowThePalette() {
        QFETCH(SystemColour, colour);
        QFETCH(QColor, expected);

        // Every role a colour of its own, and menus unlike windows, so a wrong role shows.
        const QPalette saved = QApplication::palette();
        QPalette palette = saved;
        palette.setColor(QPalette::Button, QColor(1, 0, 0));
        palette.setColor(QPalette::ButtonText, QColor(2, 0, 0));
        palette.setColor(QPalette::HighlightedText, QColor(3, 0, 0));
        palette.setColor(QPalette::Base, QColor(4, 0, 0));
        palette.setColor(QPalette::Text, QColor(5, 0, 0));
        palette.setColor(QPalette::Window, QColor(6, 0, 0));
        palette.setColor(QPalette::WindowText, QColor(8, 0, 0));
        QPalette menuPalette = palette;
        menuPalette.setColor(QPalette::Window, QColor(7, 0, 0));
        // The application palette goes first: setting it without a class name overrides palettes
        // set for single classes, so the menu's own would be lost in the other order.
        QApplication::setPalette(palette);
        QApplication::setPalette(menuPalette, "QMenu");

        const QColor actual = SystemColourValue(colour);

        // Restored before the comparison, because a failing QCOMPARE returns and would leave the
        // test colours to the cases that follow.
        QApplication::setPalette(saved, "QMenu");
        QApplication::setPalette(saved);
        QCOMPARE(actual, expected);
    }

    // Both macros must expand to string literals, or QStringLiteral does not compile.
    void builtInTextsAreCompiledIn() {
        QCOMPARE(RevealCode(), QStringLiteral(ONDAMAR_TEST_REVEAL_CODE));
        QCOMPARE(MakerWebAddress(), QStringLiteral(ONDAMAR_TEST_MAKER_WEB_ADDRESS));
        QCOMPARE(ApplicationTitle(), QStringLiteral("Ondamar"));
        QCOMPARE(ApplicationFolder(), QCoreApplication::applicationDirPath());
    }

    // The value is bracketed between two readings of the clock. Late in the day neighbouring
    // floats lie 1/128 s apart, about 0.008, which the margin of 0.01 covers. Across midnight the
    // second reading would be the smaller one and the bracket would mean nothing, hence the skip.
    void secondsSinceMidnightKeepTheFraction() {
        const double before = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        const float seconds = SecondsSinceMidnight();
        const double after = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        if (after < before) QSKIP("midnight passed during the test");
        // Single precision keeps about a hundredth of a second late in the day.
        QVERIFY2(
            seconds >= before - 0.01 && seconds <= after + 0.01,
            qPrintable(QStringLiteral("%1 not in [%2, %3]").arg(seconds).arg(before).arg(after)));
    }

    void aTickInsideATickIsDropped_data() {
        QTest::addColumn<bool>("sameTimer");
        QTest::newRow("the same timer") << true;
        QTest::newRow("the other timer") << false;
    }
    // Nothing pumps events here, so the 1000 ms interval never fires and only the direct Tick
    // calls count. A nested tick let in would show as outerTicks 2 for the same timer, or
    // innerTicks 1 for the other.
    void aTickInsideATickIsDropped() {
        QFETCH(bool, sameTimer);
        int outerTicks = 0;
        int innerTicks = 0;
        GameTimer* target = nullptr;
        // Only the first tick tries to nest: a timer that let it in fails the counts below
        // instead of recursing until the stack runs out.
        GameTimer outer(1000, [&] {
            ++outerTicks;
            if (outerTicks == 1) target->Tick();
        });
        GameTimer other(1000, [&] { ++innerTicks; });
        // The callback captures target by reference, so it can be set once both timers exist, but
        // it must be set before the first Tick.
        target = sameTimer ? &outer : &other;
        outer.SetRunning(true);

        outer.Tick();
        QCOMPARE(outerTicks, 1);
        QCOMPARE(innerTicks, 0);
        // The dropped tick leaves the timer as it was.
        QVERIFY(outer.IsRunning());
        QCOMPARE(outer.Interval(), 1000);

        // Outside the tick the same call runs again.
        other.Tick();
        // This timer was never started, yet its Tick runs the callback. So the zero above came
        // from the nesting and not from the timer being stopped.
        QCOMPARE(innerTicks, 1);
    }

    // depth is 1 only while the pumping callback turns the event loop. Each callback adds depth to
    // its counter, so a run outside the pump adds 0 and a run inside it adds 1.
    void timeoutsTickAndNeverNestInsideAPump() {
        int depth = 0;
        int outerTicks = 0;
        int nestedTicks = 0;
        int witnessInside = 0;
        // A plain QTimer, free of the game timer's rule. It proves that the inner pump does
        // deliver timeouts; without it, zero nested ticks could just mean that nothing fell due.
        QTimer witness;
        witness.setInterval(0);
        connect(&witness, &QTimer::timeout, [&] { witnessInside += depth; });

        GameTimer other(0, [&] { nestedTicks += depth; });
        GameTimer pumping(0, [&] {
            ++outerTicks;
            nestedTicks += depth;
            if (depth > 0) return;  // a tick let in is counted, and pumps no deeper
            ++depth;
            for (int i = 0; i < 20; ++i) PumpEvents();
            --depth;
        });
        pumping.SetRunning(true);
        other.SetRunning(true);
        witness.start();

        // Bounded, so that a timer that never fires fails the check below instead of looping for
        // ever. One pump may deliver more than one tick, so the check asks for more than zero and
        // not for exactly one.
        for (int i = 0; i < 100 && outerTicks == 0; ++i) PumpEvents();
        pumping.SetRunning(false);
        other.SetRunning(false);

        QVERIFY(outerTicks > 0);
        // Timers did fall due inside the pump, yet no game tick ran there.
        QVERIFY(witnessInside > 0);
        QCOMPARE(nestedTicks, 0);
    }

    // A timer begins stopped, and starting one that already runs leaves it running with its
    // interval unchanged.
    void startingAndStopping() {
        GameTimer timer(1000, [] {});
        QVERIFY(!timer.IsRunning());
        timer.SetRunning(true);
        QVERIFY(timer.IsRunning());
        timer.SetRunning(true);
        QVERIFY(timer.IsRunning());
        timer.SetRunning(false);
        QVERIFY(!timer.IsRunning());
        QCOMPARE(timer.Interval(), 1000);
    }

    void aTickUnderAnOpenDialogIsDropped_data() {
        QTest::addColumn<bool>("prompt");
        QTest::newRow("notice") << false;
        QTest::newRow("name prompt") << true;
    }
    void aTickUnderAnOpenDialogIsDropped() {
        QFETCH(bool, prompt);
        ScriptedDialogs dialogs;
        SetDialogSeam(&dialogs);
        int ticks = 0;
        GameTimer timer(1000, [&] { ++ticks; });
        timer.SetRunning(true);
        bool openInside = false;
        // Called by the seam from within ShowNotice or AskName. The hand-made tick stands for a
        // timeout falling due while the player reads the dialog.
        dialogs.whileOpen = [&] {
            openInside = IsDialogOpen();
            timer.Tick();
        };

        QVERIFY(!IsDialogOpen());
        if (prompt) {
            QCOMPARE(AskName(nullptr, QStringLiteral("Tu nombre")), QStringLiteral("Ana"));
        } else {
            QCOMPARE(ShowNotice(nullptr, QStringLiteral("Tocado"), QString(), NoticeStyle::yesNo),
                     NoticeAnswer::yes);
        }
        QVERIFY(openInside);
        QCOMPARE(ticks, 0);
        QVERIFY(!IsDialogOpen());
        QVERIFY(timer.IsRunning());

        // The same call now gets through, so the open dialog was what held it back; the dropped
        // tick is not made up for, and the count is 1 and not 2.
        timer.Tick();
        QCOMPARE(ticks, 1);
    }

    // The outer notice is recorded and runs the callback, which opens the inner one; that makes
    // two records, so the callback returns at once the second time. Back in the outer callback a
    // dialog must still count as open: a plain flag cleared by the inner notice would fail here.
    void theSeamGetsTheRequestAndNestedDialogsStayCounted() {
        ScriptedDialogs dialogs;
        SetDialogSeam(&dialogs);
        bool openAfterInner = false;
        dialogs.whileOpen = [&] {
            if (dialogs.notices.size() > 1) return;
            ShowNotice(nullptr, QStringLiteral("dentro"), QStringLiteral("T"), NoticeStyle::plain);
            openAfterInner = IsDialogOpen();
        };
        dialogs.answer = NoticeAnswer::no;

        const NoticeAnswer answer = ShowNotice(nullptr, QStringLiteral("fuera"),
                                               QStringLiteral("Título"), NoticeStyle::critical);
        // The scripted answer comes back untouched, even for a critical notice, whose real box
        // answers ok.
        QCOMPARE(answer, NoticeAnswer::no);
        QCOMPARE(dialogs.notices.size(), std::size_t{2});
        QVERIFY(openAfterInner);
        QVERIFY(!IsDialogOpen());
        // The seam sees the caller's title, empty or not; the real box supplies "Ondamar".
        QCOMPARE(dialogs.notices[0].text, QStringLiteral("fuera"));
        QCOMPARE(dialogs.notices[0].title, QStringLiteral("Título"));
        QCOMPARE(dialogs.notices[0].style, NoticeStyle::critical);
    }

    // The one test that opens real boxes: it reads them as the player would and closes them
    // with keys and clicks.
    void realBoxesAndPrompt() {
        // Filled in while the box is open, for it can no longer be read once ShowNotice has
        // returned.
        struct Seen {
            bool isBox = false;
            QString title, text, okText, yesText, noText, defaultText;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            bool dialogOpen = false;
        };
        const auto inspect = [](Seen& seen, QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            seen.isBox = box != nullptr;
            seen.dialogOpen = IsDialogOpen();
            // Any other kind of widget leaves the texts empty, so the comparisons fail rather than
            // a null box being read.
            if (!box) return;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.okText = ButtonText(box, QMessageBox::Ok);
            seen.yesText = ButtonText(box, QMessageBox::Yes);
            seen.noText = ButtonText(box, QMessageBox::No);
            seen.defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        };

        Seen critical;
        // Armed before the call, since ShowNotice does not return until the box is closed, and
        // closing it is this callback's work.
        WhenModalOpens([&](QWidget* modal) {
            inspect(critical, modal);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QCOMPARE(ShowNotice(nullptr, QStringLiteral("¡Hundido!"), QString(), NoticeStyle::critical),
                 NoticeAnswer::ok);
        QVERIFY(critical.isBox);
        QVERIFY(critical.dialogOpen);
        QCOMPARE(critical.title, QStringLiteral("Ondamar"));
        QCOMPARE(critical.text, QStringLiteral("¡Hundido!"));
        QCOMPARE(critical.icon, QMessageBox::Critical);
        QCOMPARE(critical.okText, QStringLiteral("Aceptar"));
        QCOMPARE(critical.yesText, QStringLiteral("<none>"));

        Seen plain;
        WhenModalOpens([&](QWidget* modal) {
            inspect(plain, modal);
            // Closing the window without pressing a button still gives ok, as Escape does above.
            modal->close();
        });
        QCOMPARE(ShowNotice(nullptr, QStringLiteral("Hola"), QStringLiteral("Ayuda"),
                            NoticeStyle::plain),
                 NoticeAnswer::ok);
        QCOMPARE(plain.title, QStringLiteral("Ayuda"));
        QCOMPARE(plain.icon, QMessageBox::NoIcon);
        QCOMPARE(plain.okText, QStringLiteral("Aceptar"));

        Seen enterOnYesNo;
        WhenModalOpens([&](QWidget* modal) {
            inspect(enterOnYesNo, modal);
            // Return presses the default button, which is No, so a hasty Enter does not confirm.
            QTest::keyClick(modal, Qt::Key_Return);
        });
        QCOMPARE(ShowNotice(nullptr, QStringLiteral("¿Está seguro?"),
                            QStringLiteral("Reiniciar partida"), NoticeStyle::yesNo),
                 NoticeAnswer::no);
        QCOMPARE(enterOnYesNo.title, QStringLiteral("Reiniciar partida"));
        QCOMPARE(enterOnYesNo.yesText, QStringLiteral("Sí"));
        QCOMPARE(enterOnYesNo.noText, QStringLiteral("No"));
        QCOMPARE(enterOnYesNo.defaultText, QStringLiteral("No"));
        QCOMPARE(enterOnYesNo.okText, QStringLiteral("<none>"));

        // Shows that yes can be reached too, by a click on its own button.
        WhenModalOpens([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(
            ShowNotice(nullptr, QStringLiteral("¿Está seguro?"), QString(), NoticeStyle::yesNo),
            NoticeAnswer::yes);

        struct Prompt {
            bool isInput = false;
            QString title, label, initial, okText, cancelText;
        };
        const auto inspectPrompt = [](Prompt& seen, QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            seen.isInput = dialog != nullptr;
            if (!dialog) return;
            seen.title = dialog->windowTitle();
            seen.label = dialog->labelText();
            seen.initial = dialog->textValue();
            if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
                seen.okText = buttons->button(QDialogButtonBox::Ok)->text();
                seen.cancelText = buttons->button(QDialogButtonBox::Cancel)->text();
            }
        };

        Prompt typed;
        WhenModalOpens([&](QWidget* modal) {
            // Read before any key is typed, so that initial is the text the prompt opened with.
            inspectPrompt(typed, modal);
            if (auto* edit = modal->findChild<QLineEdit*>()) QTest::keyClicks(edit, "Ana");
            // Sent to the dialog and not to the edit; QDialog answers Return by pressing its
            // default button, which accepts the typed text.
            QTest::keyClick(modal, Qt::Key_Return);
        });
        QCOMPARE(AskName(nullptr, QStringLiteral("Escribe tu nombre")), QStringLiteral("Ana"));
        QVERIFY(typed.isInput);
        QCOMPARE(typed.title, QStringLiteral("Ondamar"));
        QCOMPARE(typed.label, QStringLiteral("Escribe tu nombre"));
        QCOMPARE(typed.initial, QString());
        QCOMPARE(typed.okText, QStringLiteral("Aceptar"));
        QCOMPARE(typed.cancelText, QStringLiteral("Cancelar"));

        WhenModalOpens([&](QWidget* modal) {
            if (auto* edit = modal->findChild<QLineEdit*>()) QTest::keyClicks(edit, "Ana");
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        // The name had been typed in full, yet cancelling drops it and the caller gets an empty
        // string.
        QCOMPARE(AskName(nullptr, QStringLiteral("Escribe tu nombre")), QString());
        QVERIFY(!IsDialogOpen());
    }
};

// The environment is prepared before the QApplication is built, because Qt chooses its platform
// plugin during that construction. The widgets, palettes and timers of the cases need the
// application alive, so it outlives the test object. qExec returns the number of failures, which
// makes the exit code non-zero when a case fails.
int main(int argc, char** argv) {
    PrepareOffscreenEnvironment();
    QApplication app(argc, argv);
    PlatformTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "platform_test.moc"
