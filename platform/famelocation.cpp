#include "famelocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "application.h"

namespace {

// Opening for appending is the only honest test: permission bits say nothing to root, and a
// read-only mount only shows when the open fails. Anything but a regular file in the file's
// place is refused before the open: a pipe would block it, a device would swallow the records.
bool CanHoldFameFile(const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("fame.txt"));
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::Append)) return false;
    file.close();
    return true;
}

}  // namespace

QString ResolveFameFolder(const QString& programFolder, const QString& userDataFolder) {
    if (CanHoldFameFile(programFolder)) return programFolder;
    if (userDataFolder.isEmpty() || !QDir().mkpath(userDataFolder)) return programFolder;
    return userDataFolder;
}

QString FameFolder() {
    return ResolveFameFolder(ApplicationFolder(),
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
