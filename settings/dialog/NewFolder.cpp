/*
 * Checks a typed folder name and makes it as one subfolder of the open folder, giving its cleaned
 * path, or nothing when refused or failed.
 */
#include "settings/dialog/NewFolder.h"

#include "settings/registration/RegistrationTexts.h"

#include <QDir>
#include <QFileInfo>

namespace settings {

bool NewFolder::isOneFolderName(const QString &name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

std::optional<QString> NewFolder::make(const QString &openFolder, const QString &typedName)
{
    const QString name = registration::trimBlanks(typedName);
    if (openFolder.isEmpty() || !isOneFolderName(name))
        return std::nullopt;
    QDir folder(openFolder);
    if (!folder.exists())
        return std::nullopt;
    const QString path = folder.filePath(name);
    const QFileInfo existing(path);
    // QFileInfo::exists follows links, so a dangling symlink reports false; isSymLink still
    // refuses that name.
    if (existing.exists() || existing.isSymLink())
        return std::nullopt;
    if (!folder.mkdir(name))
        return std::nullopt;
    return QDir::cleanPath(path);
}

} // namespace settings
