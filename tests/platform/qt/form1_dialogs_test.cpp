// The main window's notices and name prompt are the real message boxes and input box, over the
// main window, each with its title, text, icon and Spanish buttons; a reset's closing words are
// read over the old game with its turn stopped; help and history come as real boxes with their
// icons over the main window; the hall of fame is a real window of its own, made anew once
// closed.

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "form1onqt.h"
#include "qttestmain.h"

Q_DECLARE_METATYPE(QMessageBox::Icon)

namespace {

const QStringList kOk{QStringLiteral("Aceptar")};

QByteArray FameBytes(const Form1OnQt& game) {
    QFile fame(QString::fromStdString((game.FameFolder() / "fame.txt").string()));
    if (!fame.open(QIODevice::ReadOnly)) return "missing";
    return fame.readAll();
}

// Every computer ship sunk but the last, each turn of the computer played out.
int SinkAllButOne(Form1OnQt& game) {
    const std::vector<int> ships = game.ComputerShipCells();
    for (std::size_t shot = 0; shot + 1 < ships.size(); ++shot) {
        game.ClickCell(Grid::computerGrid, ships[shot]);
        game.FinishComputerTurn();
    }
    return ships.back();
}

// Brings about the situation a notice belongs to, through the window as the player would.
void BringAbout(Form1OnQt& game, const QString& situation) {
    if (situation == QStringLiteral("a refused ship")) {
        game.ClickCell(Grid::playerGrid, 0);
        game.ClickCell(Grid::playerGrid, 1);
        return;
    }
    game.ScriptComputerFleet();
    game.StartBattle();
    if (situation == QStringLiteral("the player's hit")) {
        game.ClickCell(Grid::computerGrid, 0);
    } else if (situation == QStringLiteral("the computer's hit")) {
        game.random().PushCell(0, 0);
        game.ClickCell(Grid::computerGrid, 99);
        game.FinishComputerTurn();
    } else if (situation == QStringLiteral("the reset's question")) {
        QTest::mouseClick(game.Child<QPushButton>("cmdReset"), Qt::LeftButton);
    } else if (situation == QStringLiteral("a win")) {
        game.ClickCell(Grid::computerGrid, SinkAllButOne(game));
    }
}

QList<ShownDialog> FindAll(const QList<ShownDialog>& shown, const QString& text) {
    QList<ShownDialog> found;
    for (const ShownDialog& dialog : shown) {
        if (dialog.text == text) found << dialog;
    }
    return found;
}

}  // namespace

class Form1DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void noticesAreRealBoxesOverTheMainWindow_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("defaultButton");
        QTest::newRow("a refused ship")
            << "a refused ship"
            << QStringLiteral("Barco mal ubicado: se toca con otros o están muy cerca") << "Ondamar"
            << QMessageBox::Critical << kOk << "Aceptar";
        QTest::newRow("the player's hit")
            << "the player's hit"
            << "Le diste a mi barco"
            << "La maquina te habla" << QMessageBox::NoIcon << kOk << "Aceptar";
        QTest::newRow("the computer's hit")
            << "the computer's hit" << QStringLiteral("Te dí") << QStringLiteral("La máquina dice:")
            << QMessageBox::Warning << kOk << "Aceptar";
        QTest::newRow("the reset's question")
            << "the reset's question" << QStringLiteral("¿Está seguro?") << "Reiniciar partida"
            << QMessageBox::NoIcon << QStringList{QStringLiteral("Sí"), QStringLiteral("No")}
            << "No";
        QTest::newRow("a win") << "a win"
                               << QStringLiteral("He perdido. Pero la próxima me esforzaré más.")
                               << "HAS GANADO!!!!!!" << QMessageBox::Information << kOk
                               << "Aceptar";
    }
    void noticesAreRealBoxesOverTheMainWindow() {
        QFETCH(QString, situation);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QStringList, buttons);
        QFETCH(QString, defaultButton);
        Form1OnQt game;

        BringAbout(game, situation);

        const QList<ShownDialog> found = FindAll(game.dialogs.Boxes(), text);
        QCOMPARE(found.size(), 1);
        const ShownDialog& box = found.constFirst();
        QCOMPARE(box.title, title);
        QCOMPARE(box.icon, icon);
        QStringList shownButtons = box.buttons;
        shownButtons.sort();
        buttons.sort();
        QCOMPARE(shownButtons, buttons);
        QCOMPARE(box.defaultButton, defaultButton);
        // Esc answers as the safe button: OK, or No to a question.
        QCOMPARE(box.escapeButton, defaultButton);
        QCOMPARE(box.parent, game.Widget());
    }

    void aResetsClosingWordsAreReadOverTheOldGridsWithTheTurnStopped() {
        Form1OnQt game;
        game.ScriptComputerFleet();
        game.StartBattle();
        game.ClickCell(Grid::computerGrid, 0);  // sinks the ship of size 1
        game.FinishComputerTurn();
        game.ClickCell(Grid::computerGrid, 99);  // leaves the computer's turn under way
        QVERIFY(game.form().ComputerTimer().IsRunning());
        QVERIFY(!game.Box("Check1")->isEnabled());
        const QString closing = QStringLiteral(
            "¿Qué pasa? ¿Le tenés miedo a una inerte computadora que ni siquiera sabe que está "
            "diciendo?");
        QString hitAtClosing;
        QString optionsAtClosing;
        bool turnAtClosing = true;
        bool boxesAtClosing = false;
        game.dialogs.whileOpen = [&](const ShownDialog& notice) {
            if (notice.text != closing) return;
            hitAtClosing = game.CellText(Grid::computerGrid, 0);
            optionsAtClosing = game.OptionsSeen();
            turnAtClosing = game.form().ComputerTimer().IsRunning();
            boxesAtClosing = game.Box("Check1")->isEnabled() && game.Box("Check2")->isEnabled();
        };
        game.dialogs.Forget();
        game.dialogs.AnswerQuestion(QStringLiteral("Sí"));

        QTest::mouseClick(game.Child<QPushButton>("cmdReset"), Qt::LeftButton);

        QCOMPARE(game.dialogs.Texts(), (QStringList{QStringLiteral("¿Está seguro?"), closing}));
        // Under the closing words: the old grids and options, the turn stopped, the boxes back.
        QCOMPARE(hitAtClosing, QStringLiteral("X"));
        QCOMPARE(optionsAtClosing, QStringLiteral("-----"));
        QVERIFY(!turnAtClosing);
        QVERIFY(boxesAtClosing);
        // Once they are read: a new placement.
        QVERIFY(game.CellText(Grid::computerGrid, 0).isEmpty());
        QCOMPARE(game.OptionsSeen(), QStringLiteral("1...."));
        QVERIFY(game.form().PlacementTimer().IsRunning());
        QVERIFY(!game.form().ComputerTimer().IsRunning());
    }

    void theNameTypedIntoTheRealPromptReachesTheHallOfFame() {
        Form1OnQt game;
        game.StartBattle();
        const int last = SinkAllButOne(game);
        QCOMPARE(FameBytes(game), QByteArray());
        game.dialogs.AnswerName(QStringLiteral("Marinero"));

        game.ClickCell(Grid::computerGrid, last);

        const QList<ShownDialog>& shown = game.dialogs.shown;
        QVERIFY(!shown.isEmpty());
        const ShownDialog& prompt = shown.constLast();
        QVERIFY(prompt.prompt);
        QCOMPARE(prompt.text,
                 QStringLiteral("Ingrese su nombre para ingresar en el salón de la fama"));
        QCOMPARE(prompt.title, QStringLiteral("Ondamar"));
        QCOMPARE(prompt.field, QString());
        QStringList buttons = prompt.buttons;
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}));
        QCOMPARE(prompt.parent, game.Widget());
        QCOMPARE(FameBytes(game), QByteArray("\"Marinero\",\" 13\"\r\n"));
    }

    void helpAndHistoryAreSequencesOfRealBoxes_data() {
        using Icons = QList<QMessageBox::Icon>;
        const QMessageBox::Icon plain = QMessageBox::NoIcon;
        const QMessageBox::Icon information = QMessageBox::Information;
        QTest::addColumn<QString>("menu");
        QTest::addColumn<Icons>("icons");
        QTest::newRow("help") << "mnuAyuda" << Icons(6, plain);
        QTest::newRow("history") << "mnuEvolucion"
                                 << Icons{information, information, information, plain,
                                          plain,       plain,       plain,       plain,
                                          plain,       information};
    }
    void helpAndHistoryAreSequencesOfRealBoxes() {
        using Icons = QList<QMessageBox::Icon>;
        QFETCH(QString, menu);
        QFETCH(Icons, icons);
        Form1OnQt game;

        game.TriggerMenu(menu.toLatin1().constData());

        const QList<ShownDialog> boxes = game.dialogs.Boxes();
        // The sequences themselves are the shared scenario's; these are the real boxes.
        QCOMPARE(boxes.size(), icons.size());
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            QCOMPARE(boxes[i].icon, icons[i]);
            QCOMPARE(boxes[i].buttons, kOk);
            QCOMPARE(boxes[i].parent, game.Widget());
        }
    }

    void theHallOfFameIsARealWindowOfItsOwnMadeAnewOnceClosed() {
        Form1OnQt game;
        const auto fameWindows = [] {
            QList<QWidget*> open;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == QStringLiteral("frmFame") && widget->isVisible()) {
                    open << widget;
                }
            }
            return open;
        };

        // Opened twice it is one window, as the shared scenario plays; here, its own window.
        game.TriggerMenu("mnuFama");
        QCOMPARE(fameWindows().size(), 1);
        QPointer<QWidget> first = fameWindows().constFirst();
        QVERIFY(first->isWindow());
        QVERIFY(!first->parentWidget());
        QVERIFY(first != game.Widget());

        first->close();
        QVERIFY(fameWindows().isEmpty());
        QVERIFY(game.Widget()->isVisible());
        game.TriggerMenu("mnuFama");
        QCOMPARE(fameWindows().size(), 1);
        // Made anew: the closed one is gone.
        QVERIFY(first.isNull());
        QVERIFY(game.form().PlacementTimer().IsRunning());
    }
};

ONDAMAR_QT_TEST_MAIN(Form1DialogsTest)
#include "form1_dialogs_test.moc"
