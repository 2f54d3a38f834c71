// The real about window over Qt: owned by the main window, not modal, at its fixed place on
// the screen with its frame and controls as designed, the version it shows, the etched rule
// in its colours and the picture whole; Enter, Escape and OK close it; its system-information
// button, clicked or by Alt+S, on a system without the tool shows one real notice over it and
// leaves it open; shown again it only comes forward, and once closed it opens anew. Readers
// hear every control by a Spanish name, the two English buttons included.

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "accessiblenames.h"
#include "controlwidgets.h"
#include "frmabout.h"
#include "modeless.h"
#include "programinfo.h"
#include "qttestmain.h"
#include "qtwindowharness.h"
#include "realdialogs.h"
#include "twips.h"

namespace {

template <typename Control>
Control* Find(const QWidget* window, const char* name) {
    return ControlWidget<Control>(window, QString::fromLatin1(name));
}

// Built from the program's own version constants; major 1 and minor 8 give "Versión 1.8".
QString VersionText() {
    return QStringLiteral("Versión %1.%2").arg(kVersionMajor).arg(kVersionMinor);
}

}  // namespace

// Qt Test calls init and cleanup around each test function, and around each data row of one, so
// every run starts with a new harness, a new owner and no about window.
class AboutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtWindowHarness> harness_;
    std::unique_ptr<OwnerWindow> owner_;
    std::unique_ptr<frmAbout> about_;

    // Opens the about window over its owner, as the main window's menu does.
    FormWidget* Open() {
        // ShowModeless gets a way to build the window, not a built one, so an open window can be
        // kept. Calling Open twice therefore returns the same widget, which the last test relies
        // on.
        ShowModeless(about_, [this] {
            return std::make_unique<frmAbout>(harness_->runtime, &owner_->Get());
        });
        return harness_->services.Form("frmAbout");
    }

private slots:
    void init() {
        // The harness comes first because the owner is built on its services, and the about window
        // later needs both.
        harness_ = std::make_unique<QtWindowHarness>();
        owner_ = std::make_unique<OwnerWindow>(harness_->services);
        owner_->Get().Show();
    }
    void cleanup() {
        // Taken down in the reverse order of building: the about window holds on to its owner and
        // the harness's runtime, so it must go before them.
        about_.reset();
        owner_.reset();
        harness_.reset();
    }

    void isAFixedDialogOfItsOwnerAtItsPlace() {
        FormWidget* window = Open();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("Acerca del autor"));
        QCOMPARE(window->parentWidget(), owner_->Widget());
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowType(), Qt::Dialog);
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes are what keep the player from resizing the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // A twip is 1/1440 of an inch, so at 96 dots per inch 15 of them make a pixel and this
        // size comes to 382 by 237.
        QCOMPARE(window->size(), TwipsSize(5730, 3555));
        QVERIFY(!window->windowIcon().pixmap(32, 32).isNull());
    }

    void controlsStandWhereDesigned() {
        const FormWidget* window = Open();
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
        };
        for (const auto& p : places) {
            const QWidget* control = Find<QWidget>(window, p.name);
            // A failed check leaves the test function, so a missing control is reported by name
            // and never dereferenced on the next line.
            QVERIFY2(control, p.name);
            QCOMPARE(control->geometry(), p.place);
        }
        // The rule is two frames, one grey and one white, and each takes its colour from the
        // palette's Window role.
        QCOMPARE(Find<QFrame>(window, "Line1_1")->palette().color(QPalette::Window),
                 QColor(128, 128, 128));
        QCOMPARE(Find<QFrame>(window, "Line1_0")->palette().color(QPalette::Window),
                 QColor(Qt::white));

        // The box is the picture's size, and shows all of it.
        const QWidget* picIcon = Find<QWidget>(window, "picIcon");
        const QLabel* picture = picIcon->findChild<QLabel*>();
        QVERIFY(picture);
        const QSize size = picture->pixmap().size();
        // The expected size is taken from the picture itself, so an empty picture in an empty box
        // would pass the comparisons below without this check.
        QVERIFY(!size.isEmpty());
        QCOMPARE(picIcon->geometry(), QRect(TwipsPoint(240, 240), size));
        QCOMPARE(picture->geometry(), QRect(QPoint(0, 0), size));
    }

    void labelsReadAsDesigned() {
        const FormWidget* window = Open();
        const struct {
            const char* name;
            QString text;
            bool wraps;
        } labels[] = {
            {"lblTitle", QStringLiteral("Kelvarn Ondamar"), false},
            // Load writes the version, without its revision.
            {"lblVersion", VersionText(), false},
            {"lblDescription",
             QStringLiteral("Muchas gracias por usar este programa. Para más información, "
                            "ayuda, trucos y más visite ") +
                 QString::fromStdString(MakerWebAddress()) + QStringLiteral("."),
             true},
            {"lblDisclaimer", QString(), true},
        };
        for (const auto& l : labels) {
            const QLabel* label = Find<QLabel>(window, l.name);
            QVERIFY2(label, l.name);
            QCOMPARE(label->text(), l.text);
            QCOMPARE(label->wordWrap(), l.wraps);
        }
        // The table above compares the label with the same constants the version comes from. This
        // line pins the actual number, so a new version has to be entered here and in the table of
        // accessible names.
        QCOMPARE(VersionText(), QStringLiteral("Versión 1.8"));
        for (const char* name : {"lblTitle", "lblDescription", "lblDisclaimer"}) {
            QCOMPARE(Find<QLabel>(window, name)->palette().color(QPalette::WindowText),
                     QColor(Qt::black));
        }
        // The visible captions stay English while readers hear the Spanish names checked in the
        // next test. The ampersand makes S the access key and is not drawn as a character.
        QCOMPARE(Find<QPushButton>(window, "cmdOK")->text(), QStringLiteral("OK"));
        QCOMPARE(Find<QPushButton>(window, "cmdSysInfo")->text(),
                 QStringLiteral("&System Info..."));
    }

    void readersHearEachControlByASpanishName() {
        FormWidget* window = Open();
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
            QCOMPARE(AccessibleName(control), n.name);
        }
        QCOMPARE(AccessibleName(window), QStringLiteral("Acerca del autor"));
        // The client area only holds the controls: readers pass over it as filler.
        QList<QWidget*> controls = window->findChildren<QWidget*>();
        controls.removeAll(window->Backend().Client());
        // Looks at every remaining child, so a control added later without a name fails here even
        // if it is missing from the table above. The message lists the ones at fault.
        const QStringList unnamed = UnnamedControls(controls);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        // The access key stays with the renamed button.
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(window, "cmdSysInfo"))
                     ->actionInterface()
                     ->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QStringLiteral("Alt+S")});
    }

    void okHasTheFocusAndIsTheDefault() {
        FormWidget* window = Open();
        // Qt reports a focus widget only for an active window, so the focus cannot be checked
        // before this wait succeeds.
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* ok = Find<QPushButton>(window, "cmdOK");
        QCOMPARE(QApplication::focusWidget(), ok);
        QVERIFY(ok->isDefault());
        QTest::keyClick(ok, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(window, "cmdSysInfo"));
    }

    void closes_data() {
        // Each row runs the test once. The key is stored as an int, and 0, which is none of the
        // keys listed, stands for a mouse click on OK.
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("OK clicked") << 0;
    }
    void closes() {
        QFETCH(int, key);
        // Created before the window opens, so that any box appearing at any point of the test is
        // recorded; the last check expects none.
        const RealDialogs boxes;
        FormWidget* window = Open();
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (key == 0) {
            QTest::mouseClick(Find<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        } else {
            // Sent to whichever widget has the focus, as a keyboard would do, so the window's own
            // handling of Enter and Escape is exercised.
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        }
        QVERIFY(!window->isVisible());
        // The widget being hidden and the form knowing it is closed are separate facts, and both
        // must hold.
        QVERIFY(!about_->IsOpen());
        // Lets queued work run first, so that a box opened late would still be caught by the next
        // check.
        QCoreApplication::processEvents();
        QVERIFY(boxes.shown.isEmpty());
    }

    void systemInfoWithoutTheToolShowsOneNoticeAndStaysOpen_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("clicked") << false;
        QTest::newRow("Alt+S") << true;
    }
    void systemInfoWithoutTheToolShowsOneNoticeAndStaysOpen() {
        QFETCH(bool, byKey);
        const RealDialogs boxes;
        FormWidget* window = Open();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* button = Find<QPushButton>(window, "cmdSysInfo");
        if (byKey) {
            // The key goes to the focused widget, not to the button, so the press can only arrive
            // through the access key.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // An access key presses its button the way Qt does, after a short animation.
        QVERIFY(QTest::qWaitFor([&] { return !boxes.shown.isEmpty(); }));
        // Being recorded does not mean the box has gone, so a second wait lasts until no modal
        // window is left.
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
        // The press is over: nothing pending presses it again.
        QCoreApplication::processEvents();
        // The animated press holds the button down for a moment; once it is up, the count that
        // follows cannot miss a release still to come.
        QVERIFY(!button->isDown());
        QCOMPARE(boxes.shown.size(), 1);
        const ShownDialog& notice = boxes.shown.front();
        // The notice must belong to the about window itself and not to the main window behind it.
        QCOMPARE(notice.parent, window);
        QCOMPARE(notice.text, QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(notice.title, QStringLiteral("Ondamar"));
        QCOMPARE(notice.icon, QMessageBox::NoIcon);
        QCOMPARE(notice.buttons, QStringList{QStringLiteral("Aceptar")});
        QVERIFY(window->isVisible());
    }

    void showingItAgainOnlyBringsTheOpenWindowForward() {
        // The guarded pointer turns null when the widget is destroyed, which is how the test later
        // tells a new window from the old one.
        const QPointer<FormWidget> first = Open();
        QVERIFY(first && first->isVisible());
        // Load runs once: what it wrote is not written again by a second showing.
        auto* version = Find<QLabel>(first, "lblVersion");
        // A marker that Load would overwrite with the version: if it survives the second Open,
        // Load did not run again.
        version->setText(QStringLiteral("changed"));
        QCOMPARE(Open(), first.data());
        // Counted among the owner's children, so a second window created behind the first would
        // show up even though Open returned the old one.
        QCOMPARE(owner_->Widget()->findChildren<FormWidget*>().size(), 1);
        QCOMPARE(version->text(), QStringLiteral("changed"));

        first->close();
        QVERIFY(!about_->IsOpen());
        const FormWidget* reopened = Open();
        // Reopening has replaced the closed window, and the old widget is destroyed by this point
        // and not merely hidden.
        QVERIFY(first.isNull());
        QVERIFY(reopened && reopened->isVisible());
        // This further Open finds the window already open and returns it, so the owner must have
        // exactly that one form as a child.
        QCOMPARE(owner_->Widget()->findChildren<FormWidget*>(), QList<FormWidget*>{Open()});
        // The new window ran its own Load, so the version is back in place of the marker.
        QCOMPARE(Find<QLabel>(reopened, "lblVersion")->text(), VersionText());
    }
};

// The test class is declared in a source file, so the code moc generates for its slots has to be
// included below, after the class is complete.
ONDAMAR_QT_TEST_MAIN(AboutTest)

#include "frmabout_test.moc"
