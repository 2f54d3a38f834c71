#include "qtpictures.h"

#include <QFile>
#include <QImageReader>

namespace {

QString Name(const std::string& name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Read as PNG and nothing else: left to find out, Qt asks every image-format plugin first,
// which loads them all.
QPixmap FromPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

// A PNG as it is; every other picture has its PNG copy, made when the program is built.
QPixmap PictureResource(const std::string& name) {
    const QString own = QStringLiteral(":/") + Name(name);
    if (own.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return FromPng(own);
    return FromPng(QStringLiteral(":/png/%1.png").arg(Name(name)));
}

// A PNG as it is; an icon from the PNG copies of its frames.
QIcon IconResource(const std::string& name) {
    if (Name(name).endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        return QIcon(PictureResource(name));
    }
    QIcon icon;
    for (int frame = 0;; ++frame) {
        const QString copy = QStringLiteral(":/png/%1-%2.png").arg(Name(name)).arg(frame);
        if (!QFile::exists(copy)) break;
        icon.addPixmap(FromPng(copy));
    }
    return icon;
}
