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

// The render at twice the size, for a screen of that ratio or more; between one and two, the
// same render brought down smoothly to the screen's pixels. Marked with its ratio, so it is
// drawn at the picture's own size.
QPixmap Twice(const QString& path, qreal ratio) {
    QPixmap twice = FromPng(path);
    twice.setDevicePixelRatio(2);
    if (ratio >= 2) return twice;
    QPixmap fitted = twice.scaled((twice.deviceIndependentSize() * ratio).toSize(),
                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}

}  // namespace

// A PNG as it is; every other picture has its PNG copy, made when the program is built.
QPixmap PictureResource(const std::string& name, qreal ratio) {
    const QString twice = QStringLiteral(":/png/%1@2x.png").arg(Name(name));
    if (ratio > 1 && QFile::exists(twice)) return Twice(twice, ratio);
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
