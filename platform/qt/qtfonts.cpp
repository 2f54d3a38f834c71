#include "qtfonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "fontstandins.h"

namespace {

// The family list is read once; resolving each font to see what it falls back to would load
// fonts that are never drawn.
bool IsInstalled(std::string_view family) {
    static const QSet<QString> installed = [] {
        QSet<QString> names;
        for (const QString& name : QFontDatabase::families()) names.insert(name.toCaseFolded());
        return names;
    }();
    const QString name =
        QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())).toCaseFolded();
    return installed.contains(name);
}

QFont::StyleHint HintOf(std::string_view face) {
    const FontStandIns* row = FindFontStandIns(face);
    if (row && row->kind == FontKind::serif) return QFont::Serif;
    return QFont::SansSerif;
}

QString TextOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return {};
}

}  // namespace

QFont NamedFont(const FontDesign& design, const QFont& base) {
    if (design.face.empty()) return base;
    // The face asked for first, then its stand-ins: Qt draws the first the system holds.
    QStringList families{QString::fromStdString(design.face)};
    if (const FontStandIns* row = FindFontStandIns(design.face)) {
        for (const std::string_view standIn : row->standIns) {
            families << QString::fromUtf8(standIn.data(), static_cast<qsizetype>(standIn.size()));
        }
    }
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(HintOf(design.face));
    font.setPointSizeF(design.points);
    font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(design.italic);
    return font;
}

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
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        // The style draws its face into whatever height it has.
        return {{button->sizeHint().width(), 0}, button->size()};
    }
    if (text.isEmpty()) return {{0, 0}, area.size()};
    if (!wraps) {
        return {{metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).height()},
                area.size()};
    }
    QSize needed =
        metrics.boundingRect(QRect(0, 0, area.width(), 0xFFFF), Qt::TextWordWrap, text).size();
    // Every line's letters within the height: the last line's descenders may touch the edge,
    // as the designs' two-line captions have them.
    const int lines = std::max(1, needed.height() / metrics.lineSpacing());
    needed.setHeight((lines - 1) * metrics.lineSpacing() + metrics.ascent());
    return {needed, area.size()};
}

bool IsStandInFace(const FontDesign& design) { return IsStandIn(design.face, IsInstalled); }

void CondenseToFit(QWidget* widget) {
    QFont font = widget->font();
    font.setStretch(QFont::Unstretched);
    widget->setFont(font);
    if (RoomForText(widget).Fits()) return;
    // Each width tried loads a font.
    const QFontMetrics metrics(font);
    const auto* label = qobject_cast<const QLabel*>(widget);
    const int lines = label && label->wordWrap()
                          ? std::max(1, label->contentsRect().height() / metrics.lineSpacing())
                          : 1;
    CondensedStretch(metrics.horizontalAdvance(TextOf(widget)),
                     lines * widget->contentsRect().width(), [&](int stretch) {
                         font.setStretch(stretch);
                         widget->setFont(font);
                         return RoomForText(widget).Fits();
                     });
}

void SetProgramFonts() {
    // The desktop's, as its theme gives them, before the dialog font takes the place of its
    // general font: setting that drops every font the theme gave a kind of widget.
    const char* const desktops[] = {"QMenuBar", "QMenu", "QMessageBox"};
    QList<QFont> own;
    for (const char* kind : desktops) own << QApplication::font(kind);
    QApplication::setFont(NamedFont(SystemDialogFont(), QApplication::font()));
    for (qsizetype i = 0; i < own.size(); ++i) QApplication::setFont(own[i], desktops[i]);
}
