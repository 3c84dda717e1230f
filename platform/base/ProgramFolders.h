#pragma once

#include <QString>

namespace platform {

// Where the program's files live: the program's folder holds read-only
// resources (sample pages, help); the per-user data folder holds what the
// program writes (the setup data file).
class ProgramFolders
{
public:
    ProgramFolders(QString programFolder, QString dataFolder);

    // The folders of the installed program: the resource folder beside the
    // executable and the user's application data folder.
    static ProgramFolders standard();

    const QString &programFolder() const { return m_programFolder; }
    const QString &dataFolder() const { return m_dataFolder; }

    // The program's folder joined with a file name, one "/" put between
    // unless the folder already ends with one.
    QString programFolderFile(const QString &fileName) const;
    QString dataFolderFile(const QString &fileName) const;

private:
    QString m_programFolder;
    QString m_dataFolder;
};

// The joining rule on its own: folder, "/" unless it already ends with one, name.
QString joinFolderFile(const QString &folder, const QString &fileName);

// Where a save or open dialog starts when the user has no folder of their
// own registered: the user's documents folder, made when it is missing,
// else the home folder. Never the folder the program was started from.
// The two locations are the desktop's unless a test gives others.
QString userDocumentsFolder(const QString &documentsLocation = {}, const QString &homeFolder = {});

} // namespace platform
