// The hall-of-fame window lays out its two lists as designed and fills them from fame.txt,
// one entry per record in file order, counts as stored; each list scrolls on its own, and a
// file that cannot be read still gives an open window. Readers hear each control by a Spanish
// name.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <string>

#include "frmfame.h"
#include "accessiblenames.h"
#include "testenvironment.h"
#include "twips.h"

namespace {

// Reads the rows from top to bottom and keeps an empty text as an entry of its own, so a missing
// or moved row shows in the comparison.
QStringList Entries(const QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
    return entries;
}

}  // namespace

// Each slot first puts its own fame.txt into the shared folder_ and then constructs a window on
// that folder. The lists are checked with no further call to load them, so the file has to be in
// place before the window is made.
class FrmFameTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // fame.txt as the game writes it: Windows-1252, CR LF.
    void WriteFameFile(const std::string& bytes) {
        // Opened without QIODevice::Text, so CR LF and bytes above 0x7F reach the disk as given on
        // every platform. The file closes when this object goes out of scope, before a window
        // reads it.
        QFile file(folder_.filePath(QStringLiteral("fame.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // The name must be the list's object name. findChild gives null for an unknown one, and the
    // callers use the result at once.
    static QListWidget* List(const frmFame& window, const char* name) {
        return window.findChild<QListWidget*>(QString::fromLatin1(name));
    }

private slots:
    // Qt Test runs this before each test slot, since folder_ outlives them all.
    void init() {
        QVERIFY(folder_.isValid());
        QFile::remove(folder_.filePath(QStringLiteral("fame.txt")));
        // The unreadable-file test leaves a directory under this name, which QFile::remove does
        // not take away and which would stop WriteFameFile from opening its file.
        QDir(folder_.filePath(QStringLiteral("fame.txt"))).removeRecursively();
    }

    void layout() {
        WriteFameFile("");
        frmFame window(folder_.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QStringLiteral("Salón de la fama"));
        QVERIFY(window.isWindow());
        QCOMPARE(window.parentWidget(), nullptr);
        // At 15 twips to the pixel, as at 96 DPI, this is 312 by 213 pixels.
        QCOMPARE(window.size(), TwipsSize(4680, 3195));
        // Equal limits are what keep the user from resizing the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!window.windowIcon().pixmap(32, 32).isNull());

        const struct {
            const char* name;
            QRect place;
            QString text;
        } labels[] = {
            {"Label1", TwipsRect(720, 120, 1815, 255), QStringLiteral("Nombre")},
            {"Label2", TwipsRect(2760, 120, 615, 255), QStringLiteral("Intentos")},
        };
        for (const auto& l : labels) {
            const auto* label = window.findChild<QLabel*>(QString::fromLatin1(l.name));
            // Stops before the pointer is used, and the message tells which row of the table
            // failed.
            QVERIFY2(label, l.name);
            QCOMPARE(label->text(), l.text);
            // Where the system font is wider than the one the layout was drawn for, a caption
            // grows to the right to stay whole.
            QCOMPARE(label->pos(), l.place.topLeft());
            QCOMPARE(label->height(), l.place.height());
            QVERIFY(label->width() >= l.place.width());
            QVERIFY(label->width() >= label->sizeHint().width());
        }
        QCOMPARE(List(window, "List1")->geometry(), TwipsRect(600, 480, 1935, 2010));
        // Same top and height as List1, and the same left edge and width as Label2, so the counts
        // stand beside the names and under their caption.
        QCOMPARE(List(window, "List2")->geometry(), TwipsRect(2760, 480, 615, 2010));

        QCOMPARE(QApplication::focusWidget(), List(window, "List1"));
        // A single Tab has to arrive at List2, so no other control may come between the two lists
        // in the tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), List(window, "List2"));
    }

    void controlsHaveSpanishNames() {
        WriteFameFile("");
        frmFame window(folder_.path());
        const struct {
            const char* control;
            QString name;
        } names[] = {
            {"Label1", QStringLiteral("Nombre")},
            {"Label2", QStringLiteral("Intentos")},
            {"List1", QStringLiteral("Nombres")},
            {"List2", QStringLiteral("Intentos")},
        };
        for (const auto& n : names) {
            // Looked up as a plain QWidget so that one loop serves both labels and lists.
            auto* control = window.findChild<QWidget*>(QString::fromLatin1(n.control));
            QVERIFY2(control, n.control);
            QCOMPARE(AccessibleName(control),
                     n.name);
        }
        QCOMPARE(AccessibleName(&window),
                 QStringLiteral("Salón de la fama"));
    }

    void emptyFileGivesEmptyLists() {
        WriteFameFile("");
        const frmFame window(folder_.path());
        QCOMPARE(List(window, "List1")->count(), 0);
        QCOMPARE(List(window, "List2")->count(), 0);
    }

    void listsRecordsInFileOrder() {
        // The third name holds a comma inside its quotes, which must not split the record, and
        // \xE9, the Windows-1252 byte for é. The escape ends there only because r is no hex digit;
        // a letter from a to f would be read into it.
        WriteFameFile(
            "\"Zoe\",\" 23\"\r\n"
            "\"\",\" 5\"\r\n"
            "\"P\xE9rez, Juan\",\" 17\"\r\n"
            "\"Ana\",\" 0\"\r\n");
        const frmFame window(folder_.path());
        // The order is neither ascending nor descending, so a sorted list would fail, and the
        // empty name must keep its row to stay level with its count.
        QCOMPARE(Entries(List(window, "List1")),
                 QStringList({QStringLiteral("Zoe"), QString(), QStringLiteral("Pérez, Juan"),
                              QStringLiteral("Ana")}));
        // The leading space is expected back, so a count that was trimmed or turned into a number
        // would fail.
        QCOMPARE(Entries(List(window, "List2")),
                 QStringList({QStringLiteral(" 23"), QStringLiteral(" 5"), QStringLiteral(" 17"),
                              QStringLiteral(" 0")}));
    }

    void eachListScrollsByItself() {
        std::string bytes;
        for (int i = 0; i < 40; ++i) {
            // For i = 7 this adds "Jugador 7"," 7" and a line end. Forty rows are far more than
            // either list can show at once.
            bytes += "\"Jugador " + std::to_string(i) + "\",\" " + std::to_string(i) + "\"\r\n";
        }
        WriteFameFile(bytes);
        frmFame window(folder_.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidget* names = List(window, "List1");
        QListWidget* counts = List(window, "List2");
        QCOMPARE(names->count(), 40);
        // With nothing to scroll, the checks for an unmoved bar below would pass without proving
        // anything.
        QVERIFY(names->verticalScrollBar()->maximum() > 0);
        QVERIFY(counts->verticalScrollBar()->maximum() > 0);

        names->setCurrentRow(30);
        names->verticalScrollBar()->setValue(names->verticalScrollBar()->maximum());
        // Lets queued signals arrive, so that a link between the lists would have moved the other
        // one before it is checked.
        QCoreApplication::processEvents();
        QCOMPARE(counts->verticalScrollBar()->value(), 0);
        QVERIFY(counts->selectedItems().isEmpty());

        counts->verticalScrollBar()->setValue(5);
        QCoreApplication::processEvents();
        // The same check the other way round: moving the counts must leave the names at their end,
        // with row 30 still current.
        QCOMPARE(names->verticalScrollBar()->value(), names->verticalScrollBar()->maximum());
        QCOMPARE(names->currentRow(), 30);
    }

    void unreadableFileGivesAnOpenWindow() {
        // A directory in the file's place cannot be read as a file, whatever rights the user
        // running the test has. mkdir needs the name to be free, which init sees to.
        QVERIFY(QDir(folder_.path()).mkdir(QStringLiteral("fame.txt")));
        frmFame window(folder_.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.isVisible());
        QCOMPARE(List(window, "List1")->count(), 0);
        QCOMPARE(List(window, "List2")->count(), 0);
    }
};

int main(int argc, char** argv) {
    // QApplication chooses its platform plugin while it is constructed, so the environment has to
    // be ready before it.
    PrepareOffscreenEnvironment();
    QApplication app(argc, argv);
    FrmFameTest test;
    // qExec returns the number of failed tests, so the process ends with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "frmfame_test.moc"
