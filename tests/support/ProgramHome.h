#pragma once

#include <QDir>
#include <QProcessEnvironment>
#include <QString>

namespace testsupport {

// The environment for the program's binary started by a test: the offscreen
// platform, and nothing of the user's own. Its settings (config/), data
// (data/), caches (cache/) and the single-copy guard's channel are all in
// the given home.
inline QProcessEnvironment programHomeEnvironment(const QString &home)
{
    const QDir dir(home);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    return env;
}

} // namespace testsupport
