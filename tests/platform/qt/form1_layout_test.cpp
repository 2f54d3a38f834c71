// The main window's real widgets right after its load, beyond the places, captions, colours and
// fonts that the loop over every design checks: the overlapping grids, the cells' look, the
// grounds that fill, the pictures, the menus and the tab order, as Qt builds them.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "clicklabel.h"
#include "form1onqt.h"
#include "form1table.h"
#include "menupalette.h"
#include "qttestmain.h"
#include "systemcolours.h"

namespace {

QColor Back(const QWidget* widget) { return widget->palette().color(widget->backgroundRole()); }

QMenuBar* MenuBar(const Form1OnQt& game) { return game.Widget()->findChild<QMenuBar*>(); }

}  // namespace

class Form1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GiveMenusAColourOfTheirOwn(); }
    void init() { game_ = std::make_unique<Form1OnQt>(); }
    void cleanup() { game_.reset(); }

    void clientAreaIsFixedBelowTheMenus() {
        const QWidget& form = *game_->Widget();
        QWidget* client = game_->window().Client();
        QCOMPARE(client->size(), QSize(710, 637));
        QCOMPARE(client->y(), MenuBar(*game_)->height());
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(form.isWindow());
        QVERIFY(!form.windowIcon().isNull());
    }

    void neighbouringCellsOverlapByOnePixel() {
        for (Grid grid : {Grid::computerGrid, Grid::playerGrid}) {
            const QRect cell = game_->Cell(grid, 44)->geometry();
            QCOMPARE(game_->Cell(grid, 45)->x(), cell.right());
            QCOMPARE(game_->Cell(grid, 54)->y(), cell.bottom());
        }
    }

    void everyCellStartsEmptySunkenAndButtonFaced() {
        const QColor btnFace = SystemColourValue(SystemColour::btnFace);
        for (Grid grid : {Grid::computerGrid, Grid::playerGrid}) {
            for (int i = 0; i < 100; ++i) {
                ClickLabel* cell = game_->Cell(grid, i);
                QVERIFY(cell->text().isEmpty());
                QCOMPARE(cell->frameShadow(), QFrame::Sunken);
                QVERIFY(cell->frameShape() != QFrame::NoFrame);
                QCOMPARE(cell->size(), QSize(25, 25));
                QCOMPARE(Back(cell), btnFace);
                QVERIFY(cell->autoFillBackground());
            }
        }
    }

    // A widget draws its palette's ground only when told to fill it.
    void controlsWithABackColourFillTheirGround() {
        for (const ControlDesign& control : Form1Table().controls) {
            if (!control.back || control.kind == ControlKind::commandButton ||
                control.kind == ControlKind::textBox) {
                continue;
            }
            const QWidget* widget = game_->window().Control({control.name, control.index});
            QVERIFY2(widget->autoFillBackground(), ControlNameOf(widget).toUtf8().constData());
        }
    }

    void windowIsBlueBehindItsControls() {
        QWidget* client = game_->window().Client();
        QCOMPARE(Back(client), QColor(0, 0, 255));
        QVERIFY(client->autoFillBackground());
        const QImage shot = client->grab().toImage();
        // Between the two grids, and right of the options.
        QCOMPARE(shot.pixelColor(280, 400), QColor(0, 0, 255));
        QCOMPARE(shot.pixelColor(700, 450), QColor(0, 0, 255));
    }

    void longCaptionsFitTheirControls() {
        // Where a named font is missing its substitute is drawn narrower, so none overflows.
        game_->TickPlacement();
        QCOMPARE(game_->Status(),
                 QStringLiteral("Ubique los cinco barcos en el tablero de la derecha"));
        for (const char* name : {"Label4", "Label5", "lblEstado"}) {
            auto* label = game_->Child<QLabel>(name);
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                     name);
        }
    }

    void picturesShowUnscaled() {
        auto* picture1 = game_->Child<QWidget>("Picture1");
        auto* title = picture1->findChild<QLabel*>();
        QVERIFY(title);
        QCOMPARE(title->pixmap().size(), QSize(239, 140));
        QVERIFY(!title->hasScaledContents());
        QCOMPARE(title->geometry(), picture1->contentsRect());
        QCOMPARE(title->alignment(), Qt::AlignLeft | Qt::AlignTop);

        auto* image1 = game_->Child<QLabel>("Image1");
        QCOMPARE(image1->pixmap().size(), QSize(637, 103));
        QCOMPARE(image1->size(), image1->pixmap().size());
    }

    void menuBarShowsThreeMenusAndHidesTrucos() {
        QStringList shown;
        QAction* trucos = nullptr;
        for (QAction* action : MenuBar(*game_)->actions()) {
            if (action->isVisible()) shown << action->text();
            if (action->text() == QStringLiteral("Trucos")) trucos = action;
        }
        QCOMPARE(shown, (QStringList{"Archivo", "Opciones", "Ayuda"}));
        QVERIFY(trucos);
        QVERIFY(!trucos->menu());
        QCOMPARE(MenuBar(*game_)->actions().last(), trucos);
    }

    void menusHoldTheirCommands_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("Archivo") << "mnuar" << QStringList{"Reiniciar", "Salir"}
                                 << QStringList{"", "F4"};
        QTest::newRow("Opciones") << "mnuOp"
                                  << QStringList{QStringLiteral("Salón de la fama"), "-", "-"}
                                  << QStringList{"", "", ""};
        QTest::newRow("Ayuda") << "help"
                               << QStringList{"Ayuda", QStringLiteral("Evolución"),
                                              "Acerca del Autor"}
                               << QStringList{"F1", "F8", "F12"};
    }

    void menusHoldTheirCommands() {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        QFETCH(QStringList, keys);
        auto* list = game_->Widget()->findChild<QMenu*>(menu);
        QVERIFY(list);
        QVERIFY(!list->title().contains(QLatin1Char('&')));
        if (items.contains(QStringLiteral("-"))) QVERIFY(!list->separatorsCollapsible());
        QStringList texts;
        QStringList shortcuts;
        for (QAction* action : list->actions()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            shortcuts << action->shortcut().toString();
        }
        QCOMPARE(texts, items);
        QCOMPARE(shortcuts, keys);
    }

    // Tab from "Horizontal" through the shown controls to the picture and round again; the
    // size options are one stop, at the one that is on.
    void tabOrderRunsFromHorizontalToThePicture() {
        const QStringList expected{"Option1",       "cmdReset", "Check2",
                                   "chkDificultad", "Picture1", "Check1"};
        game_->Child<QWidget>("Check1")->setFocus(Qt::TabFocusReason);
        QStringList order;
        for (int step = 0; step < expected.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << ControlNameOf(QApplication::focusWidget());
        }
        QCOMPARE(order, expected);
    }

    void focusIsOnHorizontalWhenTheWindowOpens() {
        game_->Widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game_->Widget()));
        QCOMPARE(QApplication::focusWidget(), game_->Child<QWidget>("Check1"));
    }

    void loadSetsTheTitleAndStartsThePlacementTimer() {
        QCOMPARE(game_->Widget()->windowTitle(), QStringLiteral("Ondamar 1.8"));
        QCOMPARE(game_->Child<QLabel>("lblVersion")->text(), QStringLiteral("Versión 1.8"));
        Form1& form = game_->form();
        QVERIFY(form.PlacementTimer().IsRunning());
        QCOMPARE(form.PlacementTimer().Interval(), 1000);
        QVERIFY(!form.ComputerTimer().IsRunning());
    }

    void controlsStartInTheirFirstState() {
        QVERIFY(game_->Option(1)->isChecked());
        for (int size = 1; size <= 5; ++size) {
            QVERIFY(game_->Option(size)->isEnabled());
            if (size > 1) QVERIFY(!game_->Option(size)->isChecked());
        }
        QVERIFY(game_->Box("Check1")->isChecked());
        QVERIFY(!game_->Box("Check2")->isChecked());
        QVERIFY(!game_->Box("chkDificultad")->isChecked());
        QVERIFY(!game_->Child<QLineEdit>("Text1")->isVisible());
        QVERIFY(!game_->Child<QPushButton>("Command1")->isVisible());
        QVERIFY(!game_->Child<QPushButton>("Command1")->isDefault());
        QVERIFY(!game_->Child<QPushButton>("Command1")->autoDefault());
        QVERIFY(game_->Child<QLineEdit>("Text1")->text().isEmpty());
        QVERIFY(game_->Status().isEmpty());
        QVERIFY(game_->Message().isEmpty());
    }

private:
    std::unique_ptr<Form1OnQt> game_;
};

ONDAMAR_QT_TEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
