// Details of the windows' look that the Linux build draws as Windows does: two separators in a
// row read as two lines, each in a band of its own; a frame without a caption draws its etched
// line from its very corner.

#include <QGroupBox>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "controlwidgets.h"
#include "form1table.h"
#include "frmsplash.h"
#include "qttestmain.h"
#include "qtwindowharness.h"
#include "recordingevents.h"
#include "twips.h"

class LookTest : public QObject {
    Q_OBJECT

    QtWindowHarness harness_;
    RecordingEvents events_;

private slots:
    void twoSeparatorsInARowAreTwoLines() {
        const auto window = harness_.services.CreateWindow(Form1Table(), events_, nullptr);
        auto* menu = harness_.services.Form("Form1")->findChild<QMenu*>(QStringLiteral("mnuOp"));
        QVERIFY(menu);
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* first = menu->findChild<QAction*>(QStringLiteral("nl"));
        QAction* second = menu->findChild<QAction*>(QStringLiteral("bbv"));
        QVERIFY(first && second);
        const QRect one = menu->actionGeometry(first);
        const QRect two = menu->actionGeometry(second);
        QVERIFY2(one.height() >= 8 && two.height() >= 8,
                 qPrintable(QStringLiteral("%1 and %2 px").arg(one.height()).arg(two.height())));

        // Down the middle of the menu: the ground, a line, the ground, a line, the ground.
        const QImage picture = menu->grab().toImage();
        const int x = one.center().x();
        const QColor ground = picture.pixelColor(x, one.top());
        int lines = 0;
        bool inLine = false;
        QStringList column;
        for (int y = one.top(); y < two.bottom(); ++y) {
            const bool marked = picture.pixelColor(x, y).rgb() != ground.rgb();
            column << picture.pixelColor(x, y).name();
            if (marked && !inLine) ++lines;
            inLine = marked;
        }
        QVERIFY2(lines == 2, qPrintable(column.join(QLatin1Char(' '))));
        menu->hide();
    }

    void aFrameWithoutCaptionDrawsItsLineFromItsCorner() {
        const auto window = harness_.services.CreateWindow(frmSplashDesign(), events_, nullptr);
        QWidget* splash = harness_.services.Form("frmSplash");
        auto* frame = ControlWidget<QGroupBox>(splash, QStringLiteral("Frame1"));
        QVERIFY(frame);
        QCOMPARE(frame->pos(), TwipsPoint(150, 60));
        const QImage picture = frame->grab().toImage();
        const QColor ground = frame->palette().color(QPalette::Window);
        // The dark line of the etching on the frame's first row and column, the light one
        // inside it.
        const QRgb dark = frame->palette().color(QPalette::Dark).rgb();
        QCOMPARE(picture.pixelColor(20, 0).rgb(), dark);
        QCOMPARE(picture.pixelColor(0, 20).rgb(), dark);
        QCOMPARE(picture.pixelColor(20, 1).rgb(), frame->palette().color(QPalette::Light).rgb());
        QCOMPARE(picture.pixelColor(20, 3).rgb(), ground.rgb());
    }
};

ONDAMAR_QT_TEST_MAIN(LookTest)
#include "look_test.moc"
