#include "qtfonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QSet>
#include <QString>

#include "fontstandins.h"

// The family list is read once; resolving each font to see what it falls back to would load
// fonts that are never drawn.
bool IsFontInstalled(std::string_view family) {
    static const QSet<QString> installed = [] {
        QSet<QString> names;
        for (const QString& name : QFontDatabase::families()) names.insert(name.toCaseFolded());
        return names;
    }();
    const QString name =
        QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())).toCaseFolded();
    return installed.contains(name);
}

QFont NamedFont(const FontDesign& design, const QFont& base, int stretch) {
    QFont font = base;
    if (!design.face.empty()) {
        // The face where the system has it, else its stand-in, named alone: two faces that one
        // stand-in draws at one size then share its engines, rather than each load its own.
        font = QFont();
        font.setFamily(QString::fromStdString(ChooseFace(design.face, IsFontInstalled)));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(design.points);
        font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
        font.setItalic(design.italic);
    }
    font.setStretch(stretch == 100 ? int(QFont::Unstretched) : stretch);
    return font;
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
