// Pins the Qt services apart from the windows: twips to pixels, the system colours taken from
// the palette, what the program knows of itself and of the time of day, the real message boxes
// and name prompt with their Spanish buttons, and timers that tick but never nest, neither
// inside a pump of events nor under an open notice.

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <filesystem>

#include "programinfo.h"
#include "qtservices.h"
#include "qtwindow.h"
#include "recordingevents.h"
#include "runtime.h"
#include "systemcolours.h"
#include "testenvironment.h"
#include "twips.h"
#include "whenmodalopens.h"

Q_DECLARE_METATYPE(SystemColour)
Q_DECLARE_METATYPE(MessageBoxKind)
Q_DECLARE_METATYPE(MessageBoxResult)

namespace {

// The ways a player closes a dialog.
enum class Closing { escape, enter, closeButton, clickYes };

}  // namespace

Q_DECLARE_METATYPE(Closing)

namespace {

// The window manager's close button: a spontaneous close of the platform window.
void PressCloseButton(QWidget* dialog) { dialog->windowHandle()->close(); }

void CloseBy(QWidget* dialog, Closing closing) {
    switch (closing) {
        case Closing::escape:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        case Closing::enter:
            QTest::keyClick(dialog, Qt::Key_Return);
            break;
        case Closing::closeButton:
            PressCloseButton(dialog);
            break;
        case Closing::clickYes:
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                box->button(QMessageBox::Yes)->click();
            break;
    }
}

// Hides a dialog that the way of closing under test left open, so the test reports it rather
// than hang in the dialog's loop.
void HideIfStillOpen(QWidget* dialog, bool& stayedOpen) {
    QTimer::singleShot(0, [dialog = QPointer<QWidget>(dialog), &stayedOpen] {
        if (dialog && dialog->isVisible()) {
            stayedOpen = true;
            dialog->hide();
        }
    });
}

QStringList SortedButtonTexts(const QList<QAbstractButton*>& buttons) {
    QStringList texts;
    for (const QAbstractButton* button : buttons) texts << button->text();
    texts.sort();
    return texts;
}

WindowDesign OwnerDesign() {
    WindowDesign design;
    design.name = "Owner";
    design.clientWidth = 3000;
    design.clientHeight = 1500;
    return design;
}

void Pump(int times) {
    for (int i = 0; i < times; ++i) QCoreApplication::processEvents();
}

}  // namespace

class QtServicesTest : public QObject {
    Q_OBJECT

    QtServices services_;

private slots:
    void twipsToPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("cell width") << 375 << 25;
        QTest::newRow("main window width") << 10650 << 710;
        QTest::newRow("main window height") << 9555 << 637;
        QTest::newRow("rounds down below half") << 5654 << 377;
        QTest::newRow("rounds up from half") << 5663 << 378;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("seven is under half a pixel") << 7 << 0;
        QTest::newRow("eight is over half a pixel") << 8 << 1;
        QTest::newRow("negative rounds away from zero") << -23 << -2;
        QTest::newRow("negative rounds toward zero") << -22 << -1;
    }
    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(TwipsToPixels(twips), pixels);
    }

    void twipsRectConvertsEachSide() {
        QCOMPARE(TwipsRect(150, 60, 7080, 4050), QRect(10, 4, 472, 270));
        QCOMPARE(TwipsSize(7380, 4245), QSize(492, 283));
    }

    void systemColoursFollowThePalette_data() {
        QTest::addColumn<SystemColour>("colour");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("button face") << SystemColour::btnFace << QColor(1, 0, 0);
        QTest::newRow("button text") << SystemColour::btnText << QColor(2, 0, 0);
        QTest::newRow("highlight text") << SystemColour::highlightText << QColor(3, 0, 0);
        QTest::newRow("window is the base") << SystemColour::window << QColor(4, 0, 0);
        QTest::newRow("window text is the text") << SystemColour::windowText << QColor(5, 0, 0);
        QTest::newRow("menu is the menu's own window") << SystemColour::menu << QColor(7, 0, 0);
    }
    void systemColoursFollowThePalette() {
        QFETCH(SystemColour, colour);
        QFETCH(QColor, expected);

        // Every role a colour of its own, and menus unlike windows, so a wrong role shows.
        const QPalette saved = QApplication::palette();
        QPalette palette = saved;
        palette.setColor(QPalette::Button, QColor(1, 0, 0));
        palette.setColor(QPalette::ButtonText, QColor(2, 0, 0));
        palette.setColor(QPalette::HighlightedText, QColor(3, 0, 0));
        palette.setColor(QPalette::Base, QColor(4, 0, 0));
        palette.setColor(QPalette::Text, QColor(5, 0, 0));
        palette.setColor(QPalette::Window, QColor(6, 0, 0));
        palette.setColor(QPalette::WindowText, QColor(8, 0, 0));
        QPalette menuPalette = palette;
        menuPalette.setColor(QPalette::Window, QColor(7, 0, 0));
        QApplication::setPalette(palette);
        QApplication::setPalette(menuPalette, "QMenu");

        const QColor actual = ToQColor(Colour::System(colour));

        QApplication::setPalette(saved, "QMenu");
        QApplication::setPalette(saved);
        QCOMPARE(actual, expected);
    }

    void anRgbColourIsTakenAsGiven() {
        QCOMPARE(ToQColor(Colour::Of(0, 0, 255)), QColor(0, 0, 255));
        QCOMPARE(ToQColor(Colour::Of(192, 128, 7)), QColor(192, 128, 7));
    }

    void theProgramKnowsItsNameVersionAndBuiltInTexts() {
        QCOMPARE(RevealCode(), std::string(ONDAMAR_TEST_REVEAL_CODE));
        QCOMPARE(MakerWebAddress(), std::string(ONDAMAR_TEST_MAKER_WEB_ADDRESS));
        QCOMPARE(ApplicationTitle(), std::string("Ondamar"));
        QCOMPARE(kVersionMajor, 1);
        QCOMPARE(kVersionMinor, 8);
        QCOMPARE(kVersionRevision, 21);
    }

    void realMessageBoxes_data() {
        QTest::addColumn<MessageBoxKind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("owned");
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<MessageBoxResult>("answer");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("buttons");

        const QStringList ok{QStringLiteral("Aceptar")};
        const QStringList yesNo{QStringLiteral("No"), QStringLiteral("Sí")};
        QTest::newRow("untitled critical, Esc is OK")
            << MessageBoxKind::okCritical << QString() << false << Closing::escape
            << MessageBoxResult::ok << QStringLiteral("Ondamar") << int(QMessageBox::Critical)
            << ok;
        QTest::newRow("plain with its title, the close button is OK")
            << MessageBoxKind::ok << QStringLiteral("Ayuda") << true << Closing::closeButton
            << MessageBoxResult::ok << QStringLiteral("Ayuda") << int(QMessageBox::NoIcon) << ok;
        QTest::newRow("information, Enter is OK")
            << MessageBoxKind::okInformation << QString() << true << Closing::enter
            << MessageBoxResult::ok << QStringLiteral("Ondamar") << int(QMessageBox::Information)
            << ok;
        QTest::newRow("exclamation, Esc is OK")
            << MessageBoxKind::okExclamation << QStringLiteral("Atención") << false
            << Closing::escape << MessageBoxResult::ok << QStringLiteral("Atención")
            << int(QMessageBox::Warning) << ok;
        QTest::newRow("yes/no, Enter is the default No")
            << MessageBoxKind::yesNoDefaultNo << QStringLiteral("Reiniciar partida") << true
            << Closing::enter << MessageBoxResult::no << QStringLiteral("Reiniciar partida")
            << int(QMessageBox::NoIcon) << yesNo;
        QTest::newRow("yes/no, Esc is No")
            << MessageBoxKind::yesNoDefaultNo << QString() << false << Closing::escape
            << MessageBoxResult::no << QStringLiteral("Ondamar") << int(QMessageBox::NoIcon)
            << yesNo;
        QTest::newRow("yes/no, the close button is No")
            << MessageBoxKind::yesNoDefaultNo << QString() << false << Closing::closeButton
            << MessageBoxResult::no << QStringLiteral("Ondamar") << int(QMessageBox::NoIcon)
            << yesNo;
        QTest::newRow("yes/no, Sí clicked")
            << MessageBoxKind::yesNoDefaultNo << QString() << true << Closing::clickYes
            << MessageBoxResult::yes << QStringLiteral("Ondamar") << int(QMessageBox::NoIcon)
            << yesNo;
    }
    // Read as the player would: through the shared notice over the real box.
    void realMessageBoxes() {
        QFETCH(MessageBoxKind, kind);
        QFETCH(QString, title);
        QFETCH(bool, owned);
        QFETCH(Closing, closing);
        QFETCH(MessageBoxResult, answer);
        QFETCH(QString, shownTitle);
        QFETCH(int, icon);
        QFETCH(QStringList, buttons);

        Runtime runtime(services_);
        RecordingEvents ownerEvents;
        const std::unique_ptr<Window> owner =
            services_.CreateWindow(OwnerDesign(), ownerEvents, nullptr);
        QWidget* ownerWidget = QtWindow::Of(*owner).Widget();

        struct Seen {
            bool isBox = false;
            bool dialogOpen = false;
            QWidget* parent = nullptr;
            QString title, text, defaultText;
            int icon = -1;
            QStringList buttons;
        } seen;
        bool stayedOpen = false;
        WhenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            seen.isBox = box != nullptr;
            seen.dialogOpen = runtime.IsDialogOpen();
            if (box) {
                seen.parent = box->parentWidget();
                seen.title = box->windowTitle();
                seen.text = box->text();
                seen.icon = int(box->icon());
                seen.buttons = SortedButtonTexts(box->buttons());
                seen.defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            }
            CloseBy(modal, closing);
            HideIfStillOpen(modal, stayedOpen);
        });

        const MessageBoxResult result = runtime.Notice(
            owned ? owner.get() : nullptr, "¡Hundido! ¿Otra?", title.toStdString(), kind);

        QVERIFY(seen.isBox);
        QVERIFY(seen.dialogOpen);
        QVERIFY(!runtime.IsDialogOpen());
        QVERIFY2(!stayedOpen, "the box stayed open");
        QCOMPARE(result, answer);
        QCOMPARE(seen.parent, owned ? ownerWidget : nullptr);
        QCOMPARE(seen.title, shownTitle);
        QCOMPARE(seen.text, QStringLiteral("¡Hundido! ¿Otra?"));
        QCOMPARE(seen.icon, icon);
        QCOMPARE(seen.buttons, buttons);
        QCOMPARE(seen.defaultText, kind == MessageBoxKind::yesNoDefaultNo
                                       ? QStringLiteral("No")
                                       : QStringLiteral("Aceptar"));
        QVERIFY(ownerEvents.log.isEmpty());
    }

    void realPrompt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<QString>("answer");
        QTest::newRow("a name accepted with Enter")
            << QStringLiteral("Ana") << Closing::enter << QStringLiteral("Ana");
        QTest::newRow("accents kept")
            << QStringLiteral("Iñaki Peña") << Closing::enter << QStringLiteral("Iñaki Peña");
        QTest::newRow("nothing typed") << QString() << Closing::enter << QString();
        QTest::newRow("cancelled with Esc")
            << QStringLiteral("Ana") << Closing::escape << QString();
        QTest::newRow("closed") << QStringLiteral("Ana") << Closing::closeButton << QString();
    }
    void realPrompt() {
        QFETCH(QString, typed);
        QFETCH(Closing, closing);
        QFETCH(QString, answer);

        Runtime runtime(services_);
        struct Seen {
            bool isInput = false;
            bool dialogOpen = false;
            QString title, label, initial, okText, cancelText;
        } seen;
        bool stayedOpen = false;
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            seen.isInput = dialog != nullptr;
            seen.dialogOpen = runtime.IsDialogOpen();
            if (dialog) {
                seen.title = dialog->windowTitle();
                seen.label = dialog->labelText();
                seen.initial = dialog->textValue();
                if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
                    seen.okText = buttons->button(QDialogButtonBox::Ok)->text();
                    seen.cancelText = buttons->button(QDialogButtonBox::Cancel)->text();
                }
                // Typed as the keyboard does, at the cursor of the focused field.
                if (auto* edit = dialog->findChild<QLineEdit*>()) edit->insert(typed);
            }
            CloseBy(modal, closing);
            HideIfStillOpen(modal, stayedOpen);
        });

        const std::string result = runtime.AskText(nullptr, "Escribe tu nombre");

        QVERIFY(seen.isInput);
        QVERIFY(seen.dialogOpen);
        QVERIFY(!runtime.IsDialogOpen());
        QVERIFY2(!stayedOpen, "the prompt stayed open");
        QCOMPARE(QString::fromStdString(result), answer);
        QCOMPARE(seen.title, QStringLiteral("Ondamar"));
        QCOMPARE(seen.label, QStringLiteral("Escribe tu nombre"));
        QCOMPARE(seen.initial, QString());
        QCOMPARE(seen.okText, QStringLiteral("Aceptar"));
        QCOMPARE(seen.cancelText, QStringLiteral("Cancelar"));
    }

    void aTimerTicksWhileRunningAndStopsWhenStopped() {
        int ticks = 0;
        const std::unique_ptr<TimerDevice> timer = services_.CreateTimer(0, [&] { ++ticks; });
        QVERIFY(!timer->IsRunning());
        Pump(20);
        QCOMPARE(ticks, 0);

        timer->SetRunning(true);
        QVERIFY(timer->IsRunning());
        for (int i = 0; i < 200 && ticks < 3; ++i) QCoreApplication::processEvents();
        QCOMPARE(ticks, 3);
        QVERIFY(timer->IsRunning());

        timer->SetRunning(false);
        QVERIFY(!timer->IsRunning());
        Pump(20);
        QCOMPARE(ticks, 3);
    }

    void gameTicksNeverNestInsideAPump() {
        Runtime runtime(services_);
        int depth = 0;
        int outerTicks = 0;
        int nestedTicks = 0;
        int witnessInside = 0;
        QTimer witness;
        witness.setInterval(0);
        connect(&witness, &QTimer::timeout, [&] { witnessInside += depth; });

        const auto other = runtime.MakeTimer(0, [&] { nestedTicks += depth; });
        const auto pumping = runtime.MakeTimer(0, [&] {
            ++outerTicks;
            nestedTicks += depth;
            ++depth;
            for (int i = 0; i < 20; ++i) runtime.PumpEvents();
            --depth;
        });
        pumping->SetRunning(true);
        other->SetRunning(true);
        witness.start();

        for (int i = 0; i < 100 && outerTicks == 0; ++i) runtime.PumpEvents();
        pumping->SetRunning(false);
        other->SetRunning(false);

        QVERIFY(outerTicks > 0);
        // Timers did fall due inside the pump, yet no game tick ran there.
        QVERIFY(witnessInside > 0);
        QCOMPARE(nestedTicks, 0);
    }

    void gameTicksAreDroppedUnderAnOpenNotice() {
        Runtime runtime(services_);
        int ticks = 0;
        const auto timer = runtime.MakeTimer(0, [&] { ++ticks; });
        int fellDueUnderTheBox = 0;
        QTimer witness;
        witness.setInterval(0);
        connect(&witness, &QTimer::timeout, [&] {
            if (runtime.IsDialogOpen()) ++fellDueUnderTheBox;
        });
        timer->SetRunning(true);
        witness.start();

        WhenModalOpens([&](QWidget* modal) {
            // The box's own loop runs the due timers.
            for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        runtime.Notice(nullptr, "Tocado", "", MessageBoxKind::okInformation);

        QVERIFY(fellDueUnderTheBox > 0);
        QCOMPARE(ticks, 0);
        QVERIFY(timer->IsRunning());
        for (int i = 0; i < 100 && ticks == 0; ++i) runtime.PumpEvents();
        QVERIFY(ticks > 0);
        timer->SetRunning(false);
    }
};

int main(int argc, char** argv) {
    PrepareOffscreenEnvironment();
    QApplication app(argc, argv);
    QtServicesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qtservices_test.moc"
