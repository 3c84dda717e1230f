/*
 * Builds OsInfo values: detect reports the NT/XP family with the running kernel's major.minor and
 * the system's pretty name, and nt and win9x build fixed families.
 */
#include "platform/base/OsInfo.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace platform {

OsInfo OsInfo::detect()
{
    OsInfo info = nt(kernelMajorMinor(QSysInfo::kernelVersion()));
    info.prettyName = QSysInfo::prettyProductName();
    return info;
}

OsInfo OsInfo::nt(const QString &versionText)
{
    // The third member is prettyName; detect overwrites it with the system's own name.
    return {QStringLiteral("NT/XP"), versionText, QStringLiteral("Linux")};
}

OsInfo OsInfo::win9x(const QString &versionText)
{
    return {QStringLiteral("98/Me"), versionText, QStringLiteral("Linux")};
}

QString kernelMajorMinor(const QString &release)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)\\.(\\d+)"));
    const auto match = pattern.match(release);
    if (!match.hasMatch())
        return release;
    return match.captured(1) + u'.' + match.captured(2);
}

} // namespace platform
