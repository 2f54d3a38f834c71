// Every font of every window, as this machine draws it: a face the system lacks is drawn by its
// stand-in from the shared table, upright where the design is upright and never a script,
// cursive or fantasy face; and every caption, the status and message lines' texts included,
// fits its place in the font it is drawn in.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "controlwidgets.h"
#include "fontstandins.h"
#include "form1table.h"
#include "frmabout.h"
#include "frmfame.h"
#include "frmsplash.h"
#include "program.h"
#include "qtfonts.h"
#include "qttestmain.h"
#include "qtwindowharness.h"
#include "recordingevents.h"

namespace {

std::vector<WindowDesign> AllDesigns() { return ProgramDesigns(); }

QString ObjectName(const ControlDesign& design) {
    if (design.index < 0) return QString::fromStdString(design.name);
    return QStringLiteral("%1_%2").arg(QString::fromStdString(design.name)).arg(design.index);
}

// The family drawn, without the foundry that Qt adds where two share a name.
QString Family(const QFont& font) {
    QString family = QFontInfo(font).family();
    if (const qsizetype foundry = family.indexOf(QStringLiteral(" [")); foundry > 0) {
        family.truncate(foundry);
    }
    return family;
}

// The families this system gives for the generic script and fantasy names, where it holds
// such a face at all (with none, it answers with its plain default).
QStringList ScriptFamilies() {
    QFont plain(QStringLiteral("sans-serif"));
    plain.setStyleHint(QFont::SansSerif);
    QStringList families{QStringLiteral("Z003"), QStringLiteral("URW Chancery L"),
                         QStringLiteral("TeX Gyre Chorus"), QStringLiteral("Zapf Chancery")};
    for (const auto& [name, hint] :
         {std::pair{"cursive", QFont::Cursive}, std::pair{"fantasy", QFont::Fantasy}}) {
        QFont generic(QString::fromLatin1(name));
        generic.setStyleHint(hint);
        if (Family(generic) != Family(plain)) families << Family(generic);
    }
    return families;
}

// The faces that may draw a design's face: the face itself, or one of its table's stand-ins.
QStringList AllowedFamilies(const std::string& face) {
    QStringList allowed{QString::fromStdString(face)};
    if (const FontStandIns* row = FindFontStandIns(face)) {
        for (const std::string_view standIn : row->standIns) {
            allowed << QString::fromUtf8(standIn.data(), static_cast<qsizetype>(standIn.size()));
        }
    }
    return allowed;
}

// What a widget's text needs, in pixels in the font it is drawn in, and the room it has, by
// Qt's own measures: on one line (a label, an option beside its mark), its width and the height
// its letters take; wrapped (a label that wraps, a check box), within its width and every
// line's letters within its height; a button, the width of its face with the text on it.
struct TextRoom {
    QSize needed;
    QSize room;
    bool Fits() const { return needed.width() <= room.width() && needed.height() <= room.height(); }
};

TextRoom RoomForText(const QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    QString text;
    QRect area;
    bool wraps = false;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
        area = label->contentsRect();
        wraps = label->wordWrap();
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        text = box->text();
        area = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        wraps = true;
    } else if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        text = option->text();
        area = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return {{button->sizeHint().width(), 0}, button->size()};
    }
    if (text.isEmpty()) return {{0, 0}, area.size()};
    if (!wraps) {
        return {{metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).height()},
                area.size()};
    }
    QSize needed =
        metrics.boundingRect(QRect(0, 0, area.width(), 0xFFFF), Qt::TextWordWrap, text).size();
    const int lines = std::max(1, needed.height() / metrics.lineSpacing());
    needed.setHeight((lines - 1) * metrics.lineSpacing() + metrics.ascent());
    return {needed, area.size()};
}

// What the widget's text lacks to fit its place in the font it is drawn in; empty where it fits.
QString Overflow(const QWidget* widget) {
    const TextRoom text = RoomForText(widget);
    if (text.Fits()) return {};
    return QStringLiteral("needs %1 x %2 px of %3 x %4")
        .arg(text.needed.width())
        .arg(text.needed.height())
        .arg(text.room.width())
        .arg(text.room.height());
}

// What the game writes into the status and message lines, the longest ones of each kind.
const std::vector<std::pair<std::string, std::string>> kLineTexts = {
    {"lblEstado", "Ubique los cinco barcos en el tablero de la derecha"},
    {"lblEstado", "Tu turno"},
    {"lblEstado", "Mi turno"},
    {"lblMensajes", "Tu tiro fue: 9,9"},
    {"lblMensajes", "Mi tiro es: 9,9"},
};

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT

    QtWindowHarness harness_;
    RecordingEvents events_;

private slots:
    void everyNamedFaceIsInTheTable() {
        for (const WindowDesign& design : AllDesigns()) {
            QVERIFY2(design.font.face.empty() || FindFontStandIns(design.font.face),
                     design.font.face.c_str());
            for (const ControlDesign& control : design.controls) {
                QVERIFY2(control.font.face.empty() || FindFontStandIns(control.font.face),
                         (design.name + " " + control.name + ": " + control.font.face).c_str());
            }
        }
    }

    void everyFontIsAPlainFaceOfItsKind() {
        const QStringList script = ScriptFamilies();
        for (const WindowDesign& design : AllDesigns()) {
            const auto window = harness_.services.CreateWindow(design, events_, nullptr);
            const QWidget* form = harness_.services.Form(design.name);
            for (const ControlDesign& control : design.controls) {
                const FontDesign& font = control.font.face.empty() ? design.font : control.font;
                if (font.face.empty() || control.kind == ControlKind::line) continue;
                const auto* widget = ControlWidget<const QWidget>(form, ObjectName(control));
                QVERIFY(widget);
                const QString where = QString::fromStdString(design.name + " " + control.name);
                const QFontInfo drawn(widget->font());
                const QString family = Family(widget->font());
                QVERIFY2(!script.contains(family, Qt::CaseInsensitive),
                         qPrintable(where + ": a script face, " + family));
                QVERIFY2(AllowedFamilies(font.face).contains(family, Qt::CaseInsensitive),
                         qPrintable(where + ": " + family));
                QVERIFY2(drawn.italic() == font.italic, qPrintable(where + ": slanted"));
                QVERIFY2(drawn.bold() == font.bold, qPrintable(where + ": weight"));
            }
        }
    }

    void everyCaptionFitsItsPlace() {
        for (const WindowDesign& design : AllDesigns()) {
            const auto window = harness_.services.CreateWindow(design, events_, nullptr);
            const QWidget* form = harness_.services.Form(design.name);
            for (const ControlDesign& control : design.controls) {
                if (control.kind == ControlKind::line) continue;
                const auto* widget = ControlWidget<const QWidget>(form, ObjectName(control));
                QVERIFY(widget);
                const QString overflow = Overflow(widget);
                QVERIFY2(overflow.isEmpty(),
                         qPrintable(QString::fromStdString(design.name + " " + control.name) +
                                    ": " + overflow));
            }
        }
    }

    void theLinesTextsFitTheirPlaces() {
        const auto window = harness_.services.CreateWindow(Form1Table(), events_, nullptr);
        const QWidget* form = harness_.services.Form("Form1");
        for (const auto& [name, text] : kLineTexts) {
            window->SetCaption({name}, text);
            const auto* line = ControlWidget<const QLabel>(form, QString::fromStdString(name));
            const QString overflow = Overflow(line);
            QVERIFY2(overflow.isEmpty(),
                     qPrintable(QString::fromStdString(text) + ": " + overflow));
        }
    }

    // Condensing is for text that would not fit: a short status keeps the face's own width.
    void aTextThatFitsIsNotCondensed() {
        const auto window = harness_.services.CreateWindow(Form1Table(), events_, nullptr);
        const QWidget* form = harness_.services.Form("Form1");
        const auto* status = ControlWidget<const QLabel>(form, QStringLiteral("lblEstado"));
        window->SetCaption({"lblEstado"}, "Ubique los cinco barcos en el tablero de la derecha");
        window->SetCaption({"lblEstado"}, "Mi turno");
        QCOMPARE(status->font().stretch(), int(QFont::Unstretched));
        QVERIFY(QFontInfo(status->font()).pixelSize() >= 11);
    }

    // A stand-in whose text would overflow is condensed just enough, and only while it must.
    void aTextTooWideIsCondensedUntilItFits() {
        WindowDesign design;
        design.name = "Narrow";
        design.clientWidth = 3000;
        design.clientHeight = 1000;
        ControlDesign label = Placed("lblEstrecho", ControlKind::label, 0, 0, 1500, 375);
        label.font = {"Comic Sans MS", 9};
        design.controls = {label};
        const auto window = harness_.services.CreateWindow(design, events_, nullptr);
        const auto* narrow = ControlWidget<const QLabel>(harness_.services.Form("Narrow"),
                                                         QStringLiteral("lblEstrecho"));
        const std::string wide = "Ubique los cinco barcos";

        window->SetCaption({"lblEstrecho"}, wide);
        QVERIFY2(QFontMetrics(QFont(narrow->font().families().front()))
                         .horizontalAdvance(QString::fromStdString(wide)) > 100,
                 "the text must be too wide for the fixture to mean anything");
        QVERIFY(narrow->font().stretch() < QFont::Unstretched);
        QVERIFY(narrow->font().stretch() >= kNarrowestStretch);
        QVERIFY2(Overflow(narrow).isEmpty(), qPrintable(Overflow(narrow)));

        window->SetCaption({"lblEstrecho"}, "Tu turno");
        QCOMPARE(narrow->font().stretch(), int(QFont::Unstretched));
    }
};

ONDAMAR_QT_TEST_MAIN(FontsTest)
#include "fonts_test.moc"
