// The pictures compiled into the program are there, and each is in the format and size its
// window expects; a wrong output of scripts/make-images.sh fails here.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QSize>
#include <QTest>
#include <cstdlib>

namespace {

// The frame type of a JPEG file: walks the marker segments up to the first start-of-frame.
// Returns 0xC0 for baseline, 0xC2 for progressive, 0 if none is found.
int jpegFrameMarker(const QByteArray& data) {
    const auto byte = [&data](qsizetype i) { return static_cast<unsigned char>(data.at(i)); };
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return 0;
    qsizetype pos = 2;
    while (pos + 4 <= data.size()) {
        if (byte(pos) != 0xFF) return 0;
        const int marker = byte(pos + 1);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker;
        pos += 2 + (byte(pos + 2) << 8 | byte(pos + 3));
    }
    return 0;
}

int countPixels(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) ++count;
    return count;
}

}  // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void pictureHasItsFormatAndSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("title") << ":/title.gif" << QByteArray("gif") << QSize(239, 140);
        QTest::newRow("strip") << ":/strip.jpg" << QByteArray("jpeg") << QSize(637, 103);
        QTest::newRow("about picture") << ":/aboutpic.png" << QByteArray("png") << QSize(36, 36);
        QTest::newRow("splash logo") << ":/logo.png" << QByteArray("png") << QSize(121, 159);
    }

    void pictureHasItsFormatAndSize() {
        QFETCH(QString, path);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QImageReader reader(path);
        // By content, so a file of another format under the right name is caught.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
    }

    void iconHoldsA32AndA16PixelImage_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << ":/ondamar.ico";
        QTest::newRow("hall of fame") << ":/fame.ico";
        QTest::newRow("about") << ":/about.ico";
    }

    void iconHoldsA32AndA16PixelImage() {
        QFETCH(QString, path);
        QFile file(path);
        // Two 16-colour images with their masks make exactly this many bytes; any other
        // colour depth or image count changes it.
        QCOMPARE(file.size(), qint64(1078));

        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), QByteArray("ico"));
        QCOMPARE(reader.imageCount(), 2);
        for (const int side : {32, 16}) {
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.size(), QSize(side, side));
            // Every drawing leaves its corner out and covers its middle: a lost or inverted
            // mask shows here.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
            reader.jumpToNextImage();
        }
    }

    void titleLeavesTheVersionBandToItsLabel() {
        const QImage title = QImage(":/title.gif").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!title.isNull());
        const QRgb ground = qRgb(0, 0, 255);
        // The version label is laid over this band, so nothing but the ground may show there.
        const QImage band = title.copy(QRect(104, 96, 90, 26));
        QCOMPARE(countPixels(band, ground), band.width() * band.height());
        QCOMPARE(title.pixel(0, 0), ground);
        QCOMPARE(title.pixel(238, 139), ground);
        // The names are white letters above the band, the boat's hull is yellow.
        QVERIFY(countPixels(title.copy(0, 0, 239, 90), qRgb(255, 255, 255)) > 500);
        QVERIFY(countPixels(title.copy(0, 90, 104, 50), qRgb(255, 255, 0)) > 100);
    }

    // Each render for screens of twice the density is a PNG of twice its picture's size that
    // shows the same drawing: brought down to the picture's size, it differs from it only
    // where the picture's own pixels had to round its edges.
    void twiceRenderIsItsPictureAtTwiceTheSize_data() {
        QTest::addColumn<QString>("picture");
        QTest::newRow("title") << "title.gif";
        QTest::newRow("strip") << "strip.jpg";
        QTest::newRow("about picture") << "aboutpic.png";
        QTest::newRow("splash logo") << "logo.png";
    }

    void twiceRenderIsItsPictureAtTwiceTheSize() {
        QFETCH(QString, picture);
        QImageReader reader(QStringLiteral(":/png/%1@2x.png").arg(picture));
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage twice = reader.read().convertToFormat(QImage::Format_RGB32);
        const QImage once =
            QImage(QLatin1String(":/") + picture).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!twice.isNull() && !once.isNull());
        QCOMPARE(twice.size(), once.size() * 2);
        const QImage down =
            twice.scaled(once.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        qint64 difference = 0;
        for (int y = 0; y < once.height(); ++y) {
            for (int x = 0; x < once.width(); ++x) {
                const QRgb a = once.pixel(x, y);
                const QRgb b = down.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b));
            }
        }
        const double mean = double(difference) / (3.0 * once.width() * once.height());
        QVERIFY2(mean < 8, qPrintable(QStringLiteral("mean difference %1").arg(mean)));
    }

    void stripIsProgressive() {
        QFile file(":/strip.jpg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(jpegFrameMarker(file.readAll()), 0xC2);
    }
};

QTEST_GUILESS_MAIN(ResourcesTest)
#include "resources_test.moc"
