// Pins the splash: its look (no title bar, off the task bar, fixed size, centred, the texts
// and fonts of its labels at their places) and its hand-over: the timer or a key closes the
// splash and only then shows the main window, once; a click changes nothing. Readers hear the
// window and each of its controls by a Spanish name.

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "frmsplash.h"
#include "module1.h"
#include "accessiblenames.h"
#include "testenvironment.h"
#include "twips.h"

namespace {

// Stands in for the main window and notes what the splash looked like when it was shown.
struct MainWindowProbe {
    int shown = 0;
    bool splashVisibleThen = true;
    frmSplash* splash = nullptr;

    std::function<void()> Callback() {
        return [this] {
            ++shown;
            splashVisibleThen = splash && splash->isVisible();
        };
    }
};

QLabel* Label(QWidget* splash, const char* name) {
    return splash->findChild<QLabel*>(QString::fromLatin1(name));
}

}  // namespace

class SplashTest : public QObject {
    Q_OBJECT

    MainWindowProbe probe_;
    std::unique_ptr<frmSplash> splash_;

    void ShowSplash() {
        splash_ = std::make_unique<frmSplash>(probe_.Callback());
        probe_.splash = splash_.get();
        splash_->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash_.get()));
    }

private slots:
    void init() { probe_ = MainWindowProbe(); }
    void cleanup() { splash_.reset(); }

    void hasNoTitleBarAndStaysOffTheTaskBar() {
        ShowSplash();
        const Qt::WindowFlags flags = splash_->windowFlags();
        QCOMPARE(splash_->windowType(), Qt::Tool);
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
        QCOMPARE(splash_->windowTitle(), QString());
    }

    void hasItsFixedSizeCentredOnTheScreen() {
        ShowSplash();
        const QSize client = TwipsSize(7380, 4245);
        QCOMPARE(splash_->size(), client);
        QCOMPARE(splash_->minimumSize(), client);
        QCOMPARE(splash_->maximumSize(), client);

        const QPoint screenCentre = splash_->screen()->geometry().center();
        const QPoint offset = splash_->geometry().center() - screenCentre;
        QVERIFY2(
            offset.manhattanLength() <= 1,
            qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));

        auto* frame = splash_->findChild<QGroupBox*>(QStringLiteral("Frame1"));
        QVERIFY(frame);
        QCOMPARE(frame->geometry(), TwipsRect(150, 60, 7080, 4050));
        QCOMPARE(frame->title(), QString());
    }

    void labelsShowTheirTextsAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("right");
        const auto row = [](const char* name, const QString& text, QRect place, qreal points,
                            bool bold, bool right) {
            QTest::newRow(name) << QString::fromLatin1(name) << text << place << points << bold
                                << right;
        };
        row("lblCompanyProduct", QStringLiteral("Kelvarn™"), TwipsRect(2355, 705, 1995, 435), 18,
            true, false);
        row("lblProductName", QStringLiteral("Ondamar"), TwipsRect(2400, 1140, 3420, 660), 27.75,
            true, false);
        row("lblPlatform", QStringLiteral("Para Windows 95/98/NT/2000/XP"),
            TwipsRect(3165, 2340, 3690, 285), 12, true, true);
        row("lblVersion", QStringLiteral("Version 1.8.21"), TwipsRect(5910, 2700, 945, 285), 12,
            true, true);
        row("lblCompany", QStringLiteral("Kelvarn Company"), TwipsRect(4560, 3270, 2415, 255), 8.25,
            false, false);
        row("lblWarning", QString(), TwipsRect(150, 3660, 6855, 195), 8.25, false, false);
    }
    void labelsShowTheirTextsAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QFETCH(bool, right);
        ShowSplash();
        auto* label = splash_->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("Frame1"));
        QCOMPARE(label->text(), text);
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(label->font().pointSizeF(), points);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(bool(label->alignment() & Qt::AlignRight), right);

        // A stand-in for Arial may be wider: the label then grows from its aligned edge, and
        // never cuts its text.
        const QRect actual = label->geometry();
        QCOMPARE(actual.top(), place.top());
        QVERIFY(actual.contains(place));
        if (right) {
            QCOMPARE(actual.right(), place.right());
        } else {
            QCOMPARE(actual.left(), place.left());
        }
        QVERIFY(actual.width() >= label->fontMetrics().horizontalAdvance(text));
    }

    void theImplementersLinesAreFilledIn() {
        ShowSplash();
        for (const char* name : {"lblLicenseTo", "lblCopyright"}) {
            QLabel* label = Label(splash_.get(), name);
            QVERIFY2(label, name);
            QVERIFY2(!label->text().trimmed().isEmpty(), name);
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), name);
        }
        QCOMPARE(Label(splash_.get(), "lblLicenseTo")->geometry(), TwipsRect(120, 240, 6855, 255));
        QVERIFY(Label(splash_.get(), "lblLicenseTo")->alignment() & Qt::AlignRight);
        QCOMPARE(Label(splash_.get(), "lblCopyright")->geometry(),
                 TwipsRect(4560, 3060, 2415, 255));
    }

    void windowAndControlsHaveNames() {
        ShowSplash();
        const struct {
            QWidget* control;
            QString name;
        } names[] = {
            {splash_.get(), QStringLiteral("Ondamar")},
            {splash_->findChild<QGroupBox*>(QStringLiteral("Frame1")),
             QStringLiteral("Presentación de Ondamar")},
            {Label(splash_.get(), "imgLogo"), QStringLiteral("Logotipo")},
            {Label(splash_.get(), "lblWarning"), QStringLiteral("Advertencia")},
            {Label(splash_.get(), "lblProductName"), QStringLiteral("Ondamar")},
        };
        for (const auto& n : names) {
            QVERIFY(n.control);
            QCOMPARE(AccessibleName(n.control),
                     n.name);
        }
        const QStringList unnamed = UnnamedControls(splash_->findChildren<QWidget*>());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        // The title bar stays empty: the name is for readers only.
        QCOMPARE(splash_->windowTitle(), QString());
    }

    void theLogoIsStretchedOverItsPlace() {
        ShowSplash();
        QLabel* logo = Label(splash_.get(), "imgLogo");
        QVERIFY(logo);
        QCOMPARE(logo->geometry(), TwipsRect(360, 795, 1815, 2385));
        QVERIFY(logo->hasScaledContents());
        if (!QFile::exists(QStringLiteral(":/logo.png"))) QSKIP("the pictures are not linked in");
        QVERIFY(!logo->pixmap().isNull());
    }

    void itsTimerRunsFromLoad() {
        const frmSplash splash(probe_.Callback());
        auto* timer = splash.findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 1500);
        QCOMPARE(probe_.shown, 0);
    }

    void theTimerClosesTheSplashThenShowsTheMainWindowOnce() {
        ShowSplash();
        splash_->Timer1Timer();
        QCOMPARE(probe_.shown, 1);
        QVERIFY(!probe_.splashVisibleThen);
        QVERIFY(!splash_->isVisible());
        QVERIFY(!splash_->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());

        splash_->Timer1Timer();
        QCOMPARE(probe_.shown, 1);
    }

    void theTimersTimeoutIsWiredToItsHandler() {
        ShowSplash();
        // Shortens the wait rather than sitting through a second and a half.
        auto* timer = splash_->findChild<QTimer*>(QStringLiteral("Timer1"));
        timer->start(0);
        for (int i = 0; i < 100 && probe_.shown == 0; ++i) QCoreApplication::processEvents();
        QCOMPARE(probe_.shown, 1);
        QVERIFY(!splash_->isVisible());
    }

    void theStartupShowsTheSplashModallyAndReturnsAfterTheHandOver() {
        std::unique_ptr<QWidget> mainWindow;
        frmSplash* modalSplash = nullptr;
        bool splashModal = false;
        bool splashVisibleAtHandOver = true;
        QTimer::singleShot(0, [&] {
            modalSplash = qobject_cast<frmSplash*>(QApplication::activeModalWidget());
            splashModal = modalSplash && modalSplash->isModal() && modalSplash->isVisible();
            if (modalSplash) modalSplash->Timer1Timer();
        });
        RunStartup([&] {
            splashVisibleAtHandOver = modalSplash && modalSplash->isVisible();
            mainWindow = std::make_unique<QWidget>();
            mainWindow->show();
        });
        QVERIFY(splashModal);
        QVERIFY(!splashVisibleAtHandOver);
        QVERIFY(mainWindow && mainWindow->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void aKeyOrACloseLeadsOnLikeTheTimer_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("letter") << int(Qt::Key_A);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("closed by the window system") << 0;
    }
    void aKeyOrACloseLeadsOnLikeTheTimer() {
        QFETCH(int, key);
        ShowSplash();
        if (key != 0) {
            QTest::keyClick(splash_.get(), Qt::Key(key));
        } else {
            splash_->close();
        }
        QCOMPARE(probe_.shown, 1);
        QVERIFY(!probe_.splashVisibleThen);
        QVERIFY(!splash_->isVisible());
    }

    void clicksChangeNothing() {
        ShowSplash();
        const std::vector<QWidget*> targets = {
            splash_.get(), splash_->findChild<QGroupBox*>(QStringLiteral("Frame1")),
            Label(splash_.get(), "imgLogo"), Label(splash_.get(), "lblProductName")};
        for (QWidget* target : targets) {
            QVERIFY(target);
            QTest::mouseClick(target, Qt::LeftButton);
            QTest::mouseDClick(target, Qt::LeftButton);
            QTest::mouseClick(target, Qt::RightButton);
        }
        QCOMPARE(probe_.shown, 0);
        QVERIFY(splash_->isVisible());
        QVERIFY(splash_->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    }
};

int main(int argc, char** argv) {
    PrepareOffscreenEnvironment();
    QApplication app(argc, argv);
    SplashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "frmsplash_test.moc"
