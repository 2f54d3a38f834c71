// A double click on the real main window is one click: Qt hands the second press to the label
// as a double-click event, and a cell of either grid or the caption "Mis barcos" acts once.

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

#include "clicklabel.h"
#include "form1.h"
#include "qtservices.h"
#include "qtwindow.h"
#include "runtime.h"
#include "scriptedrandom.h"
#include "testenvironment.h"

namespace {

// The Qt services, with the message boxes recorded and answered at once (OK, or No to a
// question) instead of shown, so a notice the double click should not bring is seen.
class RecordingServices final : public WindowServices {
public:
    std::vector<MessageBoxRequest> messages;

    std::unique_ptr<Window> CreateWindow(const WindowSpec& spec, WindowEvents& events,
                                         Window* owner) override {
        return qt_.CreateWindow(spec, events, owner);
    }
    std::unique_ptr<TimerDevice> CreateTimer(int intervalMs,
                                             std::function<void()> onTimer) override {
        return qt_.CreateTimer(intervalMs, std::move(onTimer));
    }
    MessageBoxResult ShowMessageBox(Window*, const MessageBoxRequest& request) override {
        messages.push_back(request);
        return request.kind == MessageBoxKind::yesNoDefaultNo ? MessageBoxResult::no
                                                              : MessageBoxResult::ok;
    }
    std::optional<std::string> ShowInputBox(Window*, const InputBoxRequest&) override {
        return std::nullopt;
    }
    void PumpEvents() override { qt_.PumpEvents(); }
    void Quit() override { qt_.Quit(); }
    std::filesystem::path ApplicationFolder() const override { return qt_.ApplicationFolder(); }
    std::filesystem::path UserDataFolder() const override { return qt_.UserDataFolder(); }
    float SecondsSinceMidnight() const override { return qt_.SecondsSinceMidnight(); }

    QStringList MessageTexts() const {
        QStringList texts;
        for (const MessageBoxRequest& message : messages) {
            texts << QString::fromStdString(message.text);
        }
        return texts;
    }

private:
    QtServices qt_;
};

// Every mouse button event a widget is given, in order.
class MouseButtonLog final : public QObject {
public:
    QList<QEvent::Type> seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick) {
            seen << type;
        }
        return false;
    }
};

const QList<QEvent::Type> kDoubleClick{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                       QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};

// The main window shown over Qt, its computer fleet laid by the script like the player's:
// size s along row 2(s-1) from column 0.
class Game {
public:
    Game() : form_(runtime_, fameFolder_.path().toStdString(), [] {}, MakeRandom()) {
        form_.Show();
        if (!QTest::qWaitForWindowExposed(TopWindow().Widget())) qWarning("window not exposed");
    }

    RecordingServices services;
    Form1& Form() { return form_; }
    QtWindow& TopWindow() { return static_cast<QtWindow&>(form_.GetWindow()); }
    ClickLabel* Label(const char* name, int index = -1) {
        return qobject_cast<ClickLabel*>(TopWindow().Control({name, index}));
    }
    QString Caption(const char* name, int index) {
        return QString::fromStdString(TopWindow().Caption({name, index}));
    }

    void StartBattle() {
        for (int size = 5; size >= 1; --size) random_->PushShip(2 * (size - 1), 0, true);
        for (int size = 1; size <= 5; ++size) {
            QTest::mouseClick(Label("Label2", 20 * (size - 1)), Qt::LeftButton);
        }
        form_.PlacementTimer().Tick();
        services.messages.clear();
    }

    // Through the window system, so Qt itself makes the second press a double click; gives
    // the mouse events the label was handed.
    static QList<QEvent::Type> DoubleClick(QWidget* widget) {
        MouseButtonLog log;
        widget->installEventFilter(&log);
        QWidget* top = widget->window();
        QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {},
                           widget->mapTo(top, widget->rect().center()));
        widget->removeEventFilter(&log);
        return log.seen;
    }

private:
    std::unique_ptr<RandomSource> MakeRandom() {
        auto random = std::make_unique<ScriptedRandom>(kSeed);
        random_ = random.get();
        return random;
    }

    static constexpr std::uint64_t kSeed = 1802;
    Runtime runtime_{services};
    QTemporaryDir fameFolder_;
    ScriptedRandom* random_ = nullptr;
    Form1 form_;
};

}  // namespace

class Form1DoubleClickTest : public QObject {
    Q_OBJECT

private slots:
    void onTheRightGridPlacesOneShip() {
        Game game;
        ClickLabel* cell = game.Label("Label2", 44);
        QVERIFY(cell);
        QSignalSpy clicks(cell, &ClickLabel::clicked);

        QCOMPARE(Game::DoubleClick(cell), kDoubleClick);

        QCOMPARE(game.services.MessageTexts().join(QLatin1Char('|')), QString());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(game.Form().Session().State().shipsPlaced, 1);
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(game.Caption("Label2", i), i == 44 ? QStringLiteral(" 1") : QString());
        }
    }

    void onTheLeftGridFiresOneShot() {
        Game game;
        game.StartBattle();
        ClickLabel* cell = game.Label("Label1", 81);  // the computer's ship of size 5
        QVERIFY(cell);
        QSignalSpy clicks(cell, &ClickLabel::clicked);

        QCOMPARE(Game::DoubleClick(cell), kDoubleClick);

        QCOMPARE(clicks.count(), 1);
        QCOMPARE(game.services.MessageTexts(), QStringList{QStringLiteral("Le diste a mi barco")});
        QCOMPARE(game.Caption("lblMensajes", -1), QStringLiteral("Tu tiro fue: 8,1"));
        QCOMPARE(game.Caption("Label1", 81), QStringLiteral("X"));
        QCOMPARE(game.Form().Session().State().playerHits, 1);
        QVERIFY(game.Form().ComputerTimer().IsRunning());
    }

    void onMisBarcosIsOneClick() {
        Game game;
        ClickLabel* label4 = game.Label("Label4");
        QVERIFY(label4);
        QSignalSpy clicks(label4, &ClickLabel::clicked);

        QCOMPARE(Game::DoubleClick(label4), kDoubleClick);

        QCOMPARE(clicks.count(), 1);
        QVERIFY(game.TopWindow().IsMenuVisible("mnuCheats"));
    }
};

int main(int argc, char** argv) {
    PrepareOffscreenEnvironment();
    QApplication app(argc, argv);
    Form1DoubleClickTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "form1_doubleclick_test.moc"
