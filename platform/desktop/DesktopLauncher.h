#pragma once

#include <QString>

namespace platform {

// What a desktop launcher shows and starts.
struct LauncherEntry
{
    QString fileName; // "Name.desktop"
    QString name;
    QString executablePath;
    // A name of the icon theme; none when empty.
    QString iconName = {};
};

// Writes the launcher into a folder, made first when missing, replacing one
// of the same name. It is written to a temporary file that replaces the old
// one only when complete, so a failure leaves the desktop as it was. True
// when it was written.
bool writeDesktopLauncher(const QString &folder, const LauncherEntry &entry);

// The launcher file's text.
QString desktopEntryText(const LauncherEntry &entry);

// One argument of a launcher's Exec line: quoted so that blanks, quotes,
// backslashes, dollars and per-cent signs stay part of the one argument.
QString quoteExecArgument(const QString &argument);

} // namespace platform
