#include "qtfonts.h"

#include <QFontDatabase>
#include <QSet>
#include <QString>

namespace {

// The family list is read once; resolving each font to see what it falls back to would load
// fonts that are never drawn.
bool IsInstalled(const QString& family) {
    static const QSet<QString> installed = [] {
        QSet<QString> names;
        for (const QString& name : QFontDatabase::families()) names.insert(name.toCaseFolded());
        return names;
    }();
    return installed.contains(family.toCaseFolded());
}

// Families that fontconfig maps onto a metric-compatible stand-in: drawn at their own width.
bool HasMetricTwin(const QString& family) {
    static const QSet<QString> twins = {QStringLiteral("arial")};
    return twins.contains(family.toCaseFolded());
}

}  // namespace

QFont NamedFont(const FontDesign& design, const QFont& base) {
    if (design.face.empty()) return base;
    constexpr int kSubstituteStretch = 80;
    const QString family = QString::fromStdString(design.face);
    QFont font(family);
    font.setPointSizeF(design.points);
    font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(design.italic);
    if (!IsInstalled(family) && !HasMetricTwin(family)) font.setStretch(kSubstituteStretch);
    return font;
}
