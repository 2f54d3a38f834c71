#include "pictures.h"

#include <QImageReader>

QPixmap Picture(const QString& resource) {
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon ProgramIcon() {
    QIcon icon;
    icon.addPixmap(Picture(QStringLiteral(":/ondamar-32.png")));
    icon.addPixmap(Picture(QStringLiteral(":/ondamar-16.png")));
    return icon;
}
