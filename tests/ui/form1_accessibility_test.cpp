// What a screen reader gets from the main window: a Spanish name for every control, each grid
// cell named by its grid, row and column with its caption as its value and news of every new
// caption, and a cell's press action that places a ship or fires just as a click does.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "application.h"
#include "captionaccessible.h"
#include "accessiblenames.h"
#include "clicklabel.h"
#include "formharness.h"
#include "uitestmain.h"

namespace {

// Reads the main window through Qt's accessibility interfaces, as a screen reader would, and
// compares names, values, roles and press actions with what the game shows. Value changes arrive
// through a sink that init installs and cleanup takes out again; they collect in one shared list,
// which NewsFor filters by widget. That list is emptied between tests but not within one, so a
// test sees all the news since its start. A missing interface or action ends the program through
// qFatal, because the helpers go on to use the pointer.
QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString AccessibleText(QObject* object, QAccessible::Text kind) {
    return Accessible(object)->text(kind);
}

struct ValueNews {
    // Turns null when the widget is destroyed, so news from a closed window cannot match a later
    // widget created at the same address.
    QPointer<QObject> object;
    QString value;
};

// Every value change on its way to a screen reader, in order.
std::vector<ValueNews> valueNews;

void RecordValueNews(QAccessibleEvent* event) {
    // Other events are dropped first, because the cast below is valid only for a value change.
    if (event->type() != QAccessible::ValueChanged) return;
    valueNews.push_back(
        {event->object(), static_cast<QAccessibleValueChangeEvent*>(event)->value().toString()});
}

// Keeps the order of arrival, so the last entry is the newest text; a widget without news gives an
// empty list.
QStringList NewsFor(QObject* object) {
    QStringList values;
    for (const ValueNews& news : valueNews) {
        if (news.object == object) values << news.value;
    }
    return values;
}

void Press(QObject* cell) {
    QAccessibleActionInterface* actions = Accessible(cell)->actionInterface();
    if (!actions) qFatal("%s has no actions", qPrintable(cell->objectName()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The press is queued, as a button's is.
    QCoreApplication::processEvents();
}

void RevealComputerFleet(FormHarness& game) {
    // The menu item comes first because it shows the panel that holds both the box and the button.
    game.TriggerAction("mnuCheats");
    game.Child<QLineEdit>("Text1")->setText(RevealCode());
    QTest::mouseClick(game.Child<QPushButton>("Command1"), Qt::LeftButton);
}

// The fleet placed and two shots fired, a hit and a miss, by mouse clicks or by presses; what
// the player saw after each move.
QStringList PlayAFewMoves(bool byPress) {
    FormHarness game;
    // Both ways of playing need the same computer fleet, or their records could not be compared.
    game.ScriptComputerFleet();
    QStringList seen;
    const auto move = [&](Grid grid, int cell) {
        if (byPress) {
            Press(game.form().Cell(grid, cell));
        } else {
            game.ClickCell(grid, cell);
        }
        // The whole grid is kept after each move, not just the cell touched, so a press that
        // changed some other cell as well would show up as a difference.
        seen << game.GridTexts(grid) << game.Status() << game.Message();
    };
    // A cell's number is its row times ten plus its column, so these are the first cells of rows
    // 0, 2, 4, 6 and 8, one for each of the five ships.
    for (int cell : {0, 20, 40, 60, 80}) move(Grid::playerGrid, cell);
    // A battle that does not start is written into the record. Two games failing alike would still
    // compare equal, which is why the caller also looks for marks that only a real game leaves.
    if (!game.TickPlacement()) seen << QStringLiteral("no battle");
    for (int cell : {0, 9}) {
        move(Grid::computerGrid, cell);
        // The computer has to finish its turn before the player's next shot is due.
        game.FinishComputerTurn();
    }
    seen << game.dialogs.NoticeTexts();
    return seen;
}

}  // namespace

class Form1AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Runs before each test function and each data row, so news from one never counts in the
        // next.
        valueNews.clear();
        previousSink_ = SetCaptionNewsSink(&RecordValueNews);
    }
    // Puts back the sink that was there before, so recording does not outlast the test.
    void cleanup() { SetCaptionNewsSink(previousSink_); }

    void controlsHaveSpanishNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* control, const QString& name) {
            // The control's object name is also the row's tag, so a failure tells which control it
            // was.
            QTest::newRow(control) << QString::fromLatin1(control) << name;
        };
        row("Check1", QStringLiteral("Horizontal"));
        for (int size = 1; size <= 5; ++size) {
            // Held in a variable because row takes a pointer into it; for size 3 this pairs
            // "Option3" with "Barco 3".
            const QByteArray option = "Option" + QByteArray::number(size);
            row(option.constData(), QStringLiteral("Barco %1").arg(size));
        }
        row("cmdReset", QStringLiteral("Reiniciar"));
        row("Check2", QStringLiteral("Ver tamaño de los barcos tocados"));
        row("chkDificultad", QStringLiteral("Nivel de dificultad alto"));
        row("Text1", QStringLiteral("Código de trucos"));
        row("Command1", QStringLiteral("Comprobar código"));
        row("lblEstado", QStringLiteral("Estado"));
        row("lblMensajes", QStringLiteral("Mensajes"));
        row("Picture1", QStringLiteral("Título de Ondamar"));
        row("titlePicture", QStringLiteral("Imagen del título"));
        row("lblVersion", QStringLiteral("Versión 1.8"));
        row("Image1", QStringLiteral("Barcos de guerra en el mar"));
        row("Label4", QStringLiteral("Mis barcos"));
        row("Label5", QStringLiteral("Tus barcos"));
        row("Label6", QStringLiteral("Para conocer los trucos, visite ") + MakerWebAddress());
        row("Label3_0", QStringLiteral("Columna 0"));
        // In these samples the last digit of the index is the coordinate and the tens tell columns
        // from rows: 17 is column 7, while 23 is row 3.
        row("Label3_17", QStringLiteral("Columna 7"));
        row("Label3_23", QStringLiteral("Fila 3"));
        row("Label3_39", QStringLiteral("Fila 9"));
        row("Line2", QStringLiteral("Borde de Mis barcos"));
    }
    void controlsHaveSpanishNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        FormHarness game;
        QWidget* widget = game.form().findChild<QWidget*>(control);
        // Has to come before AccessibleText, which needs a real object even to report that its
        // interface is missing.
        QVERIFY(widget);
        QCOMPARE(AccessibleText(widget, QAccessible::Name), name);
    }

    void cellsAreButtonsNamedByGridRowAndColumn_data() {
        QTest::addColumn<Grid>("grid");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        // The computer's grid carries the name "Mis barcos" and the player's "Tus barcos": the
        // captions speak with the computer's voice, so they read the other way round from the
        // enum.
        QTest::newRow("left 0") << Grid::computerGrid << 0
                                << QStringLiteral("Mis barcos, fila 0, columna 0");
        // Index 37 is row 3, column 7. Unlike 0 and 99, it would expose a name with row and column
        // swapped.
        QTest::newRow("left 37") << Grid::computerGrid << 37
                                 << QStringLiteral("Mis barcos, fila 3, columna 7");
        QTest::newRow("left 99") << Grid::computerGrid << 99
                                 << QStringLiteral("Mis barcos, fila 9, columna 9");
        QTest::newRow("right 0") << Grid::playerGrid << 0
                                 << QStringLiteral("Tus barcos, fila 0, columna 0");
        QTest::newRow("right 37") << Grid::playerGrid << 37
                                  << QStringLiteral("Tus barcos, fila 3, columna 7");
        QTest::newRow("right 90") << Grid::playerGrid << 90
                                  << QStringLiteral("Tus barcos, fila 9, columna 0");
    }
    void cellsAreButtonsNamedByGridRowAndColumn() {
        QFETCH(Grid, grid);
        QFETCH(int, index);
        QFETCH(QString, name);
        FormHarness game;
        QAccessibleInterface* cell = Accessible(game.form().Cell(grid, index));
        QCOMPARE(cell->text(QAccessible::Name), name);
        // Only the presence of a description is required; its wording may change freely.
        QVERIFY(!cell->text(QAccessible::Description).isEmpty());
        QCOMPARE(cell->role(), QAccessible::Button);
        QVERIFY(cell->actionInterface());
        QVERIFY(cell->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    void theMisBarcosCaptionKeepsItsClickToItself() {
        // Its click shows the hidden "Trucos" menu: readers must not be offered it as a button.
        FormHarness game;
        QAccessibleInterface* caption = Accessible(game.Child<QLabel>("Label4"));
        QCOMPARE(caption->role(), QAccessible::StaticText);
        QAccessibleActionInterface* actions = caption->actionInterface();
        // Having no action interface at all passes as well; what fails is an offered press.
        QVERIFY(!actions ||
                !actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    void aCellsValueIsItsCaptionAndReadersHearEachNewOne() {
        FormHarness game;
        game.ScriptComputerFleet();
        ClickLabel* ownCell = game.form().Cell(Grid::playerGrid, 0);
        QCOMPARE(AccessibleText(ownCell, QAccessible::Value), QString());

        game.PlacePlayerFleet();
        // The player's own ships are captioned with a leading blank, while the digits written by a
        // reveal have none.
        QCOMPARE(AccessibleText(ownCell, QAccessible::Value), QStringLiteral(" 1"));
        // Cell 42 is the last of the size 3 ship that starts at 40, and 43 beside it is water. One
        // piece of news for 42 and none for 43 shows that only captions that change are reported.
        QCOMPARE(AccessibleText(game.form().Cell(Grid::playerGrid, 42), QAccessible::Value),
                 QStringLiteral(" 3"));
        QCOMPARE(NewsFor(game.form().Cell(Grid::playerGrid, 42)),
                 QStringList{QStringLiteral(" 3")});
        QVERIFY(NewsFor(game.form().Cell(Grid::playerGrid, 43)).isEmpty());
        // The fleet redrawn at the start of the battle brings no news: nothing changed.
        QVERIFY(game.TickPlacement());
        QCOMPARE(NewsFor(ownCell), QStringList{QStringLiteral(" 1")});

        // The computer's ship of size 1 lies in cell 0; 9 is water.
        ClickLabel* hit = game.form().Cell(Grid::computerGrid, 0);
        ClickLabel* miss = game.form().Cell(Grid::computerGrid, 9);
        game.ClickCell(Grid::computerGrid, 0);
        QCOMPARE(AccessibleText(hit, QAccessible::Value), QStringLiteral("X"));
        QCOMPARE(NewsFor(hit), QStringList{QStringLiteral("X")});
        // Without this the second shot would come during the computer's turn.
        game.FinishComputerTurn();
        game.ClickCell(Grid::computerGrid, 9);
        QCOMPARE(AccessibleText(miss, QAccessible::Value), QStringLiteral("."));
        QCOMPARE(NewsFor(miss), QStringList{QStringLiteral(".")});
    }

    void revealedMarksReachReadersToo() {
        FormHarness game;
        game.ScriptComputerFleet();
        game.StartBattle();
        RevealComputerFleet(game);
        // The last cell of the size 5 ship, which covers 80 to 84.
        ClickLabel* ship = game.form().Cell(Grid::computerGrid, 84);
        QCOMPARE(AccessibleText(ship, QAccessible::Value), QStringLiteral("5"));
        QCOMPARE(NewsFor(ship), QStringList{QStringLiteral("5")});
    }

    void theStatusAndMessageLinesReadTheirTextAsTheirValue() {
        FormHarness game;
        game.ScriptComputerFleet();
        QLabel* status = game.Child<QLabel>("lblEstado");
        QLabel* message = game.Child<QLabel>("lblMensajes");
        // The placement timer repeats its reminder every second: readers hear it once.
        QVERIFY(game.TickPlacement());
        QVERIFY(game.TickPlacement());
        // A list with a single entry is expected, so a repeated reminder would fail here even
        // though its text is right.
        QCOMPARE(NewsFor(status), QStringList{game.Status()});
        QCOMPARE(AccessibleText(status, QAccessible::Value), game.Status());

        game.StartBattle();
        game.ClickCell(Grid::computerGrid, 9);
        // The name stays fixed while the value follows the text; a line that used its text as its
        // name would fail here.
        QCOMPARE(AccessibleText(status, QAccessible::Name), QStringLiteral("Estado"));
        QCOMPARE(AccessibleText(status, QAccessible::Value), QStringLiteral("Tu turno"));
        // Only the newest entry is compared, because the placement reminders are still in the
        // list.
        QCOMPARE(NewsFor(status).constLast(), QStringLiteral("Tu turno"));
        QCOMPARE(AccessibleText(message, QAccessible::Name), QStringLiteral("Mensajes"));
        // Keeps the next comparison from passing on two empty strings.
        QVERIFY(!game.Message().isEmpty());
        QCOMPARE(AccessibleText(message, QAccessible::Value), game.Message());
        QCOMPARE(NewsFor(message).constLast(), game.Message());
    }

    void pressingACellPlacesAndFiresLikeAClick() {
        const QStringList byClicks = PlayAFewMoves(false);
        const QStringList byPresses = PlayAFewMoves(true);
        QCOMPARE(byPresses, byClicks);
        // Both games really went on: the fleet placed, a hit and a miss.
        for (const char* mark : {" 5", "X", ".", "Le diste a mi barco"})
            QVERIFY2(byPresses.contains(QString::fromUtf8(mark)), mark);
    }

    void noVisibleControlIsLeftUnnamed() {
        FormHarness game;
        // With the reveal panel shown, so its two controls are walked too.
        game.TriggerAction("mnuCheats");
        QVERIFY(game.Child<QLineEdit>("Text1")->isVisible());
        QList<QWidget*> shown = game.form().findChildren<QWidget*>();
        // findChildren leaves out the form itself, so it is added by hand.
        shown.prepend(&game.form());
        // isVisible is also false for a child of a hidden parent, so whole hidden panels drop out
        // of the walk.
        shown.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
        const QStringList unnamed = UnnamedControls(shown);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        // The grids, the coordinates and the controls, not an empty walk.
        QVERIFY(shown.size() > 250);
    }

private:
    // Filled by init with the sink it replaces and read again by cleanup.
    CaptionNewsSink previousSink_ = nullptr;
};

ONDAMAR_WINDOW_TEST_MAIN(Form1AccessibilityTest)

#include "form1_accessibility_test.moc"
