// What a screen reader gets from the main window: a Spanish name for every control, each grid
// cell named by its grid, row and column with its caption as its text, the colour of a fired
// cell in words, news of every real change, and a cell's press action that places a ship or
// fires just as a click does.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <vector>

#include "accessiblenames.h"
#include "captionaccessible.h"
#include "clicklabel.h"
#include "controlwidgets.h"
#include "form1onqt.h"
#include "programinfo.h"
#include "qtservices.h"
#include "qttestmain.h"

namespace {

QString NameOf(QObject* object) { return ControlNameOf(qobject_cast<QWidget*>(object)); }

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface) qFatal("no accessible interface for %s", qPrintable(NameOf(object)));
    return iface;
}

QString AccessibleText(QObject* object, QAccessible::Text kind) {
    return Accessible(object)->text(kind);
}

// The caption as a reader reads it: the whole text of the accessible's text interface.
QString ReadText(QObject* object) {
    QAccessibleTextInterface* text = Accessible(object)->textInterface();
    if (!text) qFatal("%s offers no text", qPrintable(NameOf(object)));
    return text->text(0, text->characterCount());
}

// The QPointer turns null when its widget dies, so news left from a closed window cannot match a
// new widget that happens to get the same address.
struct News {
    QPointer<QObject> object;
    QAccessible::Event kind;
    QString text;  // the new caption, or the description when the news came
    QString removed;
};

// Every caption and description change on its way to a screen reader, in order.
std::vector<News> news;

// Runs while the event is being delivered and copies out what the tests need. A text update
// carries both the old and the new caption; a description change carries neither, so the
// description is read from the object at that moment, before a later move can change it again.
void RecordNews(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        news.push_back(
            {event->object(), event->type(), update->textInserted(), update->textRemoved()});
    } else if (event->type() == QAccessible::DescriptionChanged) {
        news.push_back({event->object(),
                        event->type(),
                        AccessibleText(event->object(), QAccessible::Description),
                        {}});
    } else {
        // Any third kind of event ends the run, so a new sort of notice cannot reach readers
        // without a test being written for it.
        qFatal("unexpected accessibility event %d", int(event->type()));
    }
}

// Keeps the order of arrival and repeats, so comparing with a one-item list also proves that
// nothing was announced twice. A cleared caption gives one empty string, which is not the same as
// an empty list.
QStringList NewsFor(QObject* object, QAccessible::Event kind = QAccessible::TextUpdated) {
    QStringList texts;
    for (const News& item : news) {
        if (item.object == object && item.kind == kind) texts << item.text;
    }
    return texts;
}

QStringList DescriptionNewsFor(QObject* object) {
    return NewsFor(object, QAccessible::DescriptionChanged);
}

void Press(QObject* cell) {
    QAccessibleActionInterface* actions = Accessible(cell)->actionInterface();
    if (!actions) qFatal("%s has no actions", qPrintable(NameOf(cell)));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The press is queued, as a button's is.
    QCoreApplication::processEvents();
}

// The order matters: the click on Label4 brings up the menu item, the item opens the panel, and
// only then can the code be typed and checked with Command1.
void RevealComputerFleet(Form1OnQt& game) {
    QTest::mouseClick(game.Child<QWidget>("Label4"), Qt::LeftButton);  // shows the item
    game.TriggerMenu("mnuCheats");
    game.Child<QLineEdit>("Text1")->setText(QString::fromStdString(RevealCode()));
    QTest::mouseClick(game.Child<QPushButton>("Command1"), Qt::LeftButton);
}

// The fleet placed and two shots fired, a hit and a miss, by mouse clicks or by presses; what
// the player saw after each move.
QStringList PlayAFewMoves(bool byPress) {
    // Each call plays a game of its own against the scripted fleet, so the logs of two calls can
    // be compared entry by entry. Each move logs the grid it touched, then the status and the
    // message; the dialogs' texts come last.
    Form1OnQt game;
    game.ScriptComputerFleet();
    QStringList seen;
    const auto move = [&](Grid grid, int cell) {
        if (byPress) {
            Press(game.Cell(grid, cell));
        } else {
            game.ClickCell(grid, cell);
        }
        // Logged before FinishComputerTurn runs, so after a shot the message is still the one
        // about the player's own shot.
        seen << game.GridTexts(grid) << game.Status() << game.Message();
    };
    // A cell's index is row * 10 + column, so these five are column 0 of rows 0, 2, 4, 6 and 8,
    // with a free row between one starting cell and the next.
    for (int cell : {0, 20, 40, 60, 80}) move(Grid::playerGrid, cell);
    // QVERIFY returns without a value and cannot be used in a function that returns a list, so a
    // battle that does not begin leaves an entry in the log instead. If both games stopped here
    // their logs could still agree; the caller's search for the marks of a hit and a miss catches
    // that.
    if (!game.TickPlacement()) seen << QStringLiteral("no battle");
    for (int cell : {0, 9}) {
        move(Grid::computerGrid, cell);
        game.FinishComputerTurn();
    }
    seen << game.dialogs.Texts();
    return seen;
}

}  // namespace

class Form1AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and before every data row, so a row never sees
    // the news of the row before it.
    void init() {
        news.clear();
        previousSink_ = SetCaptionNewsSink(&RecordNews);
    }
    // Also runs after a failed check, so a test that stops early does not leave the recorder
    // installed.
    void cleanup() { SetCaptionNewsSink(previousSink_); }

    void controlsHaveSpanishNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* control, const QString& name) {
            QTest::newRow(control) << QString::fromLatin1(control) << name;
        };
        row("Check1", QStringLiteral("Horizontal"));
        for (int size = 1; size <= 5; ++size) {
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
        // The title picture inside it is what the box shows, and so reads as the box does.
        row("picture", QStringLiteral("Título de Ondamar"));
        row("lblVersion", QStringLiteral("Versión 1.8"));
        row("Image1", QStringLiteral("Barcos de guerra en el mar"));
        row("Label4", QStringLiteral("Mis barcos"));
        row("Label5", QStringLiteral("Tus barcos"));
        row("Label6", QStringLiteral("Para conocer los trucos, visite ") +
                          QString::fromStdString(MakerWebAddress()));
        row("Label3_0", QStringLiteral("Columna 0"));
        row("Label3_17", QStringLiteral("Columna 7"));
        row("Label3_23", QStringLiteral("Fila 3"));
        row("Label3_39", QStringLiteral("Fila 9"));
        row("Line2", QStringLiteral("Borde de Mis barcos"));
    }
    void controlsHaveSpanishNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        Form1OnQt game;
        // "picture" is the title picture that Picture1 shows.
        QWidget* widget =
            control == QStringLiteral("picture")
                ? ControlWidget(game.Widget(), QStringLiteral("Picture1"))->findChild<QLabel*>()
                : ControlWidget(game.Widget(), control);
        QVERIFY(widget);
        QCOMPARE(AccessibleText(widget, QAccessible::Name), name);
    }

    // The captions are in the computer's voice: "Mis barcos" is the computer's grid and "Tus
    // barcos" the player's. Index 37 gives row 37 / 10 = 3 and column 37 % 10 = 7; it and 90 would
    // show a swap of row and column, which 0 and 99 cannot.
    void cellsAreButtonsNamedByGridRowAndColumn_data() {
        QTest::addColumn<Grid>("grid");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("left 0") << Grid::computerGrid << 0
                                << QStringLiteral("Mis barcos, fila 0, columna 0");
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
        Form1OnQt game;
        QAccessibleInterface* cell = Accessible(game.Cell(grid, index));
        QCOMPARE(cell->text(QAccessible::Name), name);
        // Only that there is a description is checked here; its wording, and how it changes when
        // the cell is fired at, belong to aFiredCellTellsWaterOrHitAsItsColourDoes.
        QVERIFY(!cell->text(QAccessible::Description).isEmpty());
        QCOMPARE(cell->role(), QAccessible::Button);
        QVERIFY(cell->actionInterface());
        QVERIFY(cell->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    void theMisBarcosCaptionKeepsItsClickToItself() {
        // Its click shows the hidden "Trucos" menu: readers must not be offered it as a button.
        Form1OnQt game;
        QAccessibleInterface* caption = Accessible(game.Child<QLabel>("Label4"));
        QCOMPARE(caption->role(), QAccessible::StaticText);
        QAccessibleActionInterface* actions = caption->actionInterface();
        // Both outcomes are accepted, no action interface at all or one that does not list the
        // press, so the label may be built either way.
        QVERIFY(!actions ||
                !actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    void aCellsTextIsItsCaptionAndReadersHearEachNewOne() {
        Form1OnQt game;
        game.ScriptComputerFleet();
        ClickLabel* ownCell = game.Cell(Grid::playerGrid, 0);
        QCOMPARE(ReadText(ownCell), QString());

        game.PlacePlayerFleet();
        QCOMPARE(ReadText(ownCell), QStringLiteral(" 1"));
        // The ship of size 3 reaches cell 42, row 4 and column 2. Its neighbour 43 stays empty,
        // and so must bring no news although the same placement went past it.
        QCOMPARE(ReadText(game.Cell(Grid::playerGrid, 42)), QStringLiteral(" 3"));
        QCOMPARE(NewsFor(game.Cell(Grid::playerGrid, 42)), QStringList{QStringLiteral(" 3")});
        QVERIFY(NewsFor(game.Cell(Grid::playerGrid, 43)).isEmpty());
        // The fleet redrawn at the start of the battle brings no news: nothing changed.
        QVERIFY(game.TickPlacement());
        QCOMPARE(NewsFor(ownCell), QStringList{QStringLiteral(" 1")});
        // The place stays the name; the caption is not folded into it.
        QCOMPARE(AccessibleText(ownCell, QAccessible::Name),
                 QStringLiteral("Tus barcos, fila 0, columna 0"));

        // The computer's ship of size 1 lies in cell 0; 9 is water.
        ClickLabel* hit = game.Cell(Grid::computerGrid, 0);
        ClickLabel* miss = game.Cell(Grid::computerGrid, 9);
        game.ClickCell(Grid::computerGrid, 0);
        QCOMPARE(ReadText(hit), QStringLiteral("X"));
        QCOMPARE(NewsFor(hit), QStringList{QStringLiteral("X")});
        // The computer's reply has to finish before the second shot, or the click on cell 9 would
        // not fall in the player's turn.
        game.FinishComputerTurn();
        game.ClickCell(Grid::computerGrid, 9);
        QCOMPARE(ReadText(miss), QStringLiteral("."));
        QCOMPARE(NewsFor(miss), QStringList{QStringLiteral(".")});
    }

    void aFiredCellTellsWaterOrHitAsItsColourDoes() {
        Form1OnQt game;
        game.ScriptComputerFleet();
        game.StartBattle();
        // Asked of the game, not written as a number, so the test does not depend on where the
        // scripted ships lie. The later check on cell 55 needs this to be some other cell.
        const int water = game.ComputerWaterCell();
        ClickLabel* hit = game.Cell(Grid::computerGrid, 0);
        ClickLabel* miss = game.Cell(Grid::computerGrid, water);
        // Kept from before the shot, since the new game further down must bring back exactly this
        // text.
        const QString ownDescription = AccessibleText(hit, QAccessible::Description);
        QCOMPARE(ownDescription, QStringLiteral("Disparo a los barcos de la computadora"));

        game.ClickCell(Grid::computerGrid, 0);
        QCOMPARE(game.CellBack(Grid::computerGrid, 0), QColor(255, 0, 0));
        QCOMPARE(AccessibleText(hit, QAccessible::Description), QStringLiteral("Tocado"));
        game.FinishComputerTurn();
        game.ClickCell(Grid::computerGrid, water);
        QCOMPARE(AccessibleText(miss, QAccessible::Description), QStringLiteral("Agua"));
        QCOMPARE(DescriptionNewsFor(hit), QStringList{QStringLiteral("Tocado")});
        QCOMPARE(DescriptionNewsFor(miss), QStringList{QStringLiteral("Agua")});
        // The computer's shot on the player's grid reads the same way, hit or water.
        int shotAt = -1;
        // A shot shows as "." or as a caption that begins with H; an untouched ship begins with a
        // blank, as in " 1", and is passed over. The loop runs on to the last match, and -1 means
        // that the computer has not fired.
        for (int i = 0; i < 100; ++i) {
            const QString caption = game.CellText(Grid::playerGrid, i);
            if (caption == QStringLiteral(".") || caption.startsWith(QLatin1Char('H'))) shotAt = i;
        }
        QVERIFY(shotAt >= 0);
        ClickLabel* target = game.Cell(Grid::playerGrid, shotAt);
        QCOMPARE(AccessibleText(target, QAccessible::Description),
                 game.CellText(Grid::playerGrid, shotAt) == QStringLiteral(".")
                     ? QStringLiteral("Agua")
                     : QStringLiteral("Tocado"));

        // A new game greys every cell again: the fired ones get their own description back,
        // with news; the others had nothing to change.
        news.clear();
        // The answer is laid ready first, because the menu item asks its question while
        // TriggerMenu is still running.
        game.dialogs.AnswerQuestion(QStringLiteral("Sí"));
        game.TriggerMenu("mnuReiniciar");
        QCOMPARE(AccessibleText(hit, QAccessible::Description), ownDescription);
        QCOMPARE(AccessibleText(miss, QAccessible::Description), ownDescription);
        QCOMPARE(DescriptionNewsFor(hit), QStringList{ownDescription});
        QVERIFY(DescriptionNewsFor(game.Cell(Grid::computerGrid, 55)).isEmpty());
        QCOMPARE(ReadText(hit), QString());
        QCOMPARE(NewsFor(hit), QStringList{QString()});
        // The comparison just above has already shown that such an item exists, so the result can
        // be used without testing it against the end.
        const auto cleared = std::find_if(news.begin(), news.end(), [hit](const News& item) {
            return item.object == hit && item.kind == QAccessible::TextUpdated;
        });
        QCOMPARE(cleared->removed, QStringLiteral("X"));
    }

    void revealedMarksReachReadersToo() {
        Form1OnQt game;
        game.ScriptComputerFleet();
        game.StartBattle();
        RevealComputerFleet(game);
        // Cell 84 is row 8, column 4, part of the ship of size 5. A revealed mark is the bare
        // digit, unlike the player's own ships, whose digit follows a blank.
        ClickLabel* ship = game.Cell(Grid::computerGrid, 84);
        QCOMPARE(ReadText(ship), QStringLiteral("5"));
        QCOMPARE(NewsFor(ship), QStringList{QStringLiteral("5")});
        // Revealed is not fired: no colour, so nothing to say of one.
        QVERIFY(DescriptionNewsFor(ship).isEmpty());
    }

    void theStatusAndMessageLinesReadTheirCaptionAsText() {
        Form1OnQt game;
        game.ScriptComputerFleet();
        QLabel* status = game.Child<QLabel>("lblEstado");
        QLabel* message = game.Child<QLabel>("lblMensajes");
        QCOMPARE(Accessible(status)->role(), QAccessible::StaticText);
        // The placement timer repeats its reminder every second: readers hear it once.
        QVERIFY(game.TickPlacement());
        QVERIFY(game.TickPlacement());
        QCOMPARE(NewsFor(status), QStringList{game.Status()});
        QCOMPARE(ReadText(status), game.Status());

        game.StartBattle();
        // Cell 9 is row 0, column 9, which the message gives as "0,9". The line is read before the
        // computer's turn starts, so the status still says "Tu turno".
        game.ClickCell(Grid::computerGrid, 9);
        QCOMPARE(AccessibleText(status, QAccessible::Name), QStringLiteral("Estado"));
        QCOMPARE(ReadText(status), QStringLiteral("Tu turno"));
        QCOMPARE(NewsFor(status).constLast(), QStringLiteral("Tu turno"));
        QCOMPARE(AccessibleText(message, QAccessible::Name), QStringLiteral("Mensajes"));
        QCOMPARE(ReadText(message), QStringLiteral("Tu tiro fue: 0,9"));
        QCOMPARE(NewsFor(message), QStringList{QStringLiteral("Tu tiro fue: 0,9")});

        // The computer's turn rewrites both lines as it goes; each change comes once, with
        // the text it replaces.
        game.FinishComputerTurn();
        QCOMPARE(ReadText(status), QStringLiteral("Tu turno"));
        // Only the last two entries are compared, as the placement reminder and the start of the
        // battle have left their own news before them.
        QCOMPARE(NewsFor(status).mid(NewsFor(status).size() - 2),
                 (QStringList{QStringLiteral("Mi turno"), QStringLiteral("Tu turno")}));
        // The message's news must form a chain: the first item replaces an empty text, and the
        // next must replace "Tu tiro fue: 0,9". A skipped change breaks the link and a repeated
        // one fails the second check. The kind is not filtered, so this also relies on the message
        // line having no description news.
        QString previous;
        for (const News& item : news) {
            if (item.object != message) continue;
            QCOMPARE(item.removed, previous);
            QVERIFY(item.text != previous);
            previous = item.text;
        }
        // The chain must end at the text now on the screen, or the last change was made without
        // news.
        QCOMPARE(previous, game.Message());
    }

    void theCaptionsCharactersLieWhereTheyAreDrawn_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("framed");
        QTest::addColumn<bool>("wrapped");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QSize>("size");
        const int topLeft = Qt::AlignLeft | Qt::AlignTop;
        QTest::newRow("framed, as a cell")
            << QStringLiteral(" 3") << true << false << topLeft << QSize(25, 25);
        QTest::newRow("wrapped, as the lines") << QStringLiteral("Mi tiro es: 7,1. Le erré")
                                               << false << true << topLeft << QSize(70, 100);
        QTest::newRow("right and centred")
            << QStringLiteral("Tu turno") << false << false
            << int(Qt::AlignRight | Qt::AlignVCenter) << QSize(200, 60);
    }
    void theCaptionsCharactersLieWhereTheyAreDrawn() {
        QFETCH(QString, caption);
        QFETCH(bool, framed);
        QFETCH(bool, wrapped);
        QFETCH(int, alignment);
        QFETCH(QSize, size);
        // A label whose caption is a value, in a window of its own, laid out as the row says.
        QtServices services;
        WindowDesign design;
        design.name = "frmCaption";
        design.clientWidth = 6000;
        design.clientHeight = 4500;
        ControlDesign line = Placed("lblLinea", ControlKind::label, 450, 600, 300, 300);
        line.captionIsValue = true;
        design.controls = {line};
        WindowEvents events;
        const std::unique_ptr<Window> window = services.CreateWindow(design, events, nullptr);
        QLabel* label = static_cast<QLabel*>(QtWindow::Of(*window).Control({"lblLinea"}));
        label->setGeometry(QRect(QPoint(30, 40), size));
        if (framed) label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        label->setWordWrap(wrapped);
        label->setAlignment(Qt::Alignment(alignment));
        SetCaption(label, caption);

        QAccessibleTextInterface* text = Accessible(label)->textInterface();
        QCOMPARE(text->characterCount(), caption.size());
        const QRect inside = label->contentsRect().translated(label->mapToGlobal(QPoint(0, 0)));
        int lines = 0;
        int lastTop = -1;
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            const QRect place = text->characterRect(offset);
            QVERIFY2(inside.contains(place), qPrintable(QString::number(offset)));
            QCOMPARE(text->offsetAtPoint(place.center()), offset);
            if (place.top() != lastTop) ++lines;
            lastTop = place.top();
        }
        QCOMPARE(lines > 1, wrapped);
        // The caption sits on the side its alignment puts it.
        const QRect first = text->characterRect(0);
        const QRect last = text->characterRect(text->characterCount() - 1);
        if (alignment & Qt::AlignRight) QVERIFY(inside.right() - last.right() < 3);
        if (alignment & Qt::AlignLeft) QVERIFY(first.left() - inside.left() < 8);
        if (alignment & Qt::AlignVCenter) QVERIFY(first.top() - inside.top() > 10);
        QCOMPARE(text->characterRect(text->characterCount()), QRect());
        QCOMPARE(text->offsetAtPoint(inside.bottomRight() + QPoint(5, 5)), -1);
    }

    void pressingACellPlacesAndFiresLikeAClick() {
        // The clicks set the reference, and the presses must then give the same log. The marks
        // looked for afterwards have to match whole entries, not parts of longer texts.
        const QStringList byClicks = PlayAFewMoves(false);
        const QStringList byPresses = PlayAFewMoves(true);
        QCOMPARE(byPresses, byClicks);
        // Both games really went on: the fleet placed, a hit and a miss.
        for (const char* mark : {" 5", "X", ".", "Le diste a mi barco"})
            QVERIFY2(byPresses.contains(QString::fromUtf8(mark)), mark);
    }

    void noVisibleControlIsLeftUnnamed() {
        Form1OnQt game;
        // With the reveal panel shown, so its two controls are walked too.
        QTest::mouseClick(game.Child<QWidget>("Label4"), Qt::LeftButton);  // shows the item
        game.TriggerMenu("mnuCheats");
        QVERIFY(game.Child<QLineEdit>("Text1")->isVisible());
        // findChildren leaves out the widget it is called on, so the window is added by hand; it
        // needs a name as well. The two grids give 200 cells and the coordinates 40 labels, which
        // is why a full walk passes 250.
        QList<QWidget*> shown = game.Widget()->findChildren<QWidget*>();
        shown.prepend(game.Widget());
        shown.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
        const QStringList unnamed = UnnamedControls(shown);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        // The grids, the coordinates and the controls, not an empty walk.
        QVERIFY(shown.size() > 250);
    }

private:
    // Whatever sink was in place before the test; cleanup hands it back.
    CaptionNewsSink previousSink_ = nullptr;
};

// The class is declared in a .cpp file, so the moc output has to be included after it; without
// that its slots and meta-object would be undefined at link time.
ONDAMAR_QT_TEST_MAIN(Form1AccessibilityTest)

#include "form1_accessibility_test.moc"
