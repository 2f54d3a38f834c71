// The window's own commands beside the game: the hidden "Trucos" item, shown by one click or a
// double click on "Mis barcos", the reveal panel with its exact code, the hall-of-fame window
// opened once, help, history and about.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "application.h"
#include "clicklabel.h"
#include "famefile.h"
#include "formharness.h"
#include "frmfame.h"
#include "gametimer.h"
#include "numbertext.h"
#include "systemcolours.h"
#include "uitestmain.h"

namespace {

// Drives the window's menu commands through FormHarness, by action name, key or mouse, and reads
// the outcome from captions, colours, dialogs and the game session. Helpers fold what is on screen
// into strings, lists or a snapshot, so that one comparison covers many widgets. Hall-of-fame
// windows are top-level and not children of the form: they are looked up through QApplication, and
// a closed one is gone only after its deferred deletion has been delivered. Tests that rely on
// particular ship cells script the computer's fleet before the battle starts.
QAction* Trucos(const FormHarness& game) { return game.Child<QAction>("mnuCheats"); }

void TypeCode(FormHarness& game, const QString& code) {
    game.TriggerAction("mnuCheats");
    auto* text1 = game.Child<QLineEdit>("Text1");
    // The box keeps its text from one opening to the next, so without this a second code would be
    // added to the first.
    text1->clear();
    QTest::keyClicks(text1, code);
}

void PressEnterButton(FormHarness& game) {
    QTest::mouseClick(game.Child<QPushButton>("Command1"), Qt::LeftButton);
}

// The reveal panel as the player sees it; its two halves are shown and hidden together, so a
// half-shown panel is a state of its own that no test expects.
QString Panel(const FormHarness& game) {
    const bool text = game.Child<QLineEdit>("Text1")->isVisible();
    const bool button = game.Child<QPushButton>("Command1")->isVisible();
    if (text && button) return QStringLiteral("shown");
    if (!text && !button) return QStringLiteral("hidden");
    return text ? QStringLiteral("only Text1 shown") : QStringLiteral("only Command1 shown");
}

QList<frmFame*> OpenFameWindows() {
    QList<frmFame*> open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // A closed window can still be among the top-level widgets until its deletion is
        // delivered, so only visible ones count as open.
        if (auto* fame = qobject_cast<frmFame*>(widget); fame && fame->isVisible()) open << fame;
    }
    return open;
}

QStringList ListTexts(const frmFame* window, const char* list) {
    QStringList texts;
    // Reads the model and not the painted rows, so entries scrolled out of sight are included.
    const auto* model = window->findChild<QAbstractItemView*>(QString::fromLatin1(list))->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->index(row, 0).data().toString();
    }
    return texts;
}

void CloseFameWindows() {
    // Walks a finished list, so closing windows does not disturb the loop.
    for (frmFame* window : OpenFameWindows()) window->close();
    // close() merely schedules the deletion, and no event loop runs here to carry it out, so the
    // pending deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Everything of the game a player can see or that the rules keep, to compare before and after.
struct GameSnapshot {
    GameState state;
    QStringList shown;
    // Compares all members, so one added later is covered without a change here.
    bool operator==(const GameSnapshot&) const = default;
};

// The entries are compared by position, so two snapshots match only because the widgets are always
// visited in the same order.
GameSnapshot Snapshot(FormHarness& game) {
    GameSnapshot snapshot{game.form().Session().State(), {}};
    QStringList& shown = snapshot.shown;
    for (Grid grid : {Grid::computerGrid, Grid::playerGrid}) {
        shown << game.GridTexts(grid);
        // Colours are taken as well as captions, since a cell can be repainted while its text
        // stays the same.
        for (int i = 0; i < 100; ++i) shown << game.CellBack(grid, i).name();
    }
    shown << game.Status() << game.Message();
    for (int size = 1; size <= 5; ++size) {
        shown << QString::number(game.Option(size)->isEnabled())
              << QString::number(game.Option(size)->isChecked());
    }
    for (const char* box : {"Check1", "Check2", "chkDificultad"}) {
        shown << QString::number(game.Box(box)->isEnabled())
              << QString::number(game.Box(box)->isChecked());
    }
    // The timers belong to the picture: a command that stopped one would leave the screen as it
    // was and yet stall the game.
    shown << QString::number(game.form().PlacementTimer().IsRunning())
          << QString::number(game.form().ComputerTimer().IsRunning());
    return snapshot;
}

void WinTheGame(FormHarness& game) {
    game.StartBattle();
    // Each shot hits, so the last of the 15 ship cells (1+2+3+4+5) wins the game.
    for (int cell : game.ComputerShipCells()) {
        game.ClickCell(Grid::computerGrid, cell);
        // After the winning shot there is no computer's turn left to finish.
        if (!game.form().Session().State().gameOver) game.FinishComputerTurn();
    }
}

}  // namespace

class Form1CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void trucosShowsOnlyOnceMisBarcosIsClicked() {
        FormHarness game;
        QVERIFY(!Trucos(game)->isVisible());
        // The other grid's caption is clicked first, to show that not just any caption brings up
        // the item.
        QTest::mouseClick(game.Child<QWidget>("Label5"), Qt::LeftButton);
        QVERIFY(!Trucos(game)->isVisible());

        QTest::mouseClick(game.Child<QWidget>("Label4"), Qt::LeftButton);
        QVERIFY(Trucos(game)->isVisible());
        // The click brings up the menu item alone; the panel waits until that item is chosen.
        QCOMPARE(Panel(game), QStringLiteral("hidden"));

        // It stays: neither another click, a reveal nor a reset hides it.
        QTest::mouseClick(game.Child<QWidget>("Label4"), Qt::LeftButton);
        TypeCode(game, RevealCode());
        PressEnterButton(game);
        // The answer has to be lined up before the reset is triggered, because the reset asks its
        // question at once.
        game.dialogs.AnswerQuestion(NoticeAnswer::yes);
        game.TriggerAction("mnuReiniciar");
        QVERIFY(Trucos(game)->isVisible());
    }

    void aDoubleClickOnMisBarcosIsOneClick() {
        FormHarness game;
        auto* label4 = game.Child<ClickLabel>("Label4");
        QSignalSpy clicks(label4, &ClickLabel::clicked);
        // Makes sure the whole double click was delivered; otherwise a single signal could simply
        // mean that half of it was lost.
        QCOMPARE(game.DoubleClick(label4), FormHarness::kDoubleClickEvents);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(Trucos(game)->isVisible());
    }

    void trucosShowsThePanelInAnyState() {
        FormHarness game;
        // The battle is already running, so the panel is shown to depend neither on the placement
        // phase nor on a click on "Mis barcos".
        game.StartBattle();
        game.TriggerAction("mnuCheats");
        QCOMPARE(Panel(game), QStringLiteral("shown"));
        QVERIFY(game.Child<QLineEdit>("Text1")->text().isEmpty());
    }

    void codeThatDiffersInAnyCharacterRevealsNothing_data() {
        const QString code = RevealCode();
        QTest::addColumn<QString>("typed");
        // Changes one letter and keeps the rest, so a comparison that ignored case would let it
        // through.
        QTest::newRow("first letter in the other case") << code.left(1).toUpper() + code.mid(1);
        QTest::newRow("all in the other case") << code.toUpper();
        QTest::newRow("blank before") << QStringLiteral(" ") + code;
        QTest::newRow("blank after") << code + QStringLiteral(" ");
        QTest::newRow("one letter short") << code.chopped(1);
        QTest::newRow("nothing") << QString();
    }

    void codeThatDiffersInAnyCharacterRevealsNothing() {
        QFETCH(QString, typed);
        // The variants are derived from the code, and changing the case of a character that has
        // none changes nothing; this stops a row that came out equal to the code.
        QVERIFY(typed != RevealCode());
        FormHarness game;
        game.StartBattle();
        TypeCode(game, typed);
        PressEnterButton(game);
        QCOMPARE(Panel(game), QStringLiteral("shown"));
        // A wrong code leaves the panel open with the typed text in place and brings no message.
        QCOMPARE(game.Child<QLineEdit>("Text1")->text(), typed);
        for (const QString& text : game.GridTexts(Grid::computerGrid)) QVERIFY(text.isEmpty());
        QVERIFY(game.dialogs.notices.isEmpty());
    }

    void enterInTheCodeBoxDoesNotPressTheButton() {
        FormHarness game;
        game.StartBattle();
        TypeCode(game, RevealCode());
        // Return and the keypad's Enter are different keys in Qt, so both are tried.
        QTest::keyClick(game.Child<QLineEdit>("Text1"), Qt::Key_Return);
        QTest::keyClick(game.Child<QLineEdit>("Text1"), Qt::Key_Enter);
        QCOMPARE(Panel(game), QStringLiteral("shown"));
        QVERIFY(game.CellText(Grid::computerGrid, 0).isEmpty());
        // The same text now works through the button, which proves that the code was right and the
        // keys alone had no effect.
        PressEnterButton(game);
        QCOMPARE(Panel(game), QStringLiteral("hidden"));
        // The fleet is not scripted here, so only some caption is expected: a ship's digit or "0"
        // for water.
        QVERIFY(!game.CellText(Grid::computerGrid, 0).isEmpty());
    }

    void revealBeforeTheFleetExistsWritesWaterEverywhere() {
        FormHarness game;
        TypeCode(game, RevealCode());
        PressEnterButton(game);
        // Before the battle the session holds no computer ships, so each of the 100 cells reads as
        // water.
        QCOMPARE(game.GridTexts(Grid::computerGrid), QStringList(100, QStringLiteral("0")));
        QCOMPARE(Panel(game), QStringLiteral("hidden"));

        // The fleet laid afterwards stays hidden from a second reveal: no caption is empty.
        game.StartBattle();
        // Ships of sizes 1 to 5 cover 1+2+3+4+5 = 15 cells, so a fleet does exist by now and the
        // zeros below are left over from the first reveal.
        QCOMPARE(game.ComputerShipCells().size(), std::size_t{15});
        game.TriggerAction("mnuCheats");
        // The code is still in the box, so pressing the button is enough.
        QCOMPARE(game.Child<QLineEdit>("Text1")->text(), RevealCode());
        PressEnterButton(game);
        QCOMPARE(game.GridTexts(Grid::computerGrid), QStringList(100, QStringLiteral("0")));
    }

    void revealFillsOnlyTheCellsNotFiredAt() {
        FormHarness game;
        game.ScriptComputerFleet();
        game.StartBattle();
        for (int shot : {0, 37, 80}) {  // a sunk size 1, water, a hit on size 5
            game.ClickCell(Grid::computerGrid, shot);
            game.FinishComputerTurn();
        }
        // Cell 81 belongs to the size 5 ship but has not been shot at; its colour is kept to show
        // that a reveal writes text and paints nothing.
        const QColor untouched = game.CellBack(Grid::computerGrid, 81);
        TypeCode(game, RevealCode());
        PressEnterButton(game);

        QStringList expected;
        for (int i = 0; i < 100; ++i) {
            // The index splits into row and column: 37 is row 3, column 7. The session gives the
            // digits, so the test does not repeat the fleet's layout.
            expected << QString::number(game.form().Session().ComputerCell(i / 10, i % 10));
        }
        // Cells already fired at keep their marks, so these three replace the session's digits.
        expected[0] = QStringLiteral("X");
        expected[37] = QStringLiteral(".");
        expected[80] = QStringLiteral("X");
        QCOMPARE(game.GridTexts(Grid::computerGrid), expected);
        // The expected list comes from the session itself; these two fixed digits make sure that
        // it really held a fleet.
        QCOMPARE(expected[81], QStringLiteral("5"));
        QCOMPARE(expected[20], QStringLiteral("2"));
        QCOMPARE(game.CellBack(Grid::computerGrid, 81), untouched);
        QCOMPARE(game.form().Session().State().turnState, 7);
        // The hits on 0 and 80. A reveal is not a move, so neither the turn nor the hits may
        // change.
        QCOMPARE(game.form().Session().State().playerHits, 2);

        // Twice changes nothing; after a reset it fills the grid again.
        TypeCode(game, RevealCode());
        PressEnterButton(game);
        QCOMPARE(game.GridTexts(Grid::computerGrid), expected);
        game.dialogs.AnswerQuestion(NoticeAnswer::yes);
        game.TriggerAction("mnuReiniciar");
        TypeCode(game, RevealCode());
        PressEnterButton(game);
        // The reset took the fleet away as well as the captions, so the refilled grid is all
        // water.
        QCOMPARE(game.GridTexts(Grid::computerGrid), QStringList(100, QStringLiteral("0")));
    }

    void aShotAtARevealedCellReplacesTheDigit() {
        FormHarness game;
        game.ScriptComputerFleet();
        game.StartBattle();
        TypeCode(game, RevealCode());
        PressEnterButton(game);
        // The digit 3 now stands in a cell not yet fired at; the shot below shows that a caption
        // alone does not make a cell count as used.
        QCOMPARE(game.CellText(Grid::computerGrid, 42), QStringLiteral("3"));
        game.ClickCell(Grid::computerGrid, 42);
        QCOMPARE(game.CellText(Grid::computerGrid, 42), QStringLiteral("X"));
        // value(0) gives an empty string when no notice came, so the comparison fails cleanly
        // without reading past the list.
        QCOMPARE(game.dialogs.NoticeTexts().value(0), QStringLiteral("Le diste a mi barco"));
    }

    void revealWorksAfterTheGameIsOver() {
        FormHarness game;
        game.ScriptComputerFleet();
        game.StartBattle();
        for (int cell : FormHarness::kPlayerShipCells) {  // the fleets lie alike
            game.ClickCell(Grid::computerGrid, cell);
            game.FinishComputerTurn();
        }
        QVERIFY(game.form().Session().State().gameOver);
        TypeCode(game, RevealCode());
        PressEnterButton(game);
        QCOMPARE(Panel(game), QStringLiteral("hidden"));
        for (int i = 0; i < 100; ++i) {
            const bool fired = std::find(FormHarness::kPlayerShipCells.begin(),
                                         FormHarness::kPlayerShipCells.end(),
                                         i) != FormHarness::kPlayerShipCells.end();
            // All ship cells were shot, so what is left for the reveal to fill is water.
            QCOMPARE(game.CellText(Grid::computerGrid, i),
                     fired ? QStringLiteral("X") : QStringLiteral("0"));
        }
    }

    void fameWindowOpensOnceAndAgainAfterItCloses() {
        FormHarness game;
        game.TriggerAction("mnuFama");
        QCOMPARE(OpenFameWindows().size(), 1);
        frmFame* first = OpenFameWindows().constFirst();
        // Having no parent, the window is not deleted along with the form; it deletes itself when
        // closed, as the next check requires.
        QVERIFY(!first->parentWidget());
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));

        game.TriggerAction("mnuFama");
        // The same pointer is expected: a second request neither opens another window nor replaces
        // the first.
        QCOMPARE(OpenFameWindows(), QList<frmFame*>{first});

        // Becomes null when the window is really destroyed, which a plain pointer could not tell.
        QPointer<frmFame> closed(first);
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        // Opening again after the deletion shows that the form does not cling to the window that
        // is gone.
        game.TriggerAction("mnuFama");
        QCOMPARE(OpenFameWindows().size(), 1);
        // Top-level widgets are shared by the whole program, so a window left open would be
        // counted by later tests.
        OpenFameWindows().constFirst()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void fameWindowShowsANewRecordOnlyWhenOpenedAgain() {
        FormHarness game;
        const std::filesystem::path folder = game.FameFolder().toStdString();
        AppendFameRecord(folder, "Marinero", 23);
        // A record with an empty name still takes a row in both lists, so names and numbers stay
        // side by side.
        AppendFameRecord(folder, "", 40);
        game.TriggerAction("mnuFama");
        game.TriggerAction("mnuFama");
        QCOMPARE(OpenFameWindows().size(), 1);
        const frmFame* open = OpenFameWindows().constFirst();
        QCOMPARE(ListTexts(open, "List1"), (QStringList{"Marinero", ""}));
        QCOMPARE(ListTexts(open, "List2"), (QStringList{" 23", " 40"}));

        AppendFameRecord(folder, "Ana", 15);
        game.TriggerAction("mnuFama");
        // Choosing the item while the window is open does not reload it, so the third record is
        // not there yet.
        QCOMPARE(ListTexts(open, "List1"), (QStringList{"Marinero", ""}));

        CloseFameWindows();
        game.TriggerAction("mnuFama");
        QCOMPARE(ListTexts(OpenFameWindows().constFirst(), "List1"),
                 (QStringList{"Marinero", "", "Ana"}));
        // Records appear in the order they were added, not by number: 15 comes after 40.
        QCOMPARE(ListTexts(OpenFameWindows().constFirst(), "List2"),
                 (QStringList{" 23", " 40", " 15"}));
        CloseFameWindows();
    }

    void helpAndHistoryLeaveTheGameAsItWas_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("firstTitle");
        QTest::addColumn<QString>("lastTitle");
        QTest::addColumn<int>("boxes");
        const struct {
            const char* action;
            Qt::Key key;
            const char* first;
            const char* last;
            int boxes;
        } sequences[] = {
            {"mnuAyuda", Qt::Key_F1, "Ayuda 1/6", "Ayuda 6/6", 6},
            {"mnuEvolucion", Qt::Key_F8, "Versión Inicial 1.0 Fecha 20/07/03", "Visita mi página...",
             10},
        };
        // Two commands in three states, each by menu and by key, make 12 rows. A key of 0 marks
        // the rows that use the menu.
        for (const auto& sequence : sequences) {
            for (const char* state : {"placement", "computer's turn", "won"}) {
                for (bool byKey : {false, true}) {
                    QTest::addRow("%s by %s, %s", sequence.action, byKey ? "key" : "menu", state)
                        << QString::fromLatin1(sequence.action) << (byKey ? int(sequence.key) : 0)
                        << QString::fromLatin1(state) << QString::fromUtf8(sequence.first)
                        << QString::fromUtf8(sequence.last) << sequence.boxes;
                }
            }
        }
    }

    void helpAndHistoryLeaveTheGameAsItWas() {
        QFETCH(QString, action);
        QFETCH(int, key);
        QFETCH(QString, state);
        QFETCH(QString, firstTitle);
        QFETCH(QString, lastTitle);
        QFETCH(int, boxes);
        FormHarness game;
        if (state == "placement") {
            // Two of the five ships are placed, so the command comes in the middle of the
            // placement.
            game.ClickCell(Grid::playerGrid, 0);
            game.ClickCell(Grid::playerGrid, 20);
        } else if (state == "computer's turn") {
            game.StartBattle();
            // A shot into water followed by a single tick, without finishing the turn, leaves the
            // computer's move under way.
            game.ClickCell(Grid::computerGrid, game.ComputerWaterCell());
            game.TickComputer();
        } else {
            WinTheGame(game);
            QVERIFY(game.form().Session().State().gameOver);
        }
        // Taken after the state is set up, so only what the command itself does can make a
        // difference.
        const GameSnapshot before = Snapshot(game);
        // Playing the game may have brought notices of its own; they are dropped so that the count
        // below is the command's alone.
        game.dialogs.Forget();

        if (key != 0) {
            QTest::keyClick(&game.form(), Qt::Key(key));
        } else {
            game.TriggerAction(action.toLatin1().constData());
        }
        // Checked before the titles: a failed comparison leaves the test, so the first and last
        // notice are never read from an empty list.
        QCOMPARE(game.dialogs.notices.size(), boxes);
        QCOMPARE(game.dialogs.notices.constFirst().title, firstTitle);
        QCOMPARE(game.dialogs.notices.constLast().title, lastTitle);
        QVERIFY(Snapshot(game) == before);
    }

    void aboutAsksTheProgramForItsWindow() {
        FormHarness game;
        // The form merely emits a signal and leaves the window to its listener, so nothing opens
        // here that would need closing.
        QSignalSpy about(&game.form(), &Form1::aboutRequested);
        game.TriggerAction("mnuAcerca");
        QCOMPARE(about.count(), 1);
    }
};

ONDAMAR_WINDOW_TEST_MAIN(Form1CommandsTest)
#include "form1_commands_test.moc"
