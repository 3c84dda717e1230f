#pragma once

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace page {

// One entry of a file dialog's type list, e.g. "ND2のﾌｧｲﾙ (*.nd2)" with "*.nd2".
struct FileFilter
{
    QString description;
    QString pattern;

    friend bool operator==(const FileFilter &, const FileFilter &) = default;
};

struct FileDialogRequest
{
    enum class Mode { Open, Save };

    Mode mode = Mode::Open;
    QString title;
    QList<FileFilter> filters;
    int selectedFilter = 0;
    QString startFolder;
    // The file name offered: the path the dialog returned last.
    QString fileName;
    // The save dialog asks before it replaces an existing file.
    bool overwritePrompt = false;
};

// What the font dialog shows and returns.
struct FontDialogValues
{
    QString fontName;
    QRgb color = qRgb(0, 0, 0);

    friend bool operator==(const FontDialogValues &, const FontDialogValues &) = default;
};

// The editor's common dialogs: files, font, colour. Each returns nothing
// when the user cancels. Tests answer them without a screen.
class EditorDialogs
{
public:
    virtual ~EditorDialogs();

    virtual std::optional<QString> chooseFile(const FileDialogRequest &request, QWidget *owner) = 0;
    virtual std::optional<FontDialogValues> chooseFont(const FontDialogValues &start, const QStringList &fontNames,
                                                       QWidget *owner) = 0;
    virtual std::optional<QRgb> chooseColor(QRgb start, QWidget *owner) = 0;
};

// The dialogs on screen.
class QtEditorDialogs : public EditorDialogs
{
public:
    std::optional<QString> chooseFile(const FileDialogRequest &request, QWidget *owner) override;
    std::optional<FontDialogValues> chooseFont(const FontDialogValues &start, const QStringList &fontNames,
                                               QWidget *owner) override;
    std::optional<QRgb> chooseColor(QRgb start, QWidget *owner) override;
};

} // namespace page
