// The Linux program's start over Qt, as ondamar runs it: the splash is the first window shown,
// modal, centred, frameless and off the task bar; while it is up the main window is built,
// hidden and not yet loaded; when the splash's time is up the splash is hidden and, in the same
// step, the main window shown, loaded by then: never both on screen, and no pass of the event
// loop with neither. The program then runs until the main window is closed.

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "controlwidgets.h"
#include "fakesystem.h"
#include "qtprogram.h"
#include "qttestmain.h"
#include "qtwindowharness.h"

namespace {

constexpr int kSplashMs = 1500;

// Notes each showing and hiding of the splash and the main window, with the passes the event
// loop had made by then.
class WindowSteps final : public QObject {
public:
    struct Step {
        QString window;
        QEvent::Type type;
        int passes;
    };

    WindowSteps() {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
                [this] { ++passes_; });
    }
    ~WindowSteps() override { qApp->removeEventFilter(this); }

    QList<Step> steps;
    std::function<void(QWidget&)> onMainWindowShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        auto* widget = qobject_cast<QWidget*>(watched);
        if ((type != QEvent::Show && type != QEvent::Hide) || !widget || !widget->isWindow()) {
            return false;
        }
        const QString name = widget->objectName();
        if (name != QStringLiteral("frmSplash") && name != QStringLiteral("Form1")) return false;
        steps << Step{name, type, passes_};
        if (name == QStringLiteral("Form1") && type == QEvent::Show && onMainWindowShown) {
            onMainWindowShown(*widget);
        }
        return false;
    }

private:
    int passes_ = 0;
};

QString VersionLabel(const QWidget* mainWindow) {
    const auto* label = ControlWidget<QLabel>(mainWindow, QStringLiteral("lblVersion"));
    return label ? label->text() : QStringLiteral("(no lblVersion)");
}

}  // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void theSplashHandsOverToTheMainWindowInOneStep() {
        QtTestServices services;
        FakeSystem system;
        system.applicationFolder = services.ProgramFolder();
        system.userDataFolder = services.ProgramFolder().parent_path() / "user";
        WindowSteps watcher;

        bool splashModal = false;
        bool splashFrameless = false;
        bool splashOffTheTaskBar = false;
        int splashOffCentre = -1;
        bool builtWhileSplashUp = false;
        bool hiddenWhileSplashUp = false;
        QString versionBeforeHandOver;
        QTimer::singleShot(0, [&] {
            FormWidget* splash = services.Form("frmSplash");
            if (!splash) return;
            splashModal = QApplication::activeModalWidget() == splash && splash->isVisible();
            splashFrameless = splash->windowFlags().testFlag(Qt::FramelessWindowHint);
            splashOffTheTaskBar = splash->windowType() == Qt::Tool;
            splashOffCentre = (splash->geometry().center() - splash->screen()->geometry().center())
                                  .manhattanLength();
            builtWhileSplashUp = QTest::qWaitFor([&] { return services.Form("Form1") != nullptr; });
            if (const FormWidget* mainWindow = services.Form("Form1")) {
                hiddenWhileSplashUp = !mainWindow->isVisible();
                versionBeforeHandOver = VersionLabel(mainWindow);
            }
            services.Timer(kSplashMs).Elapse();
        });

        QString titleWhenShown;
        QString versionWhenShown;
        bool splashVisibleThen = true;
        watcher.onMainWindowShown = [&](QWidget& mainWindow) {
            titleWhenShown = mainWindow.windowTitle();
            versionWhenShown = VersionLabel(&mainWindow);
            const FormWidget* splash = services.Form("frmSplash");
            splashVisibleThen = splash && splash->isVisible();
            // The player closes it, which ends the program.
            QTimer::singleShot(0, &mainWindow, [&mainWindow] { mainWindow.close(); });
        };

        QCOMPARE(RunProgram(services, system), 0);

        QVERIFY(splashModal);
        QVERIFY(splashFrameless);
        QVERIFY(splashOffTheTaskBar);
        QVERIFY2(splashOffCentre >= 0 && splashOffCentre <= 1,
                 qPrintable(QString::number(splashOffCentre)));
        QVERIFY(builtWhileSplashUp);
        QVERIFY(hiddenWhileSplashUp);
        // Built but not loaded: Load waits until the window is shown.
        QCOMPARE(versionBeforeHandOver, QStringLiteral("version"));
        QCOMPARE(titleWhenShown, QStringLiteral("Ondamar 1.8"));
        QCOMPARE(versionWhenShown, QStringLiteral("Versión 1.8"));
        QVERIFY(std::filesystem::is_regular_file(services.ProgramFolder() / "fame.txt"));
        QVERIFY(!splashVisibleThen);

        QCOMPARE(watcher.steps.size(), 4);
        const struct {
            const char* window;
            QEvent::Type type;
        } order[] = {{"frmSplash", QEvent::Show},
                     {"frmSplash", QEvent::Hide},
                     {"Form1", QEvent::Show},
                     {"Form1", QEvent::Hide}};
        for (qsizetype i = 0; i < watcher.steps.size(); ++i) {
            QCOMPARE(watcher.steps[i].window, QString::fromLatin1(order[i].window));
            QCOMPARE(watcher.steps[i].type, order[i].type);
        }
        // Hidden and shown within one pass: no frame is drawn with neither window.
        QCOMPARE(watcher.steps[2].passes, watcher.steps[1].passes);
    }
};

ONDAMAR_QT_TEST_MAIN(ProgramTest)

#include "qtprogram_test.moc"
