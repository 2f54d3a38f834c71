// The real splash over Qt: a frameless tool window off the task bar, modal, at its fixed size
// in the middle of the screen, its labels in Arial with their texts at their places, growing
// from their aligned edge rather than cutting a text, its logo stretched; readers hear it and
// each of its controls by a Spanish name. Its timer, a real timeout, a key or a close by the
// window system closes it and only then shows the main window, once; clicks change nothing;
// the end of the program leaves it with no main window.

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "accessiblenames.h"
#include "controlwidgets.h"
#include "fontstandins.h"
#include "module1.h"
#include "qtfonts.h"
#include "qttestmain.h"
#include "qtwindowharness.h"
#include "twips.h"
#include "version.h"

namespace {

constexpr int kSplashMs = 1500;

QLabel* Label(QWidget& splash, const QString& name) { return ControlWidget<QLabel>(&splash, name); }

}  // namespace

class SplashTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtWindowHarness> harness_;
    int mainWindowShown_ = 0;
    bool splashVisibleAtHandOver_ = true;

    FormWidget* Splash() const { return harness_->services.Form("frmSplash"); }

    // Runs the start-up routine and, from inside the splash's modal loop, `whileOpen` on the
    // real splash; should the splash still be open after it, its time runs out.
    void RunSplash(const std::function<void(FormWidget&)>& whileOpen) {
        QTimer::singleShot(0, [&] {
            whileOpen(*Splash());
            if (Splash() && Splash()->isVisible()) harness_->services.Timer(kSplashMs).Elapse();
        });
        RunStartup(harness_->runtime, [this] {
            ++mainWindowShown_;
            splashVisibleAtHandOver_ = Splash() && Splash()->isVisible();
        });
    }

private slots:
    void init() {
        harness_ = std::make_unique<QtWindowHarness>();
        mainWindowShown_ = 0;
        splashVisibleAtHandOver_ = true;
    }
    void cleanup() { harness_.reset(); }

    void isAModalFramelessToolWindowAtItsFixedSize() {
        RunSplash([](FormWidget& splash) {
            QVERIFY(QTest::qWaitForWindowExposed(&splash));
            QCOMPARE(QApplication::activeModalWidget(), &splash);
            QCOMPARE(splash.windowType(), Qt::Tool);
            const Qt::WindowFlags flags = splash.windowFlags();
            QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
            QVERIFY(!flags.testFlag(Qt::WindowTitleHint));
            QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
            QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
            QCOMPARE(splash.windowTitle(), QString());

            const QSize client = TwipsSize(7380, 4245);
            QCOMPARE(splash.size(), client);
            QCOMPARE(splash.minimumSize(), client);
            QCOMPARE(splash.maximumSize(), client);

            auto* frame = ControlWidget<QGroupBox>(&splash, QStringLiteral("Frame1"));
            QVERIFY(frame);
            QCOMPARE(frame->geometry(), TwipsRect(150, 60, 7080, 4050));
            QCOMPARE(frame->title(), QString());
        });
    }

    void labelsShowTheirTextsAtTheirPlaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("right");
        const auto row = [](const char* name, const QString& text, QRect place, qreal points,
                            bool bold, bool right) {
            QTest::newRow(name) << text << place << points << bold << right;
        };
        row("lblLicenseTo", QStringLiteral("Licencia para uso personal y familiar"),
            TwipsRect(120, 240, 6855, 255), 8.25, false, true);
        row("lblCompanyProduct", QStringLiteral("Kelvarn™"), TwipsRect(2355, 705, 1995, 435), 18,
            true, false);
        row("lblProductName", QStringLiteral("Ondamar"), TwipsRect(2400, 1140, 3420, 660), 27.75,
            true, false);
        row("lblPlatform", QStringLiteral("Para Windows 95/98/NT/2000/XP"),
            TwipsRect(3165, 2340, 3690, 285), 12, true, true);
        // Load writes the version, with its revision.
        row("lblVersion",
            QStringLiteral("Version %1.%2.%3")
                .arg(kVersionMajor)
                .arg(kVersionMinor)
                .arg(kVersionRevision),
            TwipsRect(5910, 2700, 945, 285), 12, true, true);
        row("lblCopyright", QStringLiteral("Copyright © 2026"), TwipsRect(4560, 3060, 2415, 255),
            8.25, false, false);
        row("lblCompany", QStringLiteral("Kelvarn Company"), TwipsRect(4560, 3270, 2415, 255), 8.25,
            false, false);
        row("lblWarning", QString(), TwipsRect(150, 3660, 6855, 195), 8.25, false, false);
    }
    void labelsShowTheirTextsAtTheirPlaces() {
        QFETCH(QString, text);
        QFETCH(QRect, place);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QFETCH(bool, right);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        RunSplash([&](FormWidget& splash) {
            QLabel* label = Label(splash, name);
            QVERIFY(label);
            QCOMPARE(ControlNameOf(label->parentWidget()), QStringLiteral("Frame1"));
            QCOMPARE(label->text(), text);
            // Arial, or its stand-in where the system lacks it.
            QCOMPARE(QFontInfo(label->font()).family(),
                     QString::fromStdString(ChooseFace("Arial", IsFontInstalled)));
            QCOMPARE(label->font().pointSizeF(), points);
            QCOMPARE(label->font().bold(), bold);
            QCOMPARE(bool(label->alignment() & Qt::AlignRight), right);

            // A stand-in for Arial may be wider: the label then grows from its aligned edge,
            // and never cuts its text.
            const QRect actual = label->geometry();
            QCOMPARE(actual.top(), place.top());
            QVERIFY(actual.contains(place));
            QCOMPARE(right ? actual.right() : actual.left(), right ? place.right() : place.left());
            QVERIFY(actual.width() >= label->fontMetrics().horizontalAdvance(text));
        });
    }

    void readersHearTheWindowAndEachControlByName() {
        RunSplash([](FormWidget& splash) {
            const struct {
                QWidget* control;
                QString name;
            } names[] = {
                {&splash, QStringLiteral("Ondamar")},
                {ControlWidget(&splash, QStringLiteral("Frame1")),
                 QStringLiteral("Presentación de Ondamar")},
                {Label(splash, QStringLiteral("imgLogo")), QStringLiteral("Logotipo")},
                {Label(splash, QStringLiteral("lblWarning")), QStringLiteral("Advertencia")},
                {Label(splash, QStringLiteral("lblProductName")), QStringLiteral("Ondamar")},
            };
            for (const auto& n : names) {
                QVERIFY(n.control);
                QCOMPARE(AccessibleName(n.control), n.name);
            }
            const QStringList unnamed = UnnamedControls(splash.findChildren<QWidget*>());
            QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
            // The title bar stays empty: the name is for readers only.
            QCOMPARE(splash.windowTitle(), QString());
        });
    }

    void theLogoIsStretchedOverItsPlace() {
        RunSplash([](FormWidget& splash) {
            QLabel* logo = Label(splash, QStringLiteral("imgLogo"));
            QVERIFY(logo);
            QCOMPARE(logo->geometry(), TwipsRect(360, 795, 1815, 2385));
            QVERIFY(logo->hasScaledContents());
            QVERIFY(QFile::exists(QStringLiteral(":/logo.png")));
            QVERIFY(!logo->pixmap().isNull());
        });
    }

    // Qt leaves the splash's own loop at the end of the program, and nothing leads on.
    void anEndWhileItIsUpShowsNoMainWindow() {
        bool ended = false;
        RunSplash([&](FormWidget&) {
            harness_->runtime.EndProgram();
            ended = true;
        });
        QVERIFY(ended);
        QCOMPARE(mainWindowShown_, 0);
        QVERIFY(!Splash() || !Splash()->isVisible());
    }

    void itsTimerClosesItThenShowsTheMainWindowOnce() {
        bool runningWhileShown = false;
        bool runningAfter = true;
        int shownAfterSecondTick = 0;
        RunSplash([&](FormWidget&) {
            const QtTestTimer& timer = harness_->services.Timer(kSplashMs);
            runningWhileShown = timer.IsRunning();
            timer.Elapse();
            runningAfter = timer.IsRunning();
            timer.Elapse();
            shownAfterSecondTick = mainWindowShown_;
        });
        QVERIFY(runningWhileShown);
        QCOMPARE(mainWindowShown_, 1);
        QCOMPARE(shownAfterSecondTick, 1);
        QVERIFY(!splashVisibleAtHandOver_);
        QVERIFY(!runningAfter);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The real timer, given no time to wait, ends the splash by itself.
    void aRealTimeoutEndsTheSplash() {
        harness_->services.realIntervalMs = 0;
        bool timedOutByItself = true;
        // Should the timeout never come, many passes of the loop later the test gives up and
        // ends the splash itself, rather than hang.
        int passes = 0;
        QTimer giveUp;
        giveUp.setInterval(0);
        connect(&giveUp, &QTimer::timeout, this, [&] {
            if (++passes < 1000 || !Splash() || !Splash()->isVisible()) return;
            timedOutByItself = false;
            harness_->services.Timer(kSplashMs).Elapse();
        });
        giveUp.start();
        RunStartup(harness_->runtime, [this] {
            ++mainWindowShown_;
            splashVisibleAtHandOver_ = Splash() && Splash()->isVisible();
        });
        QVERIFY(timedOutByItself);
        QCOMPARE(mainWindowShown_, 1);
        QVERIFY(!splashVisibleAtHandOver_);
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
        int shownRightAfter = 0;
        bool visibleRightAfter = true;
        RunSplash([&](FormWidget& splash) {
            QVERIFY(QTest::qWaitForWindowExposed(&splash));
            if (key != 0) {
                QTest::keyClick(&splash, Qt::Key(key));
            } else {
                splash.close();
            }
            shownRightAfter = mainWindowShown_;
            visibleRightAfter = splash.isVisible();
        });
        QCOMPARE(shownRightAfter, 1);
        QVERIFY(!visibleRightAfter);
        QVERIFY(!splashVisibleAtHandOver_);
    }

    void clicksChangeNothing() {
        int shownAfterClicks = -1;
        bool visibleAfterClicks = false;
        bool timerRunningAfterClicks = false;
        RunSplash([&](FormWidget& splash) {
            QVERIFY(QTest::qWaitForWindowExposed(&splash));
            const QList<QWidget*> targets = {&splash,
                                             ControlWidget(&splash, QStringLiteral("Frame1")),
                                             Label(splash, QStringLiteral("imgLogo")),
                                             Label(splash, QStringLiteral("lblProductName"))};
            for (QWidget* target : targets) {
                QVERIFY(target);
                QTest::mouseClick(target, Qt::LeftButton);
                QTest::mouseDClick(target, Qt::LeftButton);
                QTest::mouseClick(target, Qt::RightButton);
            }
            QCoreApplication::processEvents();
            shownAfterClicks = mainWindowShown_;
            visibleAfterClicks = splash.isVisible();
            timerRunningAfterClicks = harness_->services.Timer(kSplashMs).IsRunning();
        });
        QCOMPARE(shownAfterClicks, 0);
        QVERIFY(visibleAfterClicks);
        QVERIFY(timerRunningAfterClicks);
    }
};

ONDAMAR_QT_TEST_MAIN(SplashTest)

#include "frmsplash_test.moc"
