// The window's own commands beside the game: the hidden "Trucos" item and the reveal panel
// with its exact code, the hall-of-fame window opened once, help, history and about.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "application.h"
#include "formharness.h"
#include "frmfame.h"
#include "numbertext.h"
#include "systemcolours.h"
#include "uitestmain.h"

namespace {

QAction* Trucos(const FormHarness& game) { return game.Child<QAction>("mnuCheats"); }

void TypeCode(FormHarness& game, const QString& code) {
    game.TriggerAction("mnuCheats");
    auto* text1 = game.Child<QLineEdit>("Text1");
    text1->clear();
    QTest::keyClicks(text1, code);
}

void PressEnterButton(FormHarness& game) {
    QTest::mouseClick(game.Child<QPushButton>("Command1"), Qt::LeftButton);
}

bool PanelShown(const FormHarness& game) {
    const bool text = game.Child<QLineEdit>("Text1")->isVisible();
    const bool button = game.Child<QPushButton>("Command1")->isVisible();
    if (text != button) qWarning("Text1 and Command1 disagree");
    return text && button;
}

QList<frmFame*> OpenFameWindows() {
    QList<frmFame*> open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* fame = qobject_cast<frmFame*>(widget); fame && fame->isVisible()) open << fame;
    }
    return open;
}

}  // namespace

class Form1CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void trucosShowsOnlyOnceMisBarcosIsClicked() {
        FormHarness game;
        QVERIFY(!Trucos(game)->isVisible());
        QTest::mouseClick(game.Child<QWidget>("Label5"), Qt::LeftButton);
        QVERIFY(!Trucos(game)->isVisible());

        QTest::mouseClick(game.Child<QWidget>("Label4"), Qt::LeftButton);
        QVERIFY(Trucos(game)->isVisible());
        QVERIFY(!PanelShown(game));

        // It stays: neither another click, a reveal nor a reset hides it.
        QTest::mouseClick(game.Child<QWidget>("Label4"), Qt::LeftButton);
        TypeCode(game, RevealCode());
        PressEnterButton(game);
        game.dialogs.AnswerQuestion(NoticeAnswer::yes);
        game.TriggerAction("mnuReiniciar");
        QVERIFY(Trucos(game)->isVisible());
    }

    void trucosShowsThePanelInAnyState() {
        FormHarness game;
        game.StartBattle();
        game.TriggerAction("mnuCheats");
        QVERIFY(PanelShown(game));
        QVERIFY(game.Child<QLineEdit>("Text1")->text().isEmpty());
    }

    void codeThatDiffersInAnyCharacterRevealsNothing_data() {
        const QString code = RevealCode();
        QTest::addColumn<QString>("typed");
        QTest::newRow("first letter in the other case") << code.left(1).toUpper() + code.mid(1);
        QTest::newRow("all in the other case") << code.toUpper();
        QTest::newRow("blank before") << QStringLiteral(" ") + code;
        QTest::newRow("blank after") << code + QStringLiteral(" ");
        QTest::newRow("one letter short") << code.chopped(1);
        QTest::newRow("nothing") << QString();
    }

    void codeThatDiffersInAnyCharacterRevealsNothing() {
        QFETCH(QString, typed);
        QVERIFY(typed != RevealCode());
        FormHarness game;
        game.StartBattle();
        TypeCode(game, typed);
        PressEnterButton(game);
        QVERIFY(PanelShown(game));
        QCOMPARE(game.Child<QLineEdit>("Text1")->text(), typed);
        for (const QString& text : game.GridTexts(Grid::computerGrid)) QVERIFY(text.isEmpty());
        QVERIFY(game.dialogs.notices.isEmpty());
    }

    void enterInTheCodeBoxDoesNotPressTheButton() {
        FormHarness game;
        game.StartBattle();
        TypeCode(game, RevealCode());
        QTest::keyClick(game.Child<QLineEdit>("Text1"), Qt::Key_Return);
        QTest::keyClick(game.Child<QLineEdit>("Text1"), Qt::Key_Enter);
        QVERIFY(PanelShown(game));
        QVERIFY(game.CellText(Grid::computerGrid, 0).isEmpty());
        PressEnterButton(game);
        QVERIFY(!PanelShown(game));
        QVERIFY(!game.CellText(Grid::computerGrid, 0).isEmpty());
    }

    void revealBeforeTheFleetExistsWritesWaterEverywhere() {
        FormHarness game;
        TypeCode(game, RevealCode());
        PressEnterButton(game);
        QCOMPARE(game.GridTexts(Grid::computerGrid), QStringList(100, QStringLiteral("0")));
        QVERIFY(!PanelShown(game));

        // The fleet laid afterwards stays hidden from a second reveal: no caption is empty.
        game.StartBattle();
        QCOMPARE(game.ComputerShipCells().size(), std::size_t{15});
        game.TriggerAction("mnuCheats");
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
        const QColor untouched = game.CellBack(Grid::computerGrid, 81);
        TypeCode(game, RevealCode());
        PressEnterButton(game);

        QStringList expected;
        for (int i = 0; i < 100; ++i) {
            expected << QString::number(game.form().Session().ComputerCell(i / 10, i % 10));
        }
        expected[0] = QStringLiteral("X");
        expected[37] = QStringLiteral(".");
        expected[80] = QStringLiteral("X");
        QCOMPARE(game.GridTexts(Grid::computerGrid), expected);
        QCOMPARE(expected[81], QStringLiteral("5"));
        QCOMPARE(expected[20], QStringLiteral("2"));
        QCOMPARE(game.CellBack(Grid::computerGrid, 81), untouched);
        QCOMPARE(game.form().Session().State().turnState, 7);
        QCOMPARE(game.form().Session().State().playerHits, 2);

        // Twice changes nothing; after a reset it fills the grid again.
        TypeCode(game, RevealCode());
        PressEnterButton(game);
        QCOMPARE(game.GridTexts(Grid::computerGrid), expected);
        game.dialogs.AnswerQuestion(NoticeAnswer::yes);
        game.TriggerAction("mnuReiniciar");
        TypeCode(game, RevealCode());
        PressEnterButton(game);
        QCOMPARE(game.GridTexts(Grid::computerGrid), QStringList(100, QStringLiteral("0")));
    }

    void aShotAtARevealedCellReplacesTheDigit() {
        FormHarness game;
        game.ScriptComputerFleet();
        game.StartBattle();
        TypeCode(game, RevealCode());
        PressEnterButton(game);
        QCOMPARE(game.CellText(Grid::computerGrid, 42), QStringLiteral("3"));
        game.ClickCell(Grid::computerGrid, 42);
        QCOMPARE(game.CellText(Grid::computerGrid, 42), QStringLiteral("X"));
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
        QVERIFY(!PanelShown(game));
        for (int i = 0; i < 100; ++i) {
            const bool fired = std::find(FormHarness::kPlayerShipCells.begin(),
                                         FormHarness::kPlayerShipCells.end(),
                                         i) != FormHarness::kPlayerShipCells.end();
            QCOMPARE(game.CellText(Grid::computerGrid, i),
                     fired ? QStringLiteral("X") : QStringLiteral("0"));
        }
    }

    void fameWindowOpensOnceAndAgainAfterItCloses() {
        FormHarness game;
        game.TriggerAction("mnuFama");
        QCOMPARE(OpenFameWindows().size(), 1);
        frmFame* first = OpenFameWindows().constFirst();
        QVERIFY(!first->parentWidget());
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));

        game.TriggerAction("mnuFama");
        QCOMPARE(OpenFameWindows(), QList<frmFame*>{first});

        QPointer<frmFame> closed(first);
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        game.TriggerAction("mnuFama");
        QCOMPARE(OpenFameWindows().size(), 1);
        OpenFameWindows().constFirst()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void helpAndHistoryShowTheirSequences_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("boxes");
        QTest::newRow("Ayuda") << "mnuAyuda" << 6;
        QTest::newRow("Evolución") << "mnuEvolucion" << 10;
    }

    void helpAndHistoryShowTheirSequences() {
        QFETCH(QString, action);
        QFETCH(int, boxes);
        FormHarness game;
        game.TriggerAction(action.toLatin1().constData());
        QCOMPARE(game.dialogs.notices.size(), boxes);
        QCOMPARE(game.form().Session().State().selectedSize, 1);
    }

    void aboutAsksTheProgramForItsWindow() {
        FormHarness game;
        QSignalSpy about(&game.form(), &Form1::aboutRequested);
        game.TriggerAction("mnuAcerca");
        QCOMPARE(about.count(), 1);
    }
};

ONDAMAR_WINDOW_TEST_MAIN(Form1CommandsTest)
#include "form1_commands_test.moc"
