// The Qt windows draw their colours through the readable-colour rule: under a dark desktop
// palette the about window's black texts, Label6's dark red and the cells' borders turn to what
// the palette can show, a hit's mark stays readable on its red; under Qt's own light palette
// every colour is as designed.

#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "controlwidgets.h"
#include "form1table.h"
#include "frmabout.h"
#include "qttestmain.h"
#include "qtwindowharness.h"
#include "recordingevents.h"

namespace {

// Qt's dark palette as the GTK theme gives it under Adwaita:dark.
QPalette DarkPalette() {
    QPalette palette;
    const QColor face(50, 50, 50);
    const QColor text(240, 240, 240);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Base, QColor(36, 36, 36));
    for (const auto role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::HighlightedText}) {
        palette.setColor(role, text);
    }
    palette.setColor(QPalette::Dark, QColor(33, 33, 33));
    palette.setColor(QPalette::Shadow, QColor(25, 25, 25));
    return palette;
}

QColor TextColour(const QWidget* widget) {
    return widget->palette().color(widget->foregroundRole());
}

}  // namespace

class SchemeTest : public QObject {
    Q_OBJECT

    QtWindowHarness harness_;
    RecordingEvents events_;
    const QPalette light_ = QApplication::palette();

    QWidget* Control(const WindowDesign& design, const char* name) {
        const auto found =
            ControlWidget(harness_.services.Form(design.name), QString::fromLatin1(name));
        if (!found) qFatal("no %s", name);
        return found;
    }

private slots:
    void cleanup() { QApplication::setPalette(light_); }

    void aDarkPaletteGetsReadableTexts() {
        QApplication::setPalette(DarkPalette());
        const QColor light(240, 240, 240);
        const WindowDesign about = frmAboutDesign();
        const auto aboutWindow = harness_.services.CreateWindow(about, events_, nullptr);
        QCOMPARE(TextColour(Control(about, "lblTitle")), light);
        QCOMPARE(TextColour(Control(about, "lblDescription")), light);

        const WindowDesign form1 = Form1Table();
        const auto window = harness_.services.CreateWindow(form1, events_, nullptr);
        QCOMPARE(TextColour(Control(form1, "Label6")), light);
        QWidget* cell = Control(form1, "Label1_0");
        QCOMPARE(cell->palette().color(QPalette::Shadow), light);
        // A hit: the red stays, its mark turns black.
        window->SetBackColour({"Label1", 0}, Colour::Of(255, 0, 0));
        QCOMPARE(cell->palette().color(cell->backgroundRole()), QColor(255, 0, 0));
        QCOMPARE(TextColour(cell), QColor(0, 0, 0));
        // Back to the button face, the palette's own text again.
        window->SetBackColour({"Label1", 0}, Colour::System(SystemColour::btnFace));
        QCOMPARE(TextColour(cell), light);
    }

    void qtsLightPaletteKeepsTheDesignedColours() {
        const WindowDesign about = frmAboutDesign();
        const auto aboutWindow = harness_.services.CreateWindow(about, events_, nullptr);
        QCOMPARE(TextColour(Control(about, "lblTitle")), QColor(0, 0, 0));

        const WindowDesign form1 = Form1Table();
        const auto window = harness_.services.CreateWindow(form1, events_, nullptr);
        QCOMPARE(TextColour(Control(form1, "Label6")), QColor(192, 0, 0));
        QWidget* cell = Control(form1, "Label1_0");
        QCOMPARE(cell->palette().color(QPalette::Shadow), light_.color(QPalette::Shadow));
        window->SetBackColour({"Label1", 0}, Colour::Of(255, 0, 0));
        QCOMPARE(TextColour(cell), light_.color(QPalette::ButtonText));
    }
};

ONDAMAR_QT_TEST_MAIN(SchemeTest)
#include "scheme_test.moc"
