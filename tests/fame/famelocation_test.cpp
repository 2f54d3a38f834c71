// Pins where fame.txt is kept: in the program's folder whenever the file can live there (made
// empty when missing, an existing one untouched), in the player's data folder when it cannot,
// and back in the program's folder when neither can be used.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "famelocation.h"

namespace {

enum class ProgramSetup {
    empty,
    holdsRecords,
    folderInFilesPlace,
    pipeInFilesPlace,
    underARegularFile
};
enum class UserSetup { missing, exists, underARegularFile, emptyPath };
enum class Expect { programFolder, userFolder };

// Two records as the program writes them, so a rewrite of any byte shows.
const QByteArray kRecords = QByteArrayLiteral("\"Marinero\",\" 23\"\r\n\"\",\" 7\"\r\n");

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

Q_DECLARE_METATYPE(ProgramSetup)
Q_DECLARE_METATYPE(UserSetup)
Q_DECLARE_METATYPE(Expect)

class FameLocationTest : public QObject {
    Q_OBJECT

private slots:
    void resolvesFolder_data();
    void resolvesFolder();
};

void FameLocationTest::resolvesFolder_data() {
    QTest::addColumn<ProgramSetup>("program");
    QTest::addColumn<UserSetup>("user");
    QTest::addColumn<Expect>("expect");

    QTest::newRow("writable program folder, file made there")
        << ProgramSetup::empty << UserSetup::missing << Expect::programFolder;
    QTest::newRow("existing records stay where they are")
        << ProgramSetup::holdsRecords << UserSetup::missing << Expect::programFolder;
    QTest::newRow("existing records win over an existing user folder")
        << ProgramSetup::holdsRecords << UserSetup::exists << Expect::programFolder;
    QTest::newRow("folder named fame.txt, user folder made")
        << ProgramSetup::folderInFilesPlace << UserSetup::missing << Expect::userFolder;
    QTest::newRow("folder named fame.txt, user folder already there")
        << ProgramSetup::folderInFilesPlace << UserSetup::exists << Expect::userFolder;
    QTest::newRow("pipe named fame.txt")
        << ProgramSetup::pipeInFilesPlace << UserSetup::missing << Expect::userFolder;
    QTest::newRow("program folder under a regular file, user folder made")
        << ProgramSetup::underARegularFile << UserSetup::missing << Expect::userFolder;
    QTest::newRow("neither usable: user folder under a regular file")
        << ProgramSetup::folderInFilesPlace << UserSetup::underARegularFile
        << Expect::programFolder;
    QTest::newRow("neither usable: no user folder known")
        << ProgramSetup::underARegularFile << UserSetup::emptyPath << Expect::programFolder;
}

void FameLocationTest::resolvesFolder() {
    QFETCH(ProgramSetup, program);
    QFETCH(UserSetup, user);
    QFETCH(Expect, expect);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir rootDir(root.path());

    int pipeReader = -1;
    QString programFolder = rootDir.filePath(QStringLiteral("bin"));
    QVERIFY(rootDir.mkpath(QStringLiteral("bin")));
    const QString programFame = QDir(programFolder).filePath(QStringLiteral("fame.txt"));
    switch (program) {
        case ProgramSetup::empty:
            break;
        case ProgramSetup::holdsRecords:
            WriteFile(programFame, kRecords);
            break;
        case ProgramSetup::folderInFilesPlace:
            QVERIFY(QDir(programFolder).mkdir(QStringLiteral("fame.txt")));
            break;
        case ProgramSetup::pipeInFilesPlace:
            QCOMPARE(mkfifo(QFile::encodeName(programFame).constData(), 0600), 0);
            // A reader holds the pipe open, so a wrongful open for appending succeeds and
            // shows as a wrong answer instead of hanging the test.
            pipeReader = open(QFile::encodeName(programFame).constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(pipeReader >= 0);
            break;
        case ProgramSetup::underARegularFile:
            WriteFile(rootDir.filePath(QStringLiteral("not-a-folder")), "x");
            programFolder = rootDir.filePath(QStringLiteral("not-a-folder/bin"));
            break;
    }

    QString userFolder = rootDir.filePath(QStringLiteral("home/.local/share/Ondamar"));
    switch (user) {
        case UserSetup::missing:
            break;
        case UserSetup::exists:
            QVERIFY(QDir().mkpath(userFolder));
            break;
        case UserSetup::underARegularFile:
            WriteFile(rootDir.filePath(QStringLiteral("home")), "x");
            break;
        case UserSetup::emptyPath:
            userFolder.clear();
            break;
    }

    const QString resolved = ResolveFameFolder(programFolder, userFolder);
    if (pipeReader >= 0) close(pipeReader);

    QCOMPARE(resolved, expect == Expect::programFolder ? programFolder : userFolder);
    if (expect == Expect::userFolder) QVERIFY(QFileInfo(userFolder).isDir());
    // The user folder is made only when it is used, so a normal run leaves no trace in it.
    if (expect == Expect::programFolder && user == UserSetup::missing)
        QVERIFY(!QFileInfo::exists(userFolder));

    switch (program) {
        case ProgramSetup::empty:
            QVERIFY(QFileInfo(programFame).isFile());
            QCOMPARE(QFileInfo(programFame).size(), 0);
            break;
        case ProgramSetup::holdsRecords:
            QCOMPARE(ReadFile(programFame), kRecords);
            break;
        case ProgramSetup::folderInFilesPlace:
            QVERIFY(QFileInfo(programFame).isDir());
            break;
        case ProgramSetup::pipeInFilesPlace:
            QVERIFY(!QFileInfo(programFame).isFile());
            break;
        case ProgramSetup::underARegularFile:
            QCOMPARE(ReadFile(rootDir.filePath(QStringLiteral("not-a-folder"))), QByteArray("x"));
            break;
    }
}

QTEST_GUILESS_MAIN(FameLocationTest)
#include "famelocation_test.moc"
