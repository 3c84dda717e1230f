#pragma once

#include <QComboBox>
#include <QListWidget>

namespace settings {

// The three lists of the folder frame: the mounted volumes (what the
// drives were), the open folder with its ancestors and subfolders, and the
// files of the open folder.

class DriveList : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveList(QWidget *parent = nullptr);

    // The mounted, ready volumes by their root path.
    void refresh();
    // Shows the volume that holds a path, without signalling a change.
    void showVolumeOf(const QString &path);

signals:
    // The user picked another volume: its root path.
    void driveChanged(const QString &rootPath);
};

class FolderList : public QListWidget
{
    Q_OBJECT

public:
    explicit FolderList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // Opens a folder: lists it with its ancestors and subfolders. False, and
    // nothing changes, when it cannot be read.
    bool setPath(const QString &path);
    void refresh();

signals:
    // The open folder changed, by the user or by setPath.
    void pathChanged(const QString &path);

private:
    QString m_path;
};

class FileList : public QListWidget
{
    Q_OBJECT

public:
    explicit FileList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);

private:
    QString m_path;
};

} // namespace settings
