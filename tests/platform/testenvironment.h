#pragma once
// Lets a Qt test binary run headless when started by hand or by test discovery, with the
// runtime folder Qt wants so the log stays clean.

#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>

inline void PrepareOffscreenEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString folder =
            QDir::tempPath() + QStringLiteral("/ondamar-test-runtime-%1").arg(getuid());
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }
}
