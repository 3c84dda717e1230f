#include "platform/desktop/DesktopLauncher.h"

#include "platform/base/AtomicFile.h"

#include <QDir>
#include <QFile>

namespace platform {

namespace {

// A value of a desktop entry: a backslash and the control characters are
// written as escapes.
QString escapeValue(const QString &value)
{
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            escaped += QStringLiteral("\\\\");
            break;
        case u'\n':
            escaped += QStringLiteral("\\n");
            break;
        case u'\t':
            escaped += QStringLiteral("\\t");
            break;
        case u'\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

QString quoteExecArgument(const QString &argument)
{
    // Inside double quotes the characters " ` $ \ take a backslash; a per-cent
    // sign is doubled so that it is not read as a field code. The result is
    // then written as an escaped value like any other.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    return escapeValue(quoted);
}

QString desktopEntryText(const LauncherEntry &entry)
{
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Version=1.0\n"
                                  "Name=%1\n"
                                  "Exec=%2\n")
                       .arg(escapeValue(entry.name), quoteExecArgument(entry.executablePath));
    if (!entry.iconName.isEmpty())
        text += QStringLiteral("Icon=%1\n").arg(escapeValue(entry.iconName));
    text += QStringLiteral("Terminal=false\n");
    return text;
}

bool writeDesktopLauncher(const QString &folder, const LauncherEntry &entry)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString path = QDir(folder).filePath(entry.fileName);
    if (!AtomicSave::write(path, desktopEntryText(entry).toUtf8()).isEmpty())
        return false;
    // Desktops start only launchers that are executable.
    QFile::setPermissions(path,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return true;
}

} // namespace platform
