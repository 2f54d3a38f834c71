// Writes pictures again as PNG, so that the Linux program reads every picture with Qt's own
// PNG reader and loads no image-format plugin (and no JPEG library) to draw them. An icon
// becomes one PNG for each image it holds, NAME-0.png, NAME-1.png, ...
// Usage: png_copies OUTPUT_FOLDER PICTURE...

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cstdio>

namespace {

bool Save(const QImage& image, const QString& path) {
    if (!image.isNull() && image.save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER PICTURE...\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const QString input = QString::fromLocal8Bit(argv[i]);
        const QString name = QFileInfo(input).fileName();
        QImageReader reader(input);
        if (name.endsWith(QStringLiteral(".ico"), Qt::CaseInsensitive)) {
            for (int frame = 0; frame < reader.imageCount(); ++frame) {
                reader.jumpToImage(frame);
                if (!Save(reader.read(),
                          output.filePath(QStringLiteral("%1-%2.png").arg(name).arg(frame)))) {
                    return 1;
                }
            }
        } else if (!Save(reader.read(), output.filePath(name + QStringLiteral(".png")))) {
            return 1;
        }
    }
    return 0;
}
