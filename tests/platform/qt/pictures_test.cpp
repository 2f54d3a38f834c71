// The windows' pictures on screens of every density: at the windows' own density the picture's
// pixels exactly; at twice the density or more its render at twice the size; between the two,
// that render brought down to the screen's pixels; each drawn at the picture's own size.

#include <QtTest>

#include "qtpictures.h"
#include "qttestmain.h"

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void aPictureFitsTheScreensDensity_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const auto& [name, size] :
             {std::pair{"title.gif", QSize(239, 140)}, std::pair{"strip.jpg", QSize(637, 103)},
              std::pair{"aboutpic.png", QSize(36, 36)}, std::pair{"logo.png", QSize(121, 159)}}) {
            QTest::newRow(name) << QString::fromLatin1(name) << size;
        }
    }

    void aPictureFitsTheScreensDensity() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const std::string picture = name.toStdString();
        const QString once = name.endsWith(QLatin1String(".png"))
                                 ? QLatin1String(":/") + name
                                 : QStringLiteral(":/png/%1.png").arg(name);

        const QPixmap plain = PictureResource(picture, 1);
        QCOMPARE(plain.devicePixelRatio(), 1.0);
        QCOMPARE(plain.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(once).convertToFormat(QImage::Format_ARGB32_Premultiplied));

        const QPixmap twice = PictureResource(picture, 2);
        QCOMPARE(twice.devicePixelRatio(), 2.0);
        QCOMPARE(twice.deviceIndependentSize().toSize(), size);
        QImage render(QStringLiteral(":/png/%1@2x.png").arg(name));
        render.setDevicePixelRatio(2);
        QCOMPARE(twice.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 render.convertToFormat(QImage::Format_ARGB32_Premultiplied));

        const QPixmap between = PictureResource(picture, 1.5);
        QCOMPARE(between.devicePixelRatio(), 1.5);
        QVERIFY(qAbs(between.width() - size.width() * 1.5) <= 1);
        QVERIFY(qAbs(between.deviceIndependentSize().width() - size.width()) <= 1);
    }
};

ONDAMAR_QT_TEST_MAIN(PicturesTest)
#include "pictures_test.moc"
