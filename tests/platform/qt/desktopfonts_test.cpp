// The program's menus and notices in the desktop's own fonts, family and size, as Windows
// draws them in the system's menu and message fonts; everything else that names no font, the
// name prompt among it, in the dialog font.

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "fontstandins.h"
#include "qtfonts.h"
#include "qttestmain.h"

class DesktopFontsTest : public QObject {
    Q_OBJECT

private slots:
    void menusAndNoticesKeepTheDesktopsFonts() {
        // A desktop whose theme gives its menus and its message boxes fonts of their own.
        const QFont menu(QStringLiteral("DejaVu Serif"), 13);
        const QFont bar(QStringLiteral("DejaVu Sans Mono"), 11);
        const QFont message(QStringLiteral("DejaVu Sans"), 15);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        QApplication::setFont(menu, "QMenu");
        QApplication::setFont(bar, "QMenuBar");
        QApplication::setFont(message, "QMessageBox");

        SetProgramFonts();

        QCOMPARE(QApplication::font(),
                 NamedFont(SystemDialogFont(), QFont(QStringLiteral("DejaVu Sans"), 10)));
        // Each takes the font of its kind as it is polished, before it is first shown.
        QMenu popup;
        popup.ensurePolished();
        QCOMPARE(popup.font(), menu);
        QMenuBar menuBar;
        menuBar.ensurePolished();
        QCOMPARE(menuBar.font(), bar);
        QMessageBox box(QMessageBox::Information, QStringLiteral("Ondamar"),
                        QStringLiteral("Le diste a mi barco"), QMessageBox::Ok);
        box.ensurePolished();
        const auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text);
        QCOMPARE(text->font().family(), message.family());
        QCOMPARE(text->font().pointSizeF(), message.pointSizeF());
        const auto* button = box.button(QMessageBox::Ok);
        QVERIFY(button);
        QCOMPARE(button->font().pointSizeF(), message.pointSizeF());
        QLabel other;
        other.ensurePolished();
        QCOMPARE(other.font(), QApplication::font());
    }
};

ONDAMAR_QT_TEST_MAIN(DesktopFontsTest)
#include "desktopfonts_test.moc"
