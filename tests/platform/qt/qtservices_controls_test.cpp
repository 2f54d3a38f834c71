// Pins the controls the Qt services build from a window's description: each kind as its widget
// at its place in pixels (twips / 15) and in its container, its colours, fonts, alignment,
// border, wrapping and fitting, pictures and lines, its state, focus order and accessible
// texts at start; and what the window's code and the player then do with them: clicks, option
// and check box values, captions, back colours and list contents.

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "controlwidgets.h"
#include "fontstandins.h"
#include "openedwindow.h"
#include "qtfonts.h"
#include "systemcolours.h"
#include "testenvironment.h"
#include "twips.h"

// The tests run one pattern: build a ControlDesign or WindowDesign, open it through OpenedWindow,
// then compare the Qt widget with what the Window interface reports. Positions go in as twips and
// come out as pixels, and changes made through the Window must show on the widget, in its palette
// or in the painted pixels. Clicks are read back from the window's event log. Data tables feed
// most tests, and the metatype declarations let these three types travel in them as columns.
Q_DECLARE_METATYPE(ControlKind)
Q_DECLARE_METATYPE(TextAlignment)
Q_DECLARE_METATYPE(Colour)

namespace {

// The family that draws a designed face here: the face itself, or its stand-in.
QString StandIn(const char* face) {
    // The name comes from the same ChooseFace lookup with the real IsFontInstalled check, so
    // expectations built on it follow the fonts of the machine that runs the tests rather than a
    // fixed family name.
    return QString::fromStdString(ChooseFace(face, IsFontInstalled));
}

// The pixel tests need colours that can't be mistaken for one another. Any two of these three
// differ by a full 255 in at least one channel; red and yellow, the closest pair, differ in green
// alone.
constexpr Colour kBlue = Colour::Of(0, 0, 255);
constexpr Colour kYellow = Colour::Of(255, 255, 0);
constexpr Colour kRed = Colour::Of(255, 0, 0);

// The text a player reads on the widget itself, whatever the kind.
QString ShownText(QWidget* widget) {
    // The casts go from one Qt base class to the next. QAbstractButton covers push buttons, check
    // boxes and option buttons in one step. A widget of any other class, or a null pointer, gives
    // the marker text, so a wrong widget fails the comparison with a readable message instead of
    // crashing.
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text();
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title();
    return QStringLiteral("<no text>");
}

bool IsChecked(QWidget* widget) {
    // A widget that is no button counts as not checked, so stateAtStart can ask this of labels and
    // text boxes too and expect false for their value of 0.
    auto* button = qobject_cast<QAbstractButton*>(widget);
    return button && button->isChecked();
}

QString AccessibleText(QWidget* widget, QAccessible::Text which) {
    // The interface belongs to Qt's accessibility cache and must not be deleted here. The marker
    // text keeps a missing interface apart from an interface whose text is empty.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(which) : QStringLiteral("<no interface>");
}

// Reads the caption by way of the accessible text interface, as a screen reader would read
// content, and not by way of the accessible name. It asks for the whole range from 0 to
// characterCount(). A widget without such an interface gives the marker text, which no test
// expects.
QString CaptionAsText(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its table. A QFETCH must name a column of that table and use its exact type. The
// one services_ object serves all tests, while each test opens windows of its own, so no control
// carries over from one row to the next.
class QtControlsTest : public QObject {
    Q_OBJECT

    QtServices services_;

private slots:
    void eachKindIsItsWidgetAtItsPlace_data() {
        // The class names are compared through QObject::inherits, so a subclass of the named class
        // passes as well. An empty notClassName means that nothing is excluded.
        QTest::addColumn<ControlKind>("kind");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("notClassName");
        QTest::newRow("label") << ControlKind::label << "ClickLabel" << QString();
        QTest::newRow("check box") << ControlKind::checkBox << "QCheckBox" << QString();
        QTest::newRow("option button") << ControlKind::optionButton << "QRadioButton" << QString();
        QTest::newRow("command button") << ControlKind::commandButton << "QPushButton" << QString();
        QTest::newRow("text box") << ControlKind::textBox << "QLineEdit" << QString();
        QTest::newRow("list box") << ControlKind::listBox << "QListView" << QString();
        QTest::newRow("frame") << ControlKind::frame << "QGroupBox" << QString();
        // QLabel is itself a QFrame, so the first name alone would also accept a label. The second
        // name rules that out.
        QTest::newRow("picture box") << ControlKind::pictureBox << "QFrame"
                                     << "QLabel";
        // An image takes no click: it is no clickable label.
        QTest::newRow("image") << ControlKind::image << "QLabel"
                               << "ClickLabel";
    }
    // The same design serves every kind: 1500, 750, 3000 and 1200 twips divided by 15 give a
    // widget at (100, 50) of 200 by 80 pixels. The window's client area has to be the direct
    // parent, because geometry() is relative to the parent and would otherwise measure from
    // somewhere else.
    void eachKindIsItsWidgetAtItsPlace() {
        QFETCH(ControlKind, kind);
        QFETCH(QString, className);
        QFETCH(QString, notClassName);
        OpenedWindow opened(services_,
                            TestWindowDesign({Control("ctlPrueba", kind, 1500, 750, 3000, 1200)}));

        QWidget* widget = opened.Get("ctlPrueba");
        // The second argument prints the class that was really made when the check fails.
        QVERIFY2(widget->inherits(qPrintable(className)), widget->metaObject()->className());
        if (!notClassName.isEmpty()) QVERIFY(!widget->inherits(qPrintable(notClassName)));
        QCOMPARE(widget->parentWidget(), opened.Real().Client());
        QCOMPARE(widget->geometry(), QRect(100, 50, 200, 80));
        QCOMPARE(opened.Real().Client()->size(), QSize(400, 300));
    }

    // Both members share the name Label1, so only the index tells them apart. The second starts at
    // 375 twips, which is 25 pixels, and is 25 pixels square. The first has no caption and must
    // report an empty string, not the "B" of its neighbour.
    void aControlArrayMemberIsFoundByItsIndex() {
        ControlDesign first = Control("Label1", ControlKind::label, 0, 0, 375, 375);
        first.index = 0;
        ControlDesign second = Control("Label1", ControlKind::label, 375, 0, 375, 375);
        second.index = 1;
        second.caption = "B";
        OpenedWindow opened(services_, TestWindowDesign({first, second}));

        QCOMPARE(opened.Get("Label1", 1)->geometry(), QRect(25, 0, 25, 25));
        QCOMPARE(opened.window->Caption({"Label1", 1}), std::string("B"));
        QCOMPARE(opened.window->Caption({"Label1", 0}), std::string());
    }

    void aContainersControlsStandInsideIt_data() {
        QTest::addColumn<ControlKind>("container");
        QTest::addColumn<bool>("border");
        QTest::newRow("frame") << ControlKind::frame << false;
        QTest::newRow("picture box, inside its border") << ControlKind::pictureBox << true;
        QTest::newRow("picture box without a border") << ControlKind::pictureBox << false;
    }
    // A contained control's position counts from its container: 150 and 300 twips put the label 10
    // pixels right and 20 down, and 600 by 300 twips make it 40 by 20 pixels.
    void aContainersControlsStandInsideIt() {
        QFETCH(ControlKind, container);
        QFETCH(bool, border);
        ControlDesign box = Control("ctlCaja", container, 1500, 750, 3000, 1500);
        box.border = border;
        ControlDesign inner = Control("lblDentro", ControlKind::label, 150, 300, 600, 300);
        inner.container = "ctlCaja";
        OpenedWindow opened(services_, TestWindowDesign({box, inner}));

        QWidget* boxWidget = opened.Get("ctlCaja");
        QWidget* child = opened.Get("lblDentro");
        // Only ancestry is asked for, not direct parenthood, so a container may hold its controls
        // in a widget between. That is also why the position below is mapped to the container
        // instead of read from geometry().
        QVERIFY(boxWidget->isAncestorOf(child));
        // For a frame the origin stays at the widget's own corner, so its title and outline must
        // not shift the controls inside. For a picture box it is the corner of the contents, which
        // lies inside the border.
        QPoint corner(0, 0);
        if (container == ControlKind::pictureBox) {
            auto* frame = static_cast<QFrame*>(boxWidget);
            QCOMPARE(frame->frameShape(), border ? QFrame::WinPanel : QFrame::NoFrame);
            corner = frame->contentsRect().topLeft();
            // Checks the border itself first: with one, the contents start right of and below (0,
            // 0); without one, they start exactly there. Otherwise the bordered row could pass
            // without showing any shift.
            QCOMPARE(corner.x() > 0 && corner.y() > 0, border);
        }
        QCOMPARE(child->mapTo(boxWidget, QPoint(0, 0)), corner + QPoint(10, 20));
        QCOMPARE(child->size(), QSize(40, 20));
    }

    // A label, a frame, a check box or an option paints its ground in its background role, and
    // a label its text in its foreground role; buttons and fields in roles of their own.
    void coloursTakeEachKindsRoles_data() {
        QTest::addColumn<ControlKind>("kind");
        QTest::addColumn<Colour>("back");
        QTest::addColumn<Colour>("text");
        QTest::addColumn<int>("backRole");
        QTest::addColumn<int>("textRole");
        // Stands for the role the widget itself names with backgroundRole() or foregroundRole().
        // It can't clash with a real role, since those are numbered from 0, and the test takes any
        // negative number to mean this.
        const int own = -1;
        const int windowText = int(QPalette::WindowText);
        QTest::newRow("label") << ControlKind::label << kBlue << kYellow << own << own;
        // The pair is deliberately turned round, a text colour as the ground and a ground colour
        // as the text. The usual pair could equal the default palette, and the checks against the
        // defaults in the test would then refuse the row.
        QTest::newRow("label in system colours")
            << ControlKind::label << Colour::System(SystemColour::btnText)
            << Colour::System(SystemColour::window) << own << own;
        QTest::newRow("check box")
            << ControlKind::checkBox << kBlue << kYellow << own << windowText;
        QTest::newRow("option button in system colours")
            << ControlKind::optionButton << Colour::System(SystemColour::window)
            << Colour::System(SystemColour::highlightText) << own << windowText;
        QTest::newRow("command button") << ControlKind::commandButton << kRed << kYellow
                                        << int(QPalette::Button) << int(QPalette::ButtonText);
        QTest::newRow("text box") << ControlKind::textBox << kBlue << kYellow << int(QPalette::Base)
                                  << int(QPalette::Text);
        QTest::newRow("frame") << ControlKind::frame << kRed << kYellow << own << windowText;
    }
    void coloursTakeEachKindsRoles() {
        QFETCH(ControlKind, kind);
        QFETCH(Colour, back);
        QFETCH(Colour, text);
        QFETCH(int, backRole);
        QFETCH(int, textRole);
        ControlDesign design = Control("ctlPrueba", kind);
        design.caption = "Barco 1";
        design.back = back;
        design.text = text;
        OpenedWindow opened(services_, TestWindowDesign({design}));

        QWidget* widget = opened.Get("ctlPrueba");
        // A negative number from the table is turned into the widget's own role here; any other
        // number is the QPalette role to look in.
        const auto backAs = backRole < 0 ? widget->backgroundRole() : QPalette::ColorRole(backRole);
        const auto textAs = textRole < 0 ? widget->foregroundRole() : QPalette::ColorRole(textRole);
        // Colours unlike the default ground and text, so that a control left as it was shows.
        const QPalette kinds = QApplication::palette(widget);
        // These two are conditions on the table's colours, not on the control. A row whose colours
        // match the default palette for this kind of widget proves nothing and fails here. Keep
        // that in mind when adding rows.
        QVERIFY(kinds.color(QPalette::Window) != ToQColor(back));
        QVERIFY(kinds.color(QPalette::WindowText) != ToQColor(text));
        const QPalette palette = widget->palette();
        // Active and Inactive are separate groups in a QPalette. Both are checked so that a
        // control keeps its colours when its window loses the focus.
        QCOMPARE(palette.color(QPalette::Active, backAs), ToQColor(back));
        QCOMPARE(palette.color(QPalette::Inactive, backAs), ToQColor(back));
        QCOMPARE(palette.color(QPalette::Active, textAs), ToQColor(text));
        QCOMPARE(palette.color(QPalette::Inactive, textAs), ToQColor(text));
        // A disabled control greys its text as the style does.
        QVERIFY(palette.color(QPalette::Disabled, textAs) != ToQColor(text));
    }

    // A label with no colour of its own paints its kind's, the button face, as the designs'
    // toolkit had it; the window's ground shows around it.
    void aBackColourIsPaintedAndALabelWithoutOneHasTheButtonFace() {
        // In pixels the coloured label covers x 0 to 99 and the plain one x 200 to 299, both from
        // y 0 to 49. The sample points follow from that: (5, 5) lies in the first, (205, 5) in the
        // second, and (150, 200) outside both, on the window's ground.
        ControlDesign coloured = Control("lblColor", ControlKind::label, 0, 0, 1500, 750);
        coloured.back = kRed;
        ControlDesign plain = Control("lblSinColor", ControlKind::label, 3000, 0, 1500, 750);
        WindowDesign design = TestWindowDesign({coloured, plain});
        design.back = kBlue;
        OpenedWindow opened(services_, design);

        QCOMPARE(PixelOnScreen(opened, QPoint(5, 5)), QColor(255, 0, 0));
        QCOMPARE(PixelOnScreen(opened, QPoint(205, 5)), SystemColourValue(SystemColour::btnFace));
        QCOMPARE(PixelOnScreen(opened, QPoint(150, 200)), QColor(0, 0, 255));
    }

    // A label in system colours shares its window's palette, through those colours' roles; one
    // in a colour of its own takes a palette of its own. Either way it shows the same colours,
    // and a later back colour paints over the shared one.
    void systemColourPairsShareTheWindowsPalette_data() {
        // The column says whether the label is expected to go without a palette of its own. Both
        // colours have to be system colours for that: red text on the button face is enough to
        // need one, while the button face with the field's text still shares.
        QTest::addColumn<Colour>("back");
        QTest::addColumn<Colour>("text");
        QTest::addColumn<bool>("shared");
        const Colour btnFace = Colour::System(SystemColour::btnFace);
        QTest::newRow("the button face and its text")
            << btnFace << Colour::System(SystemColour::btnText) << true;
        QTest::newRow("a field and its text") << Colour::System(SystemColour::window)
                                              << Colour::System(SystemColour::windowText) << true;
        QTest::newRow("the button face with red text") << btnFace << kRed << false;
        QTest::newRow("the button face with the field's text")
            << btnFace << Colour::System(SystemColour::windowText) << true;
    }
    void systemColourPairsShareTheWindowsPalette() {
        QFETCH(Colour, back);
        QFETCH(Colour, text);
        QFETCH(bool, shared);
        ControlDesign cell = Control("lblCelda", ControlKind::label, 0, 0, 1500, 750);
        cell.back = back;
        cell.text = text;
        cell.caption = "W";
        // A second label with the same colours stands at 3000 twips, 200 pixels along. It is the
        // witness for the last check, that recolouring one label leaves the others alone.
        ControlDesign second = cell;
        second.name = "lblOtra";
        second.left = 3000;
        WindowDesign design = TestWindowDesign({cell, second});
        design.back = kBlue;
        OpenedWindow opened(services_, design);
        QWidget* widget = opened.Get("lblCelda");

        // Qt sets this attribute on a widget that was given a palette explicitly and leaves it
        // clear on one that only inherits, so it tells the two ways apart even though the colours
        // look the same.
        QCOMPARE(widget->testAttribute(Qt::WA_SetPalette), !shared);
        const QPalette palette = widget->palette();
        QCOMPARE(palette.color(QPalette::Active, widget->backgroundRole()), ToQColor(back));
        QCOMPARE(palette.color(QPalette::Inactive, widget->backgroundRole()), ToQColor(back));
        QCOMPARE(palette.color(QPalette::Active, widget->foregroundRole()), ToQColor(text));
        QVERIFY(palette.color(QPalette::Disabled, widget->foregroundRole()) != ToQColor(text));
        // The label is 100 by 50 pixels, so (90, 45) lies near its lower right corner, clear of
        // the "W" that is drawn from the top. The pixel shows that the ground is really painted
        // and not only set in the palette.
        QCOMPARE(PixelOnScreen(opened, QPoint(90, 45)), ToQColor(back));
        QCOMPARE(PixelOnScreen(opened, QPoint(150, 200)), QColor(0, 0, 255));

        // The new colour has to reach this label alone. Written into the shared palette, it would
        // also turn the second label yellow, which the pixel at (290, 45), the same spot 200
        // pixels further right, would show.
        opened.window->SetBackColour({"lblCelda"}, kYellow);
        QCOMPARE(widget->palette().color(widget->backgroundRole()), QColor(255, 255, 0));
        QCOMPARE(PixelOnScreen(opened, QPoint(90, 45)), QColor(255, 255, 0));
        QCOMPARE(PixelOnScreen(opened, QPoint(290, 45)), ToQColor(back));
    }

    void namedFonts_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("condensed");
        QTest::addColumn<QString>("drawn");  // the family drawn; empty: the system's own match
        QTest::newRow("an installed family")
            << "DejaVu Serif" << 12.0 << true << false << false << "DejaVu Serif";
        QTest::newRow("an installed family, italic")
            << "DejaVu Sans" << 8.25 << false << true << false << "DejaVu Sans";
        // The drawn family is left empty here because the match for an unknown name depends on the
        // system. What is still checked is that size, weight and slant are kept and that the text
        // is not condensed.
        QTest::newRow("a missing family whose text fits keeps its width")
            << "Ondamar Sin Tal Fuente" << 8.25 << false << false << false << "";
        QTest::newRow("Arial has a metric twin")
            << "Arial" << 27.75 << true << false << false << StandIn("Arial");
        QTest::newRow("whatever its case")
            << "ARIAL" << 12.0 << false << false << false << StandIn("Arial");
    }
    void namedFonts() {
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, condensed);
        QFETCH(QString, drawn);
        ControlDesign design = Control("lblPrueba", ControlKind::label);
        design.font = {face.toStdString(), points, bold, italic};
        OpenedWindow opened(services_, TestWindowDesign({design}));

        const QFont font = opened.Get("lblPrueba")->font();
        // QFontInfo gives the family that Qt really found, whereas font.family() would only repeat
        // the name asked for. The sizes are compared as fractions, since 8.25 and 27.75 points
        // would be lost in whole numbers.
        if (!drawn.isEmpty()) QCOMPARE(QFontInfo(font).family(), drawn);
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
        // AnyStretch is 0 and means that no stretch was asked for; Unstretched is 100. Only a
        // value between them counts as condensed: 75 would be, while 0 and 100 are not.
        QCOMPARE(font.stretch() != QFont::AnyStretch && font.stretch() < QFont::Unstretched,
                 condensed);
    }

    void anUnnamedFontIsTheWindows_data() {
        QTest::addColumn<QString>("windowFace");
        QTest::newRow("the window's named font") << "DejaVu Serif";
        QTest::newRow("the system's font") << "";
    }
    void anUnnamedFontIsTheWindows() {
        QFETCH(QString, windowFace);
        WindowDesign design = TestWindowDesign({Control("lblPrueba", ControlKind::label),
                                                Control("cmdPrueba", ControlKind::commandButton)});
        // The row without a face still sets 11 points and italic. The expected font there is 8
        // points and upright, so size and style must be ignored when the window names no face, not
        // applied to the system's font.
        design.font = {windowFace.toStdString(), 11, false, true};
        OpenedWindow opened(services_, design);

        // A window that names no font has the dialog font of Windows, or its stand-in.
        const QFont expected =
            windowFace.isEmpty() ? QFont(StandIn("MS Shell Dlg"), 8) : QFont(windowFace, 11);
        for (const char* name : {"lblPrueba", "cmdPrueba"}) {
            const QFont font = opened.Get(name)->font();
            // Both sides go through QFontInfo, so the comparison holds whichever family the system
            // puts in place of the requested one.
            QCOMPARE(QFontInfo(font).family(), QFontInfo(expected).family());
            QCOMPARE(font.pointSizeF(), expected.pointSizeF());
            QCOMPARE(font.italic(), !windowFace.isEmpty());
        }
    }

    void aLabelsAlignmentBorderAndWrapping_data() {
        QTest::addColumn<TextAlignment>("alignment");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("wordWrap");
        QTest::addColumn<int>("horizontal");
        QTest::newRow("the defaults")
            << TextAlignment::left << false << false << int(Qt::AlignLeft);
        QTest::newRow("right-aligned")
            << TextAlignment::right << false << false << int(Qt::AlignRight);
        QTest::newRow("centred") << TextAlignment::centre << false << false
                                 << int(Qt::AlignHCenter);
        QTest::newRow("with a border")
            << TextAlignment::left << true << false << int(Qt::AlignLeft);
        QTest::newRow("wrapping") << TextAlignment::centre << false << true
                                  << int(Qt::AlignHCenter);
    }
    void aLabelsAlignmentBorderAndWrapping() {
        QFETCH(TextAlignment, alignment);
        QFETCH(bool, border);
        QFETCH(bool, wordWrap);
        QFETCH(int, horizontal);
        ControlDesign design = Control("lblPrueba", ControlKind::label);
        design.alignment = alignment;
        design.border = border;
        design.wordWrap = wordWrap;
        OpenedWindow opened(services_, TestWindowDesign({design}));

        auto* label = opened.As<QLabel>("lblPrueba");
        // QLabel keeps horizontal and vertical alignment in one set of flags, so each direction is
        // masked out and compared by itself.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), horizontal);
        // Text starts at the top, as the designs' labels draw it.
        QCOMPARE(int(label->alignment() & Qt::AlignVertical_Mask), int(Qt::AlignTop));
        QCOMPARE(label->frameShape(), border ? QFrame::WinPanel : QFrame::NoFrame);
        if (border) QCOMPARE(label->frameShadow(), QFrame::Sunken);
        QCOMPARE(label->wordWrap(), wordWrap);
    }

    void aLabelFitsItsText_data() {
        QTest::addColumn<TextAlignment>("alignment");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("fitText");
        QTest::addColumn<bool>("captionLater");
        QTest::addColumn<QString>("grows");  // "", "right", "left"
        QTest::newRow("left-aligned grows rightwards")
            << TextAlignment::left << 600 << 450 << true << false << "right";
        QTest::newRow("right-aligned grows leftwards")
            << TextAlignment::right << 600 << 450 << true << false << "left";
        // At 5900 twips the label is already wider than the text, and it must keep that width:
        // fitting makes a label larger where needed but never narrower than designed.
        QTest::newRow("wide enough, stays")
            << TextAlignment::right << 5900 << 450 << true << false << "";
        QTest::newRow("too low, grows down")
            << TextAlignment::left << 5900 << 45 << true << false << "";
        QTest::newRow("not fitting, cut")
            << TextAlignment::left << 600 << 45 << false << false << "";
        QTest::newRow("fitted again for a new caption")
            << TextAlignment::right << 600 << 450 << true << true << "left";
        QTest::newRow("not fitting a new caption")
            << TextAlignment::left << 600 << 45 << false << true << "";
    }
    // Compares the label's final place with the designed one. The caption is measured on one line
    // in the label's own font, so the expected size follows the font that is really drawn instead
    // of fixed numbers.
    void aLabelFitsItsText() {
        QFETCH(TextAlignment, alignment);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, fitText);
        QFETCH(bool, captionLater);
        QFETCH(QString, grows);
        const std::string caption = "Para Windows 95/98/NT/2000/XP";
        // The left edge is 6000 minus the width, so the designed right edge lies at 6000 twips, or
        // 400 pixels, in every row. With 600 twips the label is 40 pixels wide and starts at 360,
        // far too narrow for the caption.
        ControlDesign design =
            Control("lblPlatform", ControlKind::label, 6000 - width, 750, width, height);
        // For a later caption the label opens with a single letter. The long text then arrives
        // through SetCaption, which has to fit the label again, and still from the designed edge.
        design.caption = captionLater ? "V" : caption;
        design.font = {"DejaVu Sans", 12, true, false};
        design.alignment = alignment;
        design.fitText = fitText;
        OpenedWindow opened(services_, TestWindowDesign({design}));
        if (captionLater) opened.window->SetCaption({"lblPlatform"}, caption);

        auto* label = opened.As<QLabel>("lblPlatform");
        const QRect designed = TwipsRect(design.left, design.top, design.width, design.height);
        const QRect place = label->geometry();
        const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        QVERIFY(text.width() > 0);
        QCOMPARE(place.top(), designed.top());
        // A label that doesn't fit its text keeps its designed rectangle to the pixel, even at 45
        // twips, which is 3 pixels high. The text is cut instead.
        if (!fitText) {
            QCOMPARE(place, designed);
            return;
        }
        QVERIFY2(place.width() >= text.width() && place.height() >= text.height(),
                 qPrintable(QStringLiteral("%1×%2 for text of %3×%4")
                                .arg(place.width())
                                .arg(place.height())
                                .arg(text.width())
                                .arg(text.height())));
        // The width may exceed the design exactly when the row names a direction. Growing
        // leftwards keeps the right edge and moves the left one; in the other cases the left edge
        // stays. The top edge is fixed for all of them, so extra height goes downwards.
        QCOMPARE(place.width() > designed.width(), !grows.isEmpty());
        if (grows == QStringLiteral("left")) {
            QCOMPARE(place.right(), designed.right());
        } else {
            QCOMPARE(place.left(), designed.left());
        }
        // A label that was high enough must not shrink to its text: with 450 twips, 30 pixels, the
        // height stays at 30 if the line needs less.
        if (designed.height() >= text.height()) QCOMPARE(place.height(), designed.height());
    }

    void pictures_data() {
        QTest::addColumn<ControlKind>("kind");
        QTest::addColumn<bool>("stretch");
        QTest::newRow("an image at its natural size") << ControlKind::image << false;
        QTest::newRow("an image stretched to the control") << ControlKind::image << true;
        QTest::newRow("a picture box, unscaled and clipped") << ControlKind::pictureBox << false;
    }
    void pictures() {
        QFETCH(ControlKind, kind);
        QFETCH(bool, stretch);
        ControlDesign design = Control("imgLogo", kind, 360, 795, 1500, 750);
        design.picture = "logo.png";
        design.stretch = stretch;
        OpenedWindow opened(services_, TestWindowDesign({design}));
        const QSize natural = QPixmap(QStringLiteral(":/logo.png")).size();
        QVERIFY(natural.isValid());
        const QRect designed = TwipsRect(360, 795, 1500, 750);
        // The rows can only be told apart if the picture is larger than the control in both
        // directions. The control is 100 by 50 pixels at (24, 53), so a logo of that size or
        // smaller would make stretched, natural and clipped look alike.
        QVERIFY(natural.width() > designed.width() && natural.height() > designed.height());

        QWidget* widget = opened.Get("imgLogo");
        QCOMPARE(widget->pos(), designed.topLeft());
        if (kind == ControlKind::image) {
            auto* image = qobject_cast<QLabel*>(widget);
            // The pixmap keeps its natural size even when stretched, because QLabel scales it only
            // while painting. What differs is the scaled contents flag and the size of the label:
            // the control's when stretched, the picture's when not.
            QCOMPARE(image->pixmap().size(), natural);
            QCOMPARE(image->hasScaledContents(), stretch);
            QCOMPARE(image->size(), stretch ? designed.size() : natural);
            return;
        }
        auto* box = qobject_cast<QFrame*>(widget);
        QCOMPARE(box->size(), designed.size());
        // A picture box shows its picture in a label inside it. That label fills the area within
        // the border and holds the picture at its top left corner, so whatever is too large is cut
        // off at the right and the bottom.
        auto* picture = box->findChild<QLabel*>();
        QVERIFY(picture);
        QCOMPARE(picture->pixmap().size(), natural);
        QVERIFY(!picture->hasScaledContents());
        QCOMPARE(picture->geometry(), box->contentsRect());
        QCOMPARE(int(picture->alignment()), int(Qt::AlignLeft | Qt::AlignTop));
    }

    void stateAtStart_data() {
        QTest::addColumn<ControlKind>("kind");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("value");
        QTest::newRow("a hidden label") << ControlKind::label << false << true << 0;
        QTest::newRow("a disabled button") << ControlKind::commandButton << true << false << 0;
        QTest::newRow("a checked check box") << ControlKind::checkBox << true << true << 1;
        QTest::newRow("a disabled, cleared check box")
            << ControlKind::checkBox << true << false << 0;
        QTest::newRow("an option on") << ControlKind::optionButton << true << true << 1;
        QTest::newRow("a hidden option off") << ControlKind::optionButton << false << true << 0;
        QTest::newRow("a disabled text box") << ControlKind::textBox << true << false << 0;
    }
    // The first checks run before the window is shown. There window.IsVisible must already give
    // the designed state, while QWidget::isVisible is true only once the window itself is on
    // screen. That is why the widget is asked only after ShowActive.
    void stateAtStart() {
        QFETCH(ControlKind, kind);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        QFETCH(int, value);
        ControlDesign design = Control("ctlPrueba", kind);
        design.visible = visible;
        design.enabled = enabled;
        design.value = value;
        OpenedWindow opened(services_, TestWindowDesign({design}));
        Window& window = *opened.window;
        QWidget* widget = opened.Get("ctlPrueba");

        QCOMPARE(window.IsVisible({"ctlPrueba"}), visible);
        QCOMPARE(window.IsEnabled({"ctlPrueba"}), enabled);
        QCOMPARE(window.Value({"ctlPrueba"}), value);
        QCOMPARE(widget->isEnabled(), enabled);
        QCOMPARE(IsChecked(widget), value == 1);
        QVERIFY(opened.ShowActive());
        QCOMPARE(widget->isVisible(), visible);

        // Both states are turned round from their start, so each row tests one direction of each
        // change: the hidden label appears, and the disabled button becomes usable.
        window.SetVisible({"ctlPrueba"}, !visible);
        window.SetEnabled({"ctlPrueba"}, !enabled);
        QCOMPARE(window.IsVisible({"ctlPrueba"}), !visible);
        QCOMPARE(window.IsEnabled({"ctlPrueba"}), !enabled);
        QCOMPARE(widget->isVisible(), !visible);
        QCOMPARE(widget->isEnabled(), !enabled);
        // Loading is the only event. Setting a check box or an option to 1 at the start, or
        // changing visibility and use from code, must not reach the window's code as a click.
        QVERIFY(opened.events.log == QStringList{"Load"});
    }

    void tabOrderAndFirstFocus_data() {
        QTest::addColumn<QString>("unusable");  // the first tab stop, hidden or disabled
        QTest::addColumn<QStringList>("walk");  // the focus at start, then after each Tab
        // The expected walk follows the tab indexes 0, 1, 2, 3 and then wraps to the start. Four
        // Tab presses close the circle here; with cmdB unusable, three are enough and the focus
        // starts on chkC.
        QTest::newRow("all usable") << "" << QStringList{"cmdB", "chkC", "cmdA", "txtE", "cmdB"};
        QTest::newRow("the first disabled")
            << "disabled" << QStringList{"chkC", "cmdA", "txtE", "chkC"};
        QTest::newRow("the first hidden")
            << "hidden" << QStringList{"chkC", "cmdA", "txtE", "chkC"};
    }
    void tabOrderAndFirstFocus() {
        QFETCH(QString, unusable);
        QFETCH(QStringList, walk);
        // Made in another order than the tab order, so that the order shown is the tab order.
        auto stop = [](const char* name, ControlKind kind, int tabIndex, int left) {
            ControlDesign design = Control(name, kind, left, 150, 900, 450);
            design.tabIndex = tabIndex;
            return design;
        };
        // Tab index 0 belongs to a control that is neither made first nor leftmost: cmdA is both,
        // yet has index 2. An order taken from creation or from position would therefore give
        // another walk.
        ControlDesign first = stop("cmdB", ControlKind::commandButton, 0, 1000);
        first.enabled = unusable != QStringLiteral("disabled");
        first.visible = unusable != QStringLiteral("hidden");
        OpenedWindow opened(services_, TestWindowDesign({
                                           stop("cmdA", ControlKind::commandButton, 2, 0),
                                           first,
                                           stop("chkC", ControlKind::checkBox, 1, 2000),
                                           stop("lblD", ControlKind::label, -1, 3000),
                                           stop("txtE", ControlKind::textBox, 3, 4000),
                                           stop("cmdF", ControlKind::commandButton, -1, 5000),
                                       }));
        // The window has to be active first, since QApplication::focusWidget() reports a widget
        // only in the active window.
        QVERIFY(opened.ShowActive());

        const auto focused = [] {
            QWidget* focus = QApplication::focusWidget();
            return focus ? ControlNameOf(focus) : QStringLiteral("<none>");
        };
        QStringList walked{focused()};
        // Starts at 1 because entry 0 is the focus before any key. Each key goes to the widget
        // that has the focus at that moment, as it would from a keyboard.
        for (qsizetype i = 1; i < walk.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focused();
        }
        QCOMPARE(walked, walk);
        // A tab index of -1 takes a control out of the focus order altogether. For the button cmdF
        // this overrides the usual behaviour of its kind, which does take the focus.
        QCOMPARE(opened.Get("lblD")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(opened.Get("cmdF")->focusPolicy(), Qt::NoFocus);
    }

    void accessibleNames() {
        ControlDesign cell = Control("Label2", ControlKind::label);
        cell.index = 3;
        cell.caption = " 3";
        cell.accessibleName = "Tus barcos, fila 1, columna 4";
        // Marks the caption as changing content rather than a name. The later checks rely on it:
        // after the caption turns from " 3" to "X", the text read has changed while the name still
        // tells where the cell is.
        cell.captionIsValue = true;
        ControlDesign named = Control("cmdReset", ControlKind::commandButton, 0, 0);
        named.caption = "Reiniciar";
        named.accessibleName = "Nueva partida";
        ControlDesign unnamed = Control("cmdSalir", ControlKind::commandButton, 0, 2000);
        unnamed.caption = "Salir";
        WindowDesign design = TestWindowDesign({cell, named, unnamed});
        design.accessibleName = "Ondamar, partida";
        OpenedWindow opened(services_, design);
        QWidget* cellWidget = opened.Get("Label2", 3);

        // Readers name a window by its title, and the area inside it by the window's name.
        QCOMPARE(AccessibleText(opened.Widget(), QAccessible::Name), QStringLiteral("Prueba"));
        QCOMPARE(AccessibleText(opened.Real().Client(), QAccessible::Name),
                 QStringLiteral("Ondamar, partida"));
        QCOMPARE(AccessibleText(opened.Get("cmdReset"), QAccessible::Name),
                 QStringLiteral("Nueva partida"));
        // Without a name of its own a control is read by its caption.
        QCOMPARE(AccessibleText(opened.Get("cmdSalir"), QAccessible::Name),
                 QStringLiteral("Salir"));
        // A caption that holds a value is read as its text; the name keeps the cell's place.
        QCOMPARE(AccessibleText(cellWidget, QAccessible::Name),
                 QStringLiteral("Tus barcos, fila 1, columna 4"));
        QCOMPARE(CaptionAsText(cellWidget), QStringLiteral(" 3"));
        opened.window->SetCaption({"Label2", 3}, "X");
        QCOMPARE(CaptionAsText(cellWidget), QStringLiteral("X"));
        QCOMPARE(AccessibleText(cellWidget, QAccessible::Name),
                 QStringLiteral("Tus barcos, fila 1, columna 4"));
    }

    // Here the title is empty, so the window itself must take the design's accessible name. In
    // accessibleNames the window has a title, and that title is read instead.
    void aWindowWithoutTitleIsReadByItsName() {
        WindowDesign design = TestWindowDesign();
        design.caption = "";
        design.frame = WindowFrame::noTitle;
        design.accessibleName = "Ondamar, presentación";
        OpenedWindow opened(services_, design);
        QCOMPARE(AccessibleText(opened.Widget(), QAccessible::Name),
                 QStringLiteral("Ondamar, presentación"));
    }

    void aMouseClick_data() {
        QTest::addColumn<ControlKind>("kind");
        // An index of -1 means that the control belongs to no array, and the expected log entry
        // carries that same number. A member of an array reports its own index, such as 57, so the
        // window's code can tell which cell was clicked.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("inPictureBox");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("on a label")
            << ControlKind::label << -1 << true << false << QStringList{"Click ctlPrueba -1"};
        QTest::newRow("on a label of an array")
            << ControlKind::label << 57 << true << false << QStringList{"Click ctlPrueba 57"};
        QTest::newRow("on a label in a picture box")
            << ControlKind::label << -1 << true << true << QStringList{"Click ctlPrueba -1"};
        QTest::newRow("on a button") << ControlKind::commandButton << -1 << true << false
                                     << QStringList{"Click ctlPrueba -1"};
        QTest::newRow("on a disabled label")
            << ControlKind::label << 4 << false << false << QStringList{};
        QTest::newRow("on a disabled button")
            << ControlKind::commandButton << -1 << false << false << QStringList{};
        // Clicks on check boxes, text boxes and images are expected to leave the log empty,
        // although those controls are enabled: only labels and command buttons report a click
        // here.
        QTest::newRow("on a check box")
            << ControlKind::checkBox << -1 << true << false << QStringList{};
        QTest::newRow("on a text box")
            << ControlKind::textBox << -1 << true << false << QStringList{};
        QTest::newRow("on an image") << ControlKind::image << -1 << true << false << QStringList{};
    }
    void aMouseClick() {
        QFETCH(ControlKind, kind);
        QFETCH(int, index);
        QFETCH(bool, enabled);
        QFETCH(bool, inPictureBox);
        QFETCH(QStringList, events);
        std::vector<ControlDesign> controls;
        ControlDesign design = Control("ctlPrueba", kind, 150, 150, 1500, 450);
        design.index = index;
        design.enabled = enabled;
        design.caption = "Mis barcos";
        if (inPictureBox) {
            // The container is put into the list before the control that names it. The label's 150
            // twips then count from the picture box, and the click has to pass through to the
            // label lying on it.
            controls.push_back(Control("Picture1", ControlKind::pictureBox, 0, 0, 4500, 3000));
            design.container = "Picture1";
        }
        controls.push_back(design);
        OpenedWindow opened(services_, TestWindowDesign(controls));
        QVERIFY(opened.ShowActive());
        // Showing the window has logged its loading by now. Clearing the log leaves only what the
        // mouse causes.
        opened.events.log.clear();

        QWidget* widget = opened.Get("ctlPrueba", index);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QCOMPARE(opened.events.log, events);
    }

    // A press on a cell is a click only if it is let go on the cell: dragged off first, it does
    // nothing.
    void aPressDraggedOffACellIsNoClick_data() {
        // The points are relative to the cell, which is 375 twips or 25 pixels square. So (10, 10)
        // lies on it, (40, 10) is 15 pixels past its right edge, and (10, -5) is above it.
        QTest::addColumn<QPoint>("releasedAt");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("let go on the cell") << QPoint(10, 10) << QStringList{"Click Label1 7"};
        QTest::newRow("let go right of it") << QPoint(40, 10) << QStringList{};
        QTest::newRow("let go above it") << QPoint(10, -5) << QStringList{};
    }
    void aPressDraggedOffACellIsNoClick() {
        QFETCH(QPoint, releasedAt);
        QFETCH(QStringList, events);
        ControlDesign cell = Control("Label1", ControlKind::label, 150, 150, 375, 375);
        cell.index = 7;
        cell.border = true;
        OpenedWindow opened(services_, TestWindowDesign({cell}));
        QVERIFY(opened.ShowActive());
        opened.events.log.clear();

        QWidget* label = opened.Get("Label1", 7);
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
        // The pointer is moved before the button is let go, as in a real drag, so the cell sees it
        // leave while still pressed.
        QTest::mouseMove(label, releasedAt);
        // The press holds the mouse: the release comes to the cell wherever it is let go.
        QTest::mouseRelease(label, Qt::LeftButton, {}, releasedAt);
        QCOMPARE(opened.events.log, events);
    }

    void captions_data() {
        QTest::addColumn<ControlKind>("kind");
        QTest::addColumn<bool>("captionIsValue");
        QTest::newRow("label") << ControlKind::label << false;
        QTest::newRow("label read as a value") << ControlKind::label << true;
        QTest::newRow("check box") << ControlKind::checkBox << false;
        QTest::newRow("option button") << ControlKind::optionButton << false;
        QTest::newRow("command button") << ControlKind::commandButton << false;
        QTest::newRow("text box") << ControlKind::textBox << false;
        QTest::newRow("frame") << ControlKind::frame << false;
    }
    // Texts with accents and the inverted marks go in and come out as std::string and are shown as
    // QString, so a conversion that loses anything beyond ASCII fails on one side or the other.
    // The caption is also cleared, which must give an empty string and not the former text.
    void captions() {
        QFETCH(ControlKind, kind);
        QFETCH(bool, captionIsValue);
        ControlDesign design = Control("ctlPrueba", kind);
        design.caption = "Tamaño del barco";
        design.captionIsValue = captionIsValue;
        OpenedWindow opened(services_, TestWindowDesign({design}));
        Window& window = *opened.window;
        QWidget* widget = opened.Get("ctlPrueba");

        QCOMPARE(window.Caption({"ctlPrueba"}), std::string("Tamaño del barco"));
        QCOMPARE(ShownText(widget), QStringLiteral("Tamaño del barco"));
        window.SetCaption({"ctlPrueba"}, "¡Sí, señor! Versión 1.8");
        QCOMPARE(window.Caption({"ctlPrueba"}), std::string("¡Sí, señor! Versión 1.8"));
        QCOMPARE(ShownText(widget), QStringLiteral("¡Sí, señor! Versión 1.8"));
        window.SetCaption({"ctlPrueba"}, "");
        QCOMPARE(window.Caption({"ctlPrueba"}), std::string());
    }

    void aNewBackColourIsPainted_data() {
        QTest::addColumn<bool>("colouredAtStart");
        QTest::addColumn<Colour>("colour");
        QTest::newRow("over the label's own colour") << true << kRed;
        QTest::newRow("on a label without one") << false << kRed;
        QTest::newRow("a system colour") << true << Colour::System(SystemColour::btnFace);
    }
    void aNewBackColourIsPainted() {
        QFETCH(bool, colouredAtStart);
        QFETCH(Colour, colour);
        ControlDesign design = Control("Label1", ControlKind::label);
        if (colouredAtStart) design.back = kBlue;
        WindowDesign window = TestWindowDesign({design});
        // The window is yellow, and none of the new colours is. A label that failed to paint would
        // show yellow, and one that kept its first colour would show blue, so neither could pass
        // for the new colour.
        window.back = kYellow;
        OpenedWindow opened(services_, window);
        QWidget* label = opened.Get("Label1");

        opened.window->SetBackColour({"Label1"}, colour);
        // The label's position counts from the client area, as the pixel's does. Two pixels in
        // from the corner is inside the label.
        QCOMPARE(PixelOnScreen(opened, label->pos() + QPoint(2, 2)), ToQColor(colour));
    }

    // Filling a list replaces its contents as a whole, in the given order and with the spacing
    // kept: "Zoe  3" stays first and keeps both blanks. The model must announce this as a reset
    // and not row by row.
    void aListIsFilledInOneStep() {
        OpenedWindow opened(services_, TestWindowDesign({Control("List1", ControlKind::listBox)}));
        // The model is fetched once, before any items are set, and both the spies and rows() hold
        // on to it. SetListItems therefore has to refill this same model; a new model per fill
        // would leave them watching the old one.
        QAbstractItemModel* model = opened.As<QListView>("List1")->model();
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(model, &QAbstractItemModel::rowsInserted);
        auto rows = [&] {
            QStringList texts;
            for (int row = 0; row < model->rowCount(); ++row) {
                texts << model->data(model->index(row, 0)).toString();
            }
            return texts;
        };

        opened.window->SetListItems({"List1"}, {"Zoe  3", "Ana 12", "Íñigo 7"});
        QCOMPARE(rows(), (QStringList{"Zoe  3", "Ana 12", "Íñigo 7"}));
        opened.window->SetListItems({"List1"}, {"Luis 9"});
        QCOMPARE(rows(), QStringList{"Luis 9"});
        // Two fills give two resets, one each, and no inserted rows. A fill that cleared the list
        // with one reset and then added its items with another would count four.
        QCOMPARE(resets.count(), 2);
        QCOMPARE(inserts.count(), 0);
    }
};

int main(int argc, char** argv) {
    // Has to run before the QApplication is constructed, because Qt chooses its platform plugin
    // and reads its environment at that point.
    PrepareOffscreenEnvironment();
    QApplication app(argc, argv);
    // Made after the application and so destroyed before it, which matters because the services
    // inside it work with widgets and fonts, and these need a living QApplication.
    QtControlsTest test;
    // The result is the number of failed tests, so the process ends with 0 only when all of them
    // pass.
    return QTest::qExec(&test, argc, argv);
}

#include "qtservices_controls_test.moc"
