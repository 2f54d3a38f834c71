// The about window: its place, frame and controls as designed, the version it shows, Enter
// and Escape closing it, and its system-information button, which on a system without the
// tool shows the one notice and leaves the window open. Readers hear every control by a
// Spanish name, the two English buttons included.

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "accessiblenames.h"
#include "application.h"
#include "frmabout.h"
#include "scripteddialogs.h"
#include "testenvironment.h"
#include "twips.h"

namespace {

template <typename Control>
Control* Find(const QWidget& window, const char* name) {
    return window.findChild<Control*>(QString::fromLatin1(name));
}

}  // namespace

class FrmAboutTest : public QObject {
    Q_OBJECT

    static bool ShowAndWait(frmAbout& window) {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }

private slots:
    void windowFrameAndPlace() {
        frmAbout window;
        QVERIFY(ShowAndWait(window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Acerca del autor"));
        QVERIFY(!window.isModal());
        QCOMPARE(window.windowType(), Qt::Dialog);
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        const QPoint screenCorner = QGuiApplication::primaryScreen()->geometry().topLeft();
        QCOMPARE(window.geometry(),
                 QRect(screenCorner + TwipsPoint(2340, 1935), TwipsSize(5730, 3555)));
    }

    void controlsStandWhereDesigned() {
        const frmAbout window;
        const struct {
            const char* name;
            QRect place;
        } places[] = {
            {"lblTitle", TwipsRect(1080, 240, 3885, 480)},
            {"lblVersion", TwipsRect(1050, 780, 3885, 225)},
            {"lblDescription", TwipsRect(1050, 1125, 3885, 1170)},
            {"lblDisclaimer", TwipsRect(255, 2625, 3870, 825)},
            {"cmdOK", TwipsRect(4245, 2625, 1260, 345)},
            {"cmdSysInfo", TwipsRect(4260, 3075, 1245, 345)},
            // The rule's strokes run from their first point to their last, 1 and 2 pixels wide.
            {"Line1_1", QRect(TwipsPoint(90, 2445), TwipsPoint(5654, 2445) - QPoint(1, 0))},
            {"Line1_0", QRect(TwipsPoint(105, 2460), TwipsPoint(5654, 2460) + QPoint(-1, 1))},
        };
        for (const auto& p : places) {
            const QWidget* control = Find<QWidget>(window, p.name);
            QVERIFY2(control, p.name);
            QCOMPARE(control->geometry(), p.place);
        }
        const QLabel* picIcon = Find<QLabel>(window, "picIcon");
        QVERIFY(!picIcon->pixmap().isNull());
        QCOMPARE(picIcon->geometry(), QRect(TwipsPoint(240, 240), picIcon->pixmap().size()));
        QVERIFY(!window.windowIcon().pixmap(32, 32).isNull());

        QCOMPARE(Find<QFrame>(window, "Line1_1")->palette().color(QPalette::Window),
                 QColor(128, 128, 128));
        QCOMPARE(Find<QFrame>(window, "Line1_0")->palette().color(QPalette::Window),
                 QColor(Qt::white));
    }

    void labelsReadAsDesigned() {
        const frmAbout window;
        const struct {
            const char* name;
            QString text;
            bool wraps;
        } labels[] = {
            {"lblTitle", QStringLiteral("Kelvarn Ondamar"), false},
            {"lblVersion", QStringLiteral("Versión 1.8"), false},
            {"lblDescription",
             QStringLiteral("Muchas gracias por usar este programa. Para más información, "
                            "ayuda, trucos y más visite ") +
                 MakerWebAddress() + QStringLiteral("."),
             true},
            {"lblDisclaimer", QString(), true},
        };
        for (const auto& l : labels) {
            const QLabel* label = Find<QLabel>(window, l.name);
            QVERIFY2(label, l.name);
            QCOMPARE(label->text(), l.text);
            QCOMPARE(label->wordWrap(), l.wraps);
        }
        for (const char* name : {"lblTitle", "lblDescription", "lblDisclaimer"}) {
            QCOMPARE(Find<QLabel>(window, name)->palette().color(QPalette::WindowText),
                     QColor(Qt::black));
        }
        QCOMPARE(Find<QPushButton>(window, "cmdOK")->text(), QStringLiteral("OK"));
        QCOMPARE(Find<QPushButton>(window, "cmdSysInfo")->text(),
                 QStringLiteral("&System Info..."));
    }

    void controlsHaveSpanishNames() {
        frmAbout window;
        const struct {
            const char* control;
            QString name;
        } names[] = {
            {"picIcon", QStringLiteral("Icono de Ondamar")},
            {"lblTitle", QStringLiteral("Kelvarn Ondamar")},
            {"lblVersion", QStringLiteral("Versión 1.8")},
            {"lblDisclaimer", QStringLiteral("Aviso")},
            {"Line1_0", QStringLiteral("Línea divisoria")},
            {"Line1_1", QStringLiteral("Línea divisoria")},
            {"cmdOK", QStringLiteral("Aceptar")},
            {"cmdSysInfo", QStringLiteral("Información del sistema")},
        };
        for (const auto& n : names) {
            QWidget* control = Find<QWidget>(window, n.control);
            QVERIFY2(control, n.control);
            QCOMPARE(AccessibleName(control),
                     n.name);
        }
        const QStringList unnamed = UnnamedControls(window.findChildren<QWidget*>());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        // The access key stays with the renamed button.
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(window, "cmdSysInfo"))
                     ->actionInterface()
                     ->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QStringLiteral("Alt+S")});
    }

    void versionFollowsTheProgramsNumbers() {
        const frmAbout window;
        QCOMPARE(Find<QLabel>(window, "lblVersion")->text(),
                 QStringLiteral("Versión ") + QString::number(kVersionMajor) + QStringLiteral(".") +
                     QString::number(kVersionMinor));
    }

    void okHasTheFocusAndIsTheDefault() {
        frmAbout window;
        QVERIFY(ShowAndWait(window));
        auto* ok = Find<QPushButton>(window, "cmdOK");
        QCOMPARE(QApplication::focusWidget(), ok);
        QVERIFY(ok->isDefault());
        QTest::keyClick(ok, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(window, "cmdSysInfo"));
    }

    void closes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("clickOk");
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("OK clicked") << 0 << true;
    }

    void closes() {
        QFETCH(int, key);
        QFETCH(bool, clickOk);
        ScriptedDialogs dialogs;
        frmAbout window;
        QVERIFY(ShowAndWait(window));
        if (clickOk) {
            QTest::mouseClick(Find<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        } else {
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        }
        QVERIFY(!window.isVisible());
        QVERIFY(dialogs.notices.isEmpty());
    }

    void systemInfoWithoutTheToolShowsOneNoticeAndStaysOpen_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("clicked") << false;
        QTest::newRow("Alt+S") << true;
    }

    void systemInfoWithoutTheToolShowsOneNoticeAndStaysOpen() {
        QFETCH(bool, byKey);
        ScriptedDialogs dialogs;
        frmAbout window;
        QVERIFY(ShowAndWait(window));
        if (byKey) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        } else {
            QTest::mouseClick(Find<QPushButton>(window, "cmdSysInfo"), Qt::LeftButton);
        }
        // An access key presses its button the way Qt does, after a short animation.
        QTRY_COMPARE(dialogs.notices.size(), 1);
        // The press is over, and what is still waiting to run brings no second notice.
        QVERIFY(!Find<QPushButton>(window, "cmdSysInfo")->isDown());
        QCoreApplication::processEvents();
        QCOMPARE(dialogs.notices.size(), 1);
        const NoticeRecord& notice = dialogs.notices.front();
        QCOMPARE(notice.parent, &window);
        QCOMPARE(notice.text, QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(notice.title, QString());
        QCOMPARE(notice.style, NoticeStyle::plain);
        QVERIFY(window.isVisible());
    }

    void showingItAgainOnlyBringsTheOpenWindowForward() {
        QWidget owner;
        frmAbout::ShowModeless(&owner);
        const QList<frmAbout*> open = owner.findChildren<frmAbout*>();
        QCOMPARE(open.size(), 1);
        frmAbout* first = open.front();
        QVERIFY(first->isVisible());
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
        // Load runs once: what it wrote is not written again by a second showing.
        auto* version = Find<QLabel>(*first, "lblVersion");
        version->setText(QStringLiteral("changed"));
        frmAbout::ShowModeless(&owner);
        QCOMPARE(owner.findChildren<frmAbout*>(), QList<frmAbout*>{first});
        QCOMPARE(version->text(), QStringLiteral("changed"));

        const QPointer<frmAbout> closed(first);
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        frmAbout::ShowModeless(&owner);
        const QList<frmAbout*> reopened = owner.findChildren<frmAbout*>();
        QCOMPARE(reopened.size(), 1);
        QCOMPARE(Find<QLabel>(*reopened.front(), "lblVersion")->text(), QStringLiteral("Versión 1.8"));
        reopened.front()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

int main(int argc, char** argv) {
    PrepareOffscreenEnvironment();
    QApplication app(argc, argv);
    FrmAboutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "frmabout_test.moc"
