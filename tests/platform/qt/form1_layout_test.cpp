// The main window's real widgets right after its load, beyond the places and captions that the
// loop over every design checks: the overlapping grids, the cells' look, the coordinate labels'
// colours and font, the pictures, the menus and the tab order, as Qt builds them.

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
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "clicklabel.h"
#include "form1onqt.h"
#include "menupalette.h"
#include "programinfo.h"
#include "qttestmain.h"
#include "systemcolours.h"

namespace {

QColor Back(const QWidget* widget) { return widget->palette().color(widget->backgroundRole()); }
QColor TextColour(const QWidget* widget) {
    return widget->palette().color(QPalette::Active, QPalette::WindowText);
}

QMenuBar* MenuBar(const Form1OnQt& game) { return game.Widget()->findChild<QMenuBar*>(); }

}  // namespace

class Form1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GiveMenusAColourOfTheirOwn(); }
    void init() { game_ = std::make_unique<Form1OnQt>(); }
    void cleanup() { game_.reset(); }

    void clientAreaIsFixedAndCentredBelowTheMenus() {
        const QWidget& form = *game_->Widget();
        QWidget* client = game_->window().Client();
        QCOMPARE(client->size(), QSize(710, 637));
        QCOMPARE(client->y(), MenuBar(*game_)->height());
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(form.isWindow());
        // Centred as far as the window can know before its frame exists: the frame's
        // decoration may shift it by its own width.
        const QRect area = form.screen()->availableGeometry();
        const QRect frame = form.frameGeometry();
        const int slackX = frame.width() - form.width() + 1;
        const int slackY = frame.height() - form.height() + 1;
        QVERIFY(std::abs((frame.x() - area.x()) - (area.right() - frame.right())) <= slackX);
        QVERIFY(std::abs((frame.y() - area.y()) - (area.bottom() - frame.bottom())) <= slackY);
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

    void coordinateLabelsNumberTheGrids_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("left column 0") << 0 << QPoint(480 / 15, 3000 / 15);
        QTest::newRow("left column 9") << 9 << QPoint(3720 / 15, 3000 / 15);
        QTest::newRow("right column 0") << 10 << QPoint(4800 / 15, 3000 / 15);
        QTest::newRow("right column 9") << 19 << QPoint(8040 / 15, 3000 / 15);
        QTest::newRow("left row 0") << 20 << QPoint(120 / 15, 3480 / 15);
        QTest::newRow("left row 9") << 29 << QPoint(120 / 15, 6720 / 15);
        QTest::newRow("right row 0") << 30 << QPoint(4440 / 15, 3480 / 15);
        QTest::newRow("right row 7") << 37 << QPoint(4440 / 15, 6000 / 15);
    }

    void coordinateLabelsNumberTheGrids() {
        QFETCH(int, k);
        QFETCH(QPoint, corner);
        auto* label = game_->Widget()->findChild<QLabel*>(QStringLiteral("Label3_%1").arg(k));
        QVERIFY(label);
        QCOMPARE(label->geometry(), QRect(corner, QSize(17, 25)));
        QCOMPARE(label->text(), QString::number(k % 10));
        QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(label->font().pointSizeF(), 18.0);
        QCOMPARE(Back(label), QColor(0, 0, 255));
        QCOMPARE(TextColour(label), QColor(255, 0, 0));
    }

    void controlsShowTheirTextsAndColours_data() {
        const QColor blue(0, 0, 255);
        const QColor highlightText = SystemColourValue(SystemColour::highlightText);
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("fore");
        QTest::newRow("Label4") << "Label4"
                                << "Mis barcos" << blue << QColor(255, 255, 128);
        QTest::newRow("Label5") << "Label5"
                                << "Tus barcos" << blue << QColor(255, 255, 128);
        QTest::newRow("Label6") << "Label6"
                                << QStringLiteral("Para conocer los trucos, visite ") +
                                       QString::fromStdString(MakerWebAddress())
                                << SystemColourValue(SystemColour::btnFace) << QColor(192, 0, 0);
        QTest::newRow("lblMensajes") << "lblMensajes"
                                     << "" << blue << QColor(224, 224, 224);
        QTest::newRow("lblEstado") << "lblEstado"
                                   << "" << blue << QColor(255, 192, 128);
        QTest::newRow("lblVersion")
            << "lblVersion" << QStringLiteral("Versión 1.8") << blue << highlightText;
        QTest::newRow("Check1") << "Check1"
                                << "Horizontal" << blue << highlightText;
        QTest::newRow("Check2") << "Check2" << QStringLiteral("Ver tamaño de los barcos tocados")
                                << blue << highlightText;
        QTest::newRow("chkDificultad") << "chkDificultad"
                                       << "Nivel de dificultad alto" << blue << highlightText;
        QTest::newRow("Option1") << "Option1"
                                 << "Barco 1" << blue << QColor(255, 255, 255);
        QTest::newRow("Option5") << "Option5"
                                 << "Barco 5" << blue << QColor(255, 255, 255);
    }

    void controlsShowTheirTextsAndColours() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QColor, back);
        QFETCH(QColor, fore);
        QWidget* control = game_->Widget()->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->property("text").toString(), text);
        QCOMPARE(Back(control), back);
        QVERIFY(control->autoFillBackground());
        QCOMPARE(TextColour(control), fore);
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

    void buttonsKeepTheSystemColours() {
        for (const char* name : {"cmdReset", "Command1"}) {
            auto* button = game_->Child<QPushButton>(name);
            QCOMPARE(button->palette().color(QPalette::Button),
                     SystemColourValue(SystemColour::btnFace));
            QCOMPARE(button->palette().color(QPalette::ButtonText),
                     SystemColourValue(SystemColour::btnText));
        }
        QCOMPARE(game_->Child<QPushButton>("cmdReset")->text(), QStringLiteral("Reiniciar"));
        QCOMPARE(game_->Child<QPushButton>("Command1")->text(), QStringLiteral("enter"));
    }

    void namedFontsAreAskedFor_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Label4") << "Label4"
                                << "Technical" << 27.75 << true;
        QTest::newRow("Label5") << "Label5"
                                << "Technical" << 27.75 << true;
        QTest::newRow("Label6") << "Label6"
                                << "Tahoma" << 9.75 << false;
        QTest::newRow("lblVersion") << "lblVersion"
                                    << "Tahoma" << 9.75 << false;
        QTest::newRow("lblMensajes") << "lblMensajes"
                                     << "Tahoma" << 9.0 << false;
        QTest::newRow("lblEstado") << "lblEstado"
                                   << "Comic Sans MS" << 9.0 << false;
    }

    void namedFontsAreAskedFor() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, italic);
        const QFont font = game_->Widget()->findChild<QWidget*>(name)->font();
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.italic(), italic);
        QCOMPARE(font.weight(), QFont::Normal);
        QVERIFY(!font.underline() && !font.strikeOut());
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
        auto* title = picture1->findChild<QLabel*>(QStringLiteral("picture"));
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

    void tabOrderRunsFromHorizontalToThePicture() {
        const QStringList expected{"Check1",   "Option1", "Option2",       "Option3",
                                   "Option4",  "Option5", "cmdReset",      "Text1",
                                   "Command1", "Check2",  "chkDificultad", "Picture1"};
        QStringList order;
        QWidget* widget = game_->Child<QWidget>("Check1");
        for (int step = 0; step < 400 && order.size() < expected.size(); ++step) {
            if (expected.contains(widget->objectName()) && !order.contains(widget->objectName())) {
                order << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        }
        QCOMPARE(order, expected);
        for (const QString& name : expected) {
            QVERIFY2(game_->Widget()->findChild<QWidget*>(name)->focusPolicy() & Qt::TabFocus,
                     qPrintable(name));
        }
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
