/*
 * Three browsing widgets for the folder frame: a combo of mounted volume roots, a list of the open
 * folder's ancestors and subfolders, and a plain list of its files. Each item keeps its full path
 * under PathRole, so activating it reopens the folder list there. The folder list signals its
 * owner only when its folder really changes.
 */
#include "settings/dialog/FolderBrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

namespace settings {

namespace {

constexpr int PathRole = Qt::UserRole;

} // namespace

DriveList::DriveList(QWidget *parent)
    : QComboBox(parent)
{
    refresh();
    // activated fires only on a user's choice, not on the blocked changes made by refresh and
    // showVolumeOf.
    connect(this, &QComboBox::activated, this, [this](int index) { emit driveChanged(itemData(index).toString()); });
}

void DriveList::refresh()
{
    const QSignalBlocker quiet(this);
    clear();
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // Volumes mounted more than once share a root path and are listed once.
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    roots.sort();
    for (const QString &root : roots)
        addItem(root, root);
}

void DriveList::showVolumeOf(const QString &path)
{
    const QSignalBlocker quiet(this);
    // A path on no listed volume gives index -1, an empty selection.
    setCurrentIndex(findData(QStorageInfo(path).rootPath()));
}

FolderList::FolderList(QWidget *parent)
    : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { setPath(item->data(PathRole).toString()); });
}

bool FolderList::setPath(const QString &path)
{
    const QFileInfo folder(path);
    if (path.isEmpty() || !folder.isDir() || !folder.isReadable())
        return false;
    const QString opened = QDir::cleanPath(folder.absoluteFilePath());
    // Compared after cleaning, so "/a/b/" and "/a/b" count as the same folder and emit nothing;
    // the list is rebuilt either way.
    const bool changed = opened != m_path;
    m_path = opened;
    refresh();
    if (changed)
        emit pathChanged(m_path);
    return true;
}

// The ancestors first, each one step further in, the open folder last of
// them; its subfolders below it.
void FolderList::refresh()
{
    clear();
    if (m_path.isEmpty())
        return;
    QStringList chain;
    // For "/home/a" the chain is "/", "/home", "/home/a", indented by 0, 2 and 4 spaces with the
    // root shown whole; the subfolders then get 6 spaces.
    for (QDir dir(m_path);; ) {
        chain.prepend(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString &folder : chain) {
        const QString name = depth == 0 ? folder : QFileInfo(folder).fileName();
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(PathRole, folder);
        ++depth;
    }
    // The open folder is selected before its subfolders are added below it.
    setCurrentRow(count() - 1);
    const QDir open(m_path);
    for (const QString &sub : open.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, this);
        item->setData(PathRole, open.filePath(sub));
    }
}

FileList::FileList(QWidget *parent)
    : QListWidget(parent)
{
}

void FileList::setPath(const QString &path)
{
    m_path = path;
    clear();
    addItems(QDir(path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

} // namespace settings
