#include "platform/desktop/DesktopFolder.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace platform {

namespace {

// The text between the double quotes, a backslash taking the character
// after it as it is; empty when the value is not quoted whole.
QString unquoted(const QString &value)
{
    const QString trimmed = value.trimmed();
    if (trimmed.size() < 2 || !trimmed.startsWith(u'"') || !trimmed.endsWith(u'"'))
        return {};
    QString text;
    for (qsizetype i = 1; i + 1 < trimmed.size(); ++i) {
        if (trimmed[i] == u'\\' && i + 2 < trimmed.size())
            ++i;
        text += trimmed[i];
    }
    return text;
}

} // namespace

QString xdgDirValue(const QString &value, const QString &homeFolder)
{
    const QString path = unquoted(value);
    const QLatin1String home("$HOME");
    if (path == home)
        return QDir::cleanPath(homeFolder);
    if (path.startsWith(home + u'/'))
        return QDir::cleanPath(homeFolder + path.mid(home.size()));
    if (path.startsWith(u'/'))
        return QDir::cleanPath(path);
    return {};
}

QString userDesktopFolder(const QString &homeFolder, const QString &configFolder)
{
    QFile settings(QDir(configFolder).filePath(QStringLiteral("user-dirs.dirs")));
    if (!configFolder.isEmpty() && settings.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&settings);
        QString folder;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            const QLatin1String key("XDG_DESKTOP_DIR=");
            // The last line of the key counts, as it does for the shell
            // that reads the file.
            if (line.startsWith(key))
                folder = xdgDirValue(line.mid(key.size()), homeFolder);
        }
        if (!folder.isEmpty())
            return folder;
    }
    return QDir(homeFolder).filePath(QStringLiteral("Desktop"));
}

} // namespace platform
