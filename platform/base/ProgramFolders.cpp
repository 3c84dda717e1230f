/*
 * Finds the program's read-only resource folder and the per-user data folder, joins file names
 * onto them, and chooses where file dialogs start.
 */
#include "platform/base/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {

ProgramFolders::ProgramFolders(QString programFolder, QString dataFolder)
    : m_programFolder(std::move(programFolder))
    , m_dataFolder(std::move(dataFolder))
{
}

ProgramFolders ProgramFolders::standard()
{
    // bin/hoshifudekan with share/hoshifudekan beside it, installed and in
    // the build tree alike: no path of the build machine is compiled in.
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString resources = QDir(appDir).absoluteFilePath(QStringLiteral("../share/hoshifudekan"));
    // Empty when no writable location is known; the fixed folder under home is used then.
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (data.isEmpty())
        data = QDir::home().absoluteFilePath(QStringLiteral(".local/share/hoshifudekan"));
    // cleanPath folds the ".." so the stored folder reads as share beside bin, with no "bin/.."
    // left in it.
    return ProgramFolders(QDir::cleanPath(resources), data);
}

QString joinFolderFile(const QString &folder, const QString &fileName)
{
    // An empty folder gives "/" followed by the name.
    if (folder.endsWith(u'/'))
        return folder + fileName;
    return folder + u'/' + fileName;
}

QString ProgramFolders::programFolderFile(const QString &fileName) const
{
    return joinFolderFile(m_programFolder, fileName);
}

QString ProgramFolders::dataFolderFile(const QString &fileName) const
{
    return joinFolderFile(m_dataFolder, fileName);
}

QString userDocumentsFolder(const QString &documentsLocation, const QString &homeFolder)
{
    const QString documents = documentsLocation.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : documentsLocation;
    const QString home = homeFolder.isEmpty() ? QDir::homePath() : homeFolder;
    // mkpath also succeeds for a folder that already exists, so an existing documents folder is
    // used as is; if it cannot be made, home is used.
    if (!documents.isEmpty() && QDir().mkpath(documents))
        return documents;
    return home;
}

} // namespace platform
