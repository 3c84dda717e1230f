#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace platform {

namespace printing {

// Asks the user where to save a file. Tests answer it without a screen.
class SaveFileChooser
{
public:
    virtual ~SaveFileChooser();

    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> chooseSaveFile(const QString &startFolder, const QString &suggestedName) = 0;

    // The folder of the last file chosen in this run, empty before the first.
    const QString &lastFolder() const { return m_lastFolder; }
    void rememberFolder(const QString &folder) { m_lastFolder = folder; }

private:
    QString m_lastFolder;
};

// The standard save dialog: PDF files, asks before overwriting.
class DialogSaveFileChooser : public SaveFileChooser
{
public:
    explicit DialogSaveFileChooser(QWidget *parent = nullptr);

    std::optional<QString> chooseSaveFile(const QString &startFolder, const QString &suggestedName) override;

private:
    QWidget *m_parent;
};

} // namespace printing

} // namespace platform
