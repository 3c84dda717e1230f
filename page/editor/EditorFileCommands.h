#pragma once

#include "page/editor/EditorDialogs.h"
#include "page/model/HalfShift.h"

#include <QString>

#include <functional>

class QWidget;

namespace platform {
class MessageBoxes;
class RichEdit;
} // namespace platform

namespace core {
class ProgramState;
} // namespace core

namespace page {

class PageModel;

// How a save command ended.
enum class SaveOutcome { Saved, Cancelled, Failed };

// The editor's four file commands: the name half as a name file with its
// size record, the heading half as a heading file. Opening a name file
// switches the page to the size its record names; nothing outside the page
// changes.
//
// A load reads the file whole before it touches anything, so a file that
// fails leaves both halves and the job as they were. A save that fails says
// so and leaves the changed flag set.
class EditorFileCommands
{
public:
    struct Context
    {
        core::ProgramState &state;
        PageModel &page;
        EditorDialogs &dialogs;
        platform::MessageBoxes &messages;
        // The user's documents folder: where the dialogs start when no
        // folder is registered (made when missing; else the home folder).
        QString documentsFolder;
        // The window the dialogs and messages belong to; may be null.
        QWidget *owner = nullptr;
        // The editor's layout step, run when a name file brings another size.
        std::function<void()> relayout;
        // The spacer lines a composed heading is centred with; the heading
        // half stays where it is when they are not known.
        std::function<SpacerLines()> spacerLines;
    };

    explicit EditorFileCommands(Context context);

    void openNameFile();
    SaveOutcome saveNameFile();
    void openHeadingFile();
    SaveOutcome saveHeadingFile();

    static inline const QString OpenTitle = QStringLiteral("開く");
    static const FileFilter AllFilesFilter;
    static const FileFilter Nd2Filter;

private:
    struct SizeOfRecord;
    struct NameFileRead;

    std::optional<QString> choose(FileDialogRequest::Mode mode, const QString &proposedName = {});
    QString startFolder() const;
    bool mayReplaceOtherKind(const QString &path, bool savingNameFile);
    NameFileRead readNameFile(const QString &path);
    std::optional<SizeOfRecord> findSizeOfRecord(const QString &kindName, const QString &sizeName);
    void takeSizeOfRecord(const SizeOfRecord &size);
    void fitHeadingToNewWidth(double widthBeforeMm);
    void showOpenedSize();
    SaveOutcome saveFailed(const QString &path, const QString &cause);
    void tellUnreadable(const QString &detail = {});
    void tellPictureStandIns(const platform::RichEdit &half);

    Context m_context;
};

} // namespace page
