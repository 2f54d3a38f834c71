// Pins the end of the program: ending from inside a timer tick, under an open notice, closes
// every window, leaves every event loop, and afterwards no tick, notice or prompt of the game
// runs. The ending cannot be undone, so the cases run in order in a binary of their own.

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "application.h"
#include "dialogs.h"
#include "gametimer.h"
#include "testenvironment.h"
#include "whenmodalopens.h"

namespace {

// Like the main window: closing it ends the program, which closes it again.
class EndingWindow final : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override {
        EndProgram();
        event->accept();
    }
};

class CountingDialogs final : public DialogSeam {
public:
    int calls = 0;
    NoticeAnswer Notice(QWidget*, const QString&, const QString&, NoticeStyle) override {
        ++calls;
        return NoticeAnswer::yes;
    }
    QString AskText(QWidget*, const QString&) override {
        ++calls;
        return QStringLiteral("Ana");
    }
};

}  // namespace

class EndingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EndingWindow> window_;
    std::unique_ptr<GameTimer> placement_;
    std::unique_ptr<GameTimer> computer_;
    int computerTicks_ = 0;

private slots:
    void endingInsideATickUnderANoticeClosesEverything() {
        window_ = std::make_unique<EndingWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

        NoticeAnswer underTheEnd = NoticeAnswer::yes;
        NoticeAnswer afterTheEnd = NoticeAnswer::yes;
        QWidget* boxAfterTheEnd = nullptr;
        placement_ = std::make_unique<GameTimer>(1000, [] {});
        computer_ = std::make_unique<GameTimer>(0, [&] {
            ++computerTicks_;
            // A computer turn announcing its shot; the program ends while the box is open.
            underTheEnd = ShowNotice(window_.get(), QStringLiteral("Tocado"), QString(),
                                     NoticeStyle::information);
            // The turn goes on to its next notice, which must not appear.
            WhenModalOpens([&](QWidget* modal) { boxAfterTheEnd = modal; }, 5);
            afterTheEnd =
                ShowNotice(window_.get(), QStringLiteral("¿Otra?"), QString(), NoticeStyle::yesNo);
            for (int i = 0; i < 10; ++i) PumpEvents();
        });
        placement_->SetRunning(true);
        computer_->SetRunning(true);

        bool endedUnderABox = false;
        WhenModalOpens([&](QWidget*) {
            endedUnderABox = true;
            EndProgram();
        });

        // Stands in for the main loop; the safety exit only fires if the ending fails.
        QEventLoop mainLoop;
        QTimer::singleShot(10000, &mainLoop, [&] { mainLoop.exit(1); });
        const int result = mainLoop.exec();

        QCOMPARE(result, 0);
        QVERIFY(endedUnderABox);
        QVERIFY(IsEnding());
        QCOMPARE(computerTicks_, 1);
        QCOMPARE(underTheEnd, NoticeAnswer::ok);
        QCOMPARE(afterTheEnd, NoticeAnswer::no);
        QCOMPARE(boxAfterTheEnd, nullptr);
        QVERIFY(!IsDialogOpen());
        QVERIFY(!window_->isVisible());
        QVERIFY(!placement_->IsRunning());
        QVERIFY(!computer_->IsRunning());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Runs after the case above: the program has ended.
    void afterTheEndNothingOfTheGameRuns() {
        QVERIFY(IsEnding());
        for (int i = 0; i < 20; ++i) PumpEvents();
        QCOMPARE(computerTicks_, 1);

        computer_->Tick();
        QCOMPARE(computerTicks_, 1);
        placement_->SetRunning(true);
        computer_->SetRunning(true);
        QVERIFY(!placement_->IsRunning());
        QVERIFY(!computer_->IsRunning());

        int lateTicks = 0;
        GameTimer late(0, [&] { ++lateTicks; });
        late.SetRunning(true);
        QVERIFY(!late.IsRunning());
        late.Tick();
        QCOMPARE(lateTicks, 0);

        CountingDialogs dialogs;
        SetDialogSeam(&dialogs);
        QCOMPARE(ShowNotice(nullptr, QStringLiteral("x"), QString(), NoticeStyle::yesNo),
                 NoticeAnswer::no);
        QCOMPARE(ShowNotice(nullptr, QStringLiteral("x"), QString(), NoticeStyle::critical),
                 NoticeAnswer::ok);
        QCOMPARE(AskName(nullptr, QStringLiteral("Nombre")), QString());
        QCOMPARE(dialogs.calls, 0);
        SetDialogSeam(nullptr);

        // A second end, as the main window's close would ask for, changes nothing.
        EndProgram();
        QVERIFY(IsEnding());
    }

    void cleanupTestCase() {
        computer_.reset();
        placement_.reset();
        window_.reset();
    }
};

int main(int argc, char** argv) {
    PrepareOffscreenEnvironment();
    QApplication app(argc, argv);
    EndingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "platform_ending_test.moc"
