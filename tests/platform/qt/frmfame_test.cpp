// The real hall-of-fame window over Qt: a window of its own at its fixed size, its headings
// and two lists as designed, the focus on the names; each list scrolls by itself, a row at a
// time, and answers the keys, the pointer and the wheel as a list box does, however many rows
// it has; names of any size or content take one row beside their own count and read back
// whole; entries are read, never edited; a file that cannot be read still gives an open window.
// Readers hear each control by a Spanish name, and each row of a list by its entry.

#include <QAbstractItemView>
#include <QAccessible>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "accessiblenames.h"
#include "controlwidgets.h"
#include "frmfame.h"
#include "qttestmain.h"
#include "qtwindowharness.h"
#include "twips.h"

namespace {

int Count(const QAbstractItemView* list) { return list->model()->rowCount(); }

QString Entry(const QAbstractItemView* list, int row) {
    return list->model()->index(row, 0).data().toString();
}

QAbstractItemView* List(const QWidget* window, const char* name) {
    return ControlWidget<QAbstractItemView>(window, QString::fromLatin1(name));
}

}  // namespace

class FameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtWindowHarness> harness_;
    std::unique_ptr<frmFame> fame_;

    std::filesystem::path Folder() const { return harness_->services.ProgramFolder(); }

    // fame.txt as the game writes it: Windows-1252, CR LF.
    void WriteFameFile(const std::string& bytes) const {
        std::ofstream(Folder() / "fame.txt", std::ios::binary | std::ios::trunc) << bytes;
    }

    // Opens the window on the folder, as the main window's menu does, and waits until it is
    // on screen.
    FormWidget* Open() {
        fame_ = std::make_unique<frmFame>(harness_->runtime, Folder());
        fame_->Show();
        FormWidget* window = harness_->services.Form("frmFame");
        return QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

private slots:
    void init() { harness_ = std::make_unique<QtWindowHarness>(); }
    void cleanup() {
        fame_.reset();
        harness_.reset();
    }

    void layout() {
        WriteFameFile("");
        FormWidget* window = Open();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Salón de la fama"));
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), nullptr);
        QCOMPARE(window->windowType(), Qt::Window);
        QCOMPARE(window->size(), TwipsSize(4680, 3195));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!window->windowIcon().pixmap(32, 32).isNull());

        const struct {
            const char* name;
            QRect place;
            QString text;
        } labels[] = {
            {"Label1", TwipsRect(720, 120, 1815, 255), QStringLiteral("Nombre")},
            {"Label2", TwipsRect(2760, 120, 615, 255), QStringLiteral("Intentos")},
        };
        for (const auto& l : labels) {
            const auto* label = ControlWidget<QLabel>(window, QString::fromLatin1(l.name));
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
        QCOMPARE(List(window, "List2")->geometry(), TwipsRect(2760, 480, 615, 2010));

        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), List(window, "List1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), List(window, "List2"));
    }

    void controlsHaveSpanishNames() {
        WriteFameFile("");
        FormWidget* window = Open();
        QVERIFY(window);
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
            auto* control = ControlWidget(window, QString::fromLatin1(n.control));
            QVERIFY2(control, n.control);
            QCOMPARE(AccessibleName(control), n.name);
        }
        QCOMPARE(AccessibleName(window), QStringLiteral("Salón de la fama"));
    }

    void eachListScrollsByItself() {
        std::string bytes;
        for (int i = 0; i < 40; ++i) {
            bytes += "\"Jugador " + std::to_string(i) + "\",\" " + std::to_string(i) + "\"\r\n";
        }
        WriteFameFile(bytes);
        const FormWidget* window = Open();
        QVERIFY(window);
        QAbstractItemView* names = List(window, "List1");
        QAbstractItemView* counts = List(window, "List2");
        QCOMPARE(Count(names), 40);
        QVERIFY(names->verticalScrollBar()->maximum() > 0);
        QVERIFY(counts->verticalScrollBar()->maximum() > 0);

        names->setCurrentIndex(names->model()->index(30, 0));
        names->verticalScrollBar()->setValue(names->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        QCOMPARE(counts->verticalScrollBar()->value(), 0);
        QVERIFY(!counts->selectionModel()->hasSelection());

        counts->verticalScrollBar()->setValue(5);
        QCoreApplication::processEvents();
        QCOMPARE(names->verticalScrollBar()->value(), names->verticalScrollBar()->maximum());
        QCOMPARE(names->currentIndex().row(), 30);
    }

    // A name of megabytes, one that breaks into a million words and names with control
    // characters each take one row beside their own count, and still read back whole.
    void namesStayBesideTheirCountsWhateverTheyHold() {
        std::string words;
        for (int i = 0; i < 1000000; ++i) words += "ab ";
        const std::vector<std::string> odd = {std::string(10 * 1024 * 1024, 'x'),
                                              words,
                                              "Ana\rBea",
                                              "\x01\x02\x03",
                                              "a\tb\x0B-\x0C-d",
                                              "\xAD\xAD",
                                              "\x81\x8D\x90"};
        std::string bytes;
        for (std::size_t i = 0; i < odd.size(); ++i) {
            bytes += "\"" + odd[i] + "\",\" " + std::to_string(i) + "\"\r\n";
        }
        for (int i = 0; i < 40; ++i) bytes += "\"Jugador\",\" 1" + std::to_string(i) + "\"\r\n";
        // Last too: a list whose rows are all alike may size them by its last entry.
        bytes += "\"" + words + "\",\" 99\"\r\n";
        WriteFameFile(bytes);
        const FormWidget* window = Open();
        QVERIFY(window);
        QAbstractItemView* names = List(window, "List1");
        QAbstractItemView* counts = List(window, "List2");

        QCOMPARE(Count(names), static_cast<int>(odd.size()) + 41);
        QCOMPARE(Count(counts), Count(names));
        // A row shows the first 1,024 characters of its entry.
        QCOMPARE(Entry(names, 0), QString(1024, QLatin1Char('x')));
        QCOMPARE(Entry(names, 1), QString::fromStdString(words).left(1024));
        QCOMPARE(Entry(names, 2), QStringLiteral("Ana\rBea"));
        QCOMPARE(Entry(names, 6), QStringLiteral("\u0081\u008D\u0090"));
        QCOMPARE(Entry(counts, 6), QStringLiteral(" 6"));
        QCOMPARE(Entry(names, Count(names) - 1), QString::fromStdString(words).left(1024));

        QCOMPARE(names->verticalScrollBar()->maximum(), counts->verticalScrollBar()->maximum());
        for (const int scroll : {0, names->verticalScrollBar()->maximum()}) {
            names->verticalScrollBar()->setValue(scroll);
            counts->verticalScrollBar()->setValue(scroll);
            QCoreApplication::processEvents();
            for (int row = 0; row < Count(names); ++row) {
                const QRect name = names->visualRect(names->model()->index(row, 0));
                const QRect count = counts->visualRect(counts->model()->index(row, 0));
                const QString where = QStringLiteral("row %1 at scroll %2: name %3+%4, count %5+%6")
                                          .arg(row)
                                          .arg(scroll)
                                          .arg(name.top())
                                          .arg(name.height())
                                          .arg(count.top())
                                          .arg(count.height());
                QVERIFY2(name.top() == count.top() && name.height() == count.height(),
                         qPrintable(where));
            }
        }
    }

    // Rows stand at their place whatever their number: the keys move a row or a page, the
    // pointer picks the row under it, the wheel scrolls three rows, and the scroll bar ends
    // where the last row stands wholly in view.
    void aListAnswersAsAListBoxOverAMillionRows() {
        std::string bytes;
        constexpr int kRows = 1000000;
        bytes.reserve(kRows * 26);
        for (int i = 0; i < kRows; ++i) {
            bytes +=
                "\"Jugador " + std::to_string(i) + "\",\" " + std::to_string(i % 100) + "\"\r\n";
        }
        WriteFameFile(bytes);
        const FormWidget* window = Open();
        QVERIFY(window);
        QAbstractItemView* names = List(window, "List1");
        QScrollBar* bar = names->verticalScrollBar();
        QCOMPARE(Count(names), kRows);
        const int rowHeight = names->visualRect(names->model()->index(0, 0)).height();
        QVERIFY(rowHeight > 0);
        const int inView = names->viewport()->height() / rowHeight;
        QCOMPARE(bar->pageStep(), inView);
        QCOMPARE(bar->maximum(), kRows - inView);

        auto current = [&] { return names->currentIndex().row(); };
        auto whollyShown = [&](int row) {
            const QRect place = names->visualRect(names->model()->index(row, 0));
            return names->viewport()->rect().contains(place);
        };

        names->setFocus();
        QCOMPARE(current(), 0);  // the focus comes to the first row
        QTest::keyClick(names, Qt::Key_Down);
        QCOMPARE(current(), 1);
        QTest::keyClick(names, Qt::Key_PageDown);
        QCOMPARE(current(), 1 + inView);
        QVERIFY(whollyShown(1 + inView));
        QCOMPARE(bar->value(), 2);  // scrolled as little as it takes
        QTest::keyClick(names, Qt::Key_End);
        QCOMPARE(current(), kRows - 1);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(whollyShown(kRows - 1));
        QCOMPARE(Entry(names, current()), QStringLiteral("Jugador 999999"));
        QTest::keyClick(names, Qt::Key_Home);
        QCOMPARE(current(), 0);
        QCOMPARE(bar->value(), 0);

        bar->setValue(500000);
        QCOMPARE(names->indexAt(QPoint(4, 1)).row(), 500000);
        const QModelIndex third = names->model()->index(500002, 0);
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualRect(third).center());
        QCOMPARE(current(), 500002);
        QVERIFY(names->selectionModel()->isSelected(third));
        const QModelIndex fifth = names->model()->index(500004, 0);
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualRect(fifth).center());
        QCOMPARE(names->selectionModel()->selectedIndexes(), QModelIndexList{fifth});

        QWheelEvent wheel(QPointF(10, 10), names->viewport()->mapToGlobal(QPointF(10, 10)),
                          QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(names->viewport(), &wheel);
        QCOMPARE(bar->value(), 500000 + QApplication::wheelScrollLines());
        QCOMPARE(List(window, "List2")->verticalScrollBar()->value(), 0);
    }

    // A reader finds each list as a list of its entries, row by row.
    void readersReadEachRowsEntry() {
        WriteFameFile("\"Zoe\",\" 23\"\r\n\"\xCD\xF1igo\",\" 5\"\r\n");
        const FormWidget* window = Open();
        QVERIFY(window);
        for (const auto& [list, entries] :
             {std::pair{"List1", QStringList{"Zoe", QStringLiteral("Íñigo")}},
              std::pair{"List2", QStringList{" 23", " 5"}}}) {
            QAccessibleInterface* reader =
                QAccessible::queryAccessibleInterface(List(window, list));
            QVERIFY2(reader, list);
            QCOMPARE(reader->role(), QAccessible::List);
            QAccessibleTableInterface* rows = reader->tableInterface();
            QVERIFY2(rows, list);
            QCOMPARE(rows->rowCount(), 2);
            for (int row = 0; row < 2; ++row) {
                QAccessibleInterface* cell = rows->cellAt(row, 0);
                QVERIFY(cell);
                QCOMPARE(cell->text(QAccessible::Name), entries[row]);
            }
        }
    }

    // Entries are read, never edited: neither a double click nor F2 opens an editor.
    void entriesCannotBeEdited() {
        WriteFameFile("\"Ana\",\" 13\"\r\n");
        const FormWidget* window = Open();
        QVERIFY(window);
        for (const char* name : {"List1", "List2"}) {
            QAbstractItemView* list = List(window, name);
            const QString before = Entry(list, 0);
            const QModelIndex first = list->model()->index(0, 0);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                               list->visualRect(first).center());
            list->setFocus();
            list->setCurrentIndex(first);
            QTest::keyClick(list, Qt::Key_F2);
            QCoreApplication::processEvents();
            QVERIFY2(!list->findChild<QLineEdit*>(), name);
            QTest::keyClicks(list, QStringLiteral("Zoe"));
            QTest::keyClick(list, Qt::Key_Return);
            QCOMPARE(Entry(list, 0), before);
        }
    }

    void unreadableFileGivesAnOpenWindow() {
        // A folder in the file's place: even root cannot read it as a file.
        std::filesystem::create_directory(Folder() / "fame.txt");
        const FormWidget* window = Open();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(Count(List(window, "List1")), 0);
        QCOMPARE(Count(List(window, "List2")), 0);
    }
};

ONDAMAR_QT_TEST_MAIN(FameTest)

#include "frmfame_test.moc"
