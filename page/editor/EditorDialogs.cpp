/*
 * Puts the editor's common dialogs on screen with Qt's standard dialogs. A file request is turned
 * into a Qt filter string and an offered path before Qt's open or save dialog runs. The font
 * request runs the editor's own font dialog, and the colour request runs Qt's colour picker. Each
 * method turns a cancel into an empty optional, so a caller never gets a value the user did not
 * confirm.
 */
#include "page/editor/EditorDialogs.h"

#include "page/editor/EditorFontDialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace page {

namespace {

// "*.*" means every file, those without an extension too.
QString qtFilter(const FileFilter &filter)
{
    const QString pattern = filter.pattern == QStringLiteral("*.*") ? QStringLiteral("*") : filter.pattern;
    QString description = filter.description;
    // A description that already ends in a parenthesised pattern has that part cut off, so the
    // pattern is not written twice. For example, "すべてのファイル (*.*)" with "*.*" becomes "すべてのファイル
    // (*)".
    const qsizetype open = description.lastIndexOf(QStringLiteral(" ("));
    if (open >= 0)
        description.truncate(open);
    return description + QStringLiteral(" (") + pattern + u')';
}

// The file name offered: a path of its own wins over the start folder.
QString offeredPath(const FileDialogRequest &request)
{
    if (request.fileName.isEmpty())
        return request.startFolder;
    // An absolute file name, or any name when there is no start folder, is offered as it stands.
    // Otherwise the name is joined under the folder: "/docs" and "a.nd2" give "/docs/a.nd2".
    if (QFileInfo(request.fileName).isAbsolute() || request.startFolder.isEmpty())
        return request.fileName;
    return QDir(request.startFolder).filePath(request.fileName);
}

} // namespace

EditorDialogs::~EditorDialogs() = default;

std::optional<QString> QtEditorDialogs::chooseFile(const FileDialogRequest &request, QWidget *owner)
{
    QStringList filters;
    for (const FileFilter &filter : request.filters)
        filters << qtFilter(filter);
    // QList::value gives an empty string for an index outside the list, so a bad selectedFilter
    // preselects no filter.
    const QString selected = filters.value(request.selectedFilter);
    QFileDialog::Options options;
    if (!request.overwritePrompt)
        options |= QFileDialog::DontConfirmOverwrite;
    const QString joined = filters.join(QStringLiteral(";;"));
    QString chosen;
    QString selectedFilter = selected;
    if (request.mode == FileDialogRequest::Mode::Open)
        chosen = QFileDialog::getOpenFileName(owner, request.title, offeredPath(request), joined, &selectedFilter,
                                              options);
    else
        chosen = QFileDialog::getSaveFileName(owner, request.title, offeredPath(request), joined, &selectedFilter,
                                              options);
    // Qt returns a null string when the user cancels, which is told apart here from any string it
    // returns.
    if (chosen.isNull())
        return std::nullopt;
    return chosen;
}

std::optional<FontDialogValues> QtEditorDialogs::chooseFont(const FontDialogValues &start,
                                                            const QStringList &fontNames, QWidget *owner)
{
    EditorFontDialog dialog(fontNames, start, owner);
    // The dialog's values are read only when it was accepted; a reject or a close gives nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.values();
}

std::optional<QRgb> QtEditorDialogs::chooseColor(QRgb start, QWidget *owner)
{
    const QColor chosen = QColorDialog::getColor(QColor(start), owner);
    // Qt returns an invalid colour when the picker is cancelled.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen.rgb();
}

} // namespace page
