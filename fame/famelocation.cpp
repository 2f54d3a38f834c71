#include "famelocation.h"

#include <QDir>
#include <QStandardPaths>
#include <filesystem>

#include "application.h"
#include "famefile.h"

QString ResolveFameFolder(const QString& programFolder, const QString& userDataFolder) {
    // Creating or opening the file for appending is the only honest test: permission bits say
    // nothing to root, and a read-only mount only shows when the open fails.
    if (EnsureFameFile(std::filesystem::path(programFolder.toStdU16String())).saved) {
        return programFolder;
    }
    if (userDataFolder.isEmpty() || !QDir().mkpath(userDataFolder)) return programFolder;
    return userDataFolder;
}

QString FameFolder() {
    return ResolveFameFolder(ApplicationFolder(),
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
