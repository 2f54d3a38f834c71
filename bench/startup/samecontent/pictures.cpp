#include "pictures.h"

#include <QImageReader>

namespace {

QPixmap FromPng(const QString& resource) {
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QPixmap Picture(const QString& name, qreal ratio) {
    if (ratio <= 1) return FromPng(QStringLiteral(":/%1.png").arg(name));
    // The render at twice the size, brought down smoothly to a screen of less than that.
    QPixmap twice = FromPng(QStringLiteral(":/%1@2x.png").arg(name));
    twice.setDevicePixelRatio(2);
    if (ratio >= 2) return twice;
    QPixmap fitted = twice.scaled((twice.deviceIndependentSize() * ratio).toSize(),
                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}

QIcon ProgramIcon() {
    QIcon icon;
    icon.addPixmap(FromPng(QStringLiteral(":/ondamar-32.png")));
    icon.addPixmap(FromPng(QStringLiteral(":/ondamar-16.png")));
    return icon;
}
