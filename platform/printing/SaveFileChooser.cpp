/*
 * Shows a modal Qt save dialog for PDF files. It starts in the given folder with the suggested
 * name, and returns the first path chosen or nothing when the dialog is not accepted.
 */
#include "platform/printing/SaveFileChooser.h"

#include <QDir>
#include <QFileDialog>

namespace platform {

namespace printing {

SaveFileChooser::~SaveFileChooser() = default;

DialogSaveFileChooser::DialogSaveFileChooser(QWidget *parent)
    : m_parent(parent)
{
}

std::optional<QString> DialogSaveFileChooser::chooseSaveFile(const QString &startFolder,
                                                             const QString &suggestedName)
{
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    // A name typed without a suffix gets ".pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(startFolder);
    // The suggested name is joined onto the start folder so the dialog preselects it there.
    dialog.selectFile(QDir(startFolder).filePath(suggestedName));
    // A cancel and an accept with no file both give nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace printing

} // namespace platform
