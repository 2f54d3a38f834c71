#include "faces.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace {

bool Installed(const QString& family) {
    static const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

QStringList StandIns(const QString& face) {
    if (face == QLatin1String("Comic Sans MS")) {
        return {QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans"),
                QStringLiteral("DejaVu Sans")};
    }
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

}  // namespace

QFont DesignFont(const char* face, qreal points, bool bold, bool italic, int standInStretch) {
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    const QString designed = QString::fromLatin1(face);
    if (Installed(designed)) {
        font.setFamily(designed);
        return font;
    }
    for (const QString& standIn : StandIns(designed)) {
        if (!Installed(standIn)) continue;
        font.setFamily(standIn);
        if (standInStretch != 100) font.setStretch(standInStretch);
        return font;
    }
    font.setFamily(designed);
    return font;
}

void SetProgramFonts() {
    // Read before the general font is set, which drops what the theme gave each kind.
    const char* const kinds[] = {"QMenuBar", "QMenu", "QMessageBox"};
    QList<QFont> desktop;
    for (const char* kind : kinds) desktop << QApplication::font(kind);
    QApplication::setFont(DesignFont("MS Shell Dlg", 8));
    for (qsizetype i = 0; i < desktop.size(); ++i) QApplication::setFont(desktop[i], kinds[i]);
}
