#pragma once

#include <QString>

namespace platform {

// The operating-system family the measuring rules depend on. This platform
// always reports the "NT/XP" family; the "98/Me" family is kept so the
// program's other measuring paths can be taken by injection.
struct OsInfo
{
    QString family;      // "NT/XP" or "98/Me"
    QString versionText; // "major.minor" of the running kernel
    // What the user calls the running system, as os-release names it
    // ("Debian GNU/Linux 12 (bookworm)"); the kernel's name where the
    // system names itself nowhere.
    QString prettyName;

    static OsInfo detect();
    static OsInfo nt(const QString &versionText = QStringLiteral("5.1"));
    static OsInfo win9x(const QString &versionText = QStringLiteral("4.10"));

    bool isNt() const { return family == QLatin1String("NT/XP"); }
};

// "major.minor" of a kernel release text such as "6.1.0-18-amd64"; the
// text itself when it has no such form.
QString kernelMajorMinor(const QString &release);

} // namespace platform
