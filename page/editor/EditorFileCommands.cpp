#include "page/editor/EditorFileCommands.h"

#include "core/AsciiBlanks.h"
#include "core/CommonTexts.h"
#include "core/ProgramState.h"
#include "page/model/NameFiles.h"
#include "page/model/PageModel.h"
#include "platform/base/ProgramFolders.h"
#include "platform/pictures/PictureDecodeAction.h"
#include "platform/richtext/FileLimitsLifted.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using core::AsciiBlanks;
using core::CommonTexts;
using core::findPaperKind;
using core::findRegisteredSize;
using core::PaperKindLastIndex;
using core::ProgramState;
using core::RegisteredSize;
using core::SizeNameMatch;
using platform::FileLimitsLifted;
using platform::MsgAnswer;
using platform::MsgIcon;
using platform::RichEdit;
using platform::RichTextStatus;
using platform::RichTextTexts;
using platform::TextFile;
using platform::userDocumentsFolder;

namespace page {

namespace {

const QString &CheckTitle = CommonTexts::InputCheckTitle;
const QString &SizeNotFound = CommonTexts::SizeNotFound;
const QString Unreadable = QStringLiteral("読み込めませんでした。");
const QString &SaveFailed = CommonTexts::SaveFailed;
const QString RecordNameRefused
    = QStringLiteral("名書きファイルの名前を「.ndb」で終えることはできません。\n"
                     "同じ名前で短冊サイズの記録ファイルを保存するためです。別の名前を指定してください。");
const QString OpenedCaption = QStringLiteral("編集  ");
const QString ReplaceNameByHeading
    = QStringLiteral("「%1」は名書きのファイルです。表書きで上書きしてもよろしいですか？");
const QString ReplaceHeadingByName
    = QStringLiteral("「%1」は表書きのファイルです。名書きで上書きしてもよろしいですか？");

constexpr int BoxWidthLimitMm = 105;

// The hourglass while a file is read; back to normal at every end.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

const FileFilter EditorFileCommands::AllFilesFilter{QStringLiteral("すべてのファイル (*.*)"),
                                                    QStringLiteral("*.*")};
const FileFilter EditorFileCommands::Nd2Filter{QStringLiteral("ND2のﾌｧｲﾙ (*.nd2)"), QStringLiteral("*.nd2")};

// The registered size a record names and the paper it prints on.
struct EditorFileCommands::SizeOfRecord
{
    QString kindName;
    QString sizeName;
    int sizeIndex = 0;
    int widthMm = 0;
    int heightMm = 0;
};

struct EditorFileCommands::NameFileRead
{
    enum class Failure { None, Unreadable, SizeNotFound };
    Failure failure = Failure::None;
    std::optional<SizeOfRecord> size;
    QByteArray rtf;
    QString detail; // why the file was not read, when known
};

EditorFileCommands::EditorFileCommands(Context context)
    : m_context(std::move(context))
{
}

// The registered folder when it is there, else the user's documents
// folder (made when missing), else home: never the program's own folder.
QString EditorFileCommands::startFolder() const
{
    const QString &registered = m_context.state.vozovevFileFolder;
    if (!registered.isEmpty() && QFileInfo(registered).isDir())
        return registered;
    return userDocumentsFolder(m_context.documentsFolder);
}

std::optional<QString> EditorFileCommands::choose(FileDialogRequest::Mode mode, const QString &proposedName)
{
    FileDialogRequest request;
    request.mode = mode;
    request.startFolder = startFolder();
    request.fileName = proposedName.isEmpty() ? m_context.page.dialogFileName() : proposedName;
    if (mode == FileDialogRequest::Mode::Open) {
        request.title = OpenTitle;
        request.filters = {AllFilesFilter, Nd2Filter};
        request.selectedFilter = 1;
    } else {
        request.title = CommonTexts::SaveAsTitle;
        request.filters = {Nd2Filter};
        request.overwritePrompt = true;
    }
    const std::optional<QString> chosen = m_context.dialogs.chooseFile(request, m_context.owner);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    m_context.page.setDialogFileName(*chosen);
    return chosen;
}

// ---- name files

void EditorFileCommands::openNameFile()
{
    const std::optional<QString> path = choose(FileDialogRequest::Mode::Open);
    if (!path)
        return;
    // The file is read twice, checked and then opened: its pictures are
    // decoded once, within one time limit.
    std::optional<platform::PictureDecodeAction> pictures(std::in_place);
    const NameFileRead read = readNameFile(*path);
    if (read.failure == NameFileRead::Failure::Unreadable) {
        tellUnreadable(read.detail);
        return;
    }
    if (read.failure == NameFileRead::Failure::SizeNotFound) {
        m_context.messages.tell(MsgIcon::Critical, CheckTitle, SizeNotFound, m_context.owner);
        return;
    }
    takeSizeOfRecord(*read.size);
    PageModel &page = m_context.page;
    const double headingWidthBefore = page.headingHalf().width();
    page.preparePageForNameFile(read.rtf);
    pictures.reset();
    fitHeadingToNewWidth(headingWidthBefore);
    m_context.page.setCaption(OpenedCaption + *path);
    m_context.page.setNameChanged(false);
    showOpenedSize();
    tellPictureStandIns(page.nameHalf().edit());
}

// Everything the open needs, read before anything changes: the record, the
// size it names, and the rich text, which must read as RTF.
EditorFileCommands::NameFileRead EditorFileCommands::readNameFile(const QString &path)
{
    WaitCursor wait;
    NameFileRead read;
    const TextFile::BytesResult bytes = RichEdit::readFile(path);
    const std::optional<NameFiles::NameSizeRecord> record
        = NameFiles::recordOfNameFile(path, bytes.bytes.value_or(QByteArray()));
    if (!record) {
        read.failure = NameFileRead::Failure::Unreadable;
        return read;
    }
    read.size = findSizeOfRecord(record->kindName, record->sizeName);
    if (!read.size) {
        read.failure = NameFileRead::Failure::SizeNotFound;
        return read;
    }
    if (!bytes.bytes) {
        read.failure = NameFileRead::Failure::Unreadable;
        read.detail = bytes.error;
        return read;
    }
    read.rtf = *bytes.bytes;
    RichEdit scratch;
    if (const RichTextStatus loaded = scratch.setTextRTF(read.rtf); !loaded) {
        read.failure = NameFileRead::Failure::Unreadable;
        // Refused as a whole (too large), not for a fault at one byte.
        if (loaded.position < 0)
            read.detail = loaded.error;
    }
    return read;
}

std::optional<EditorFileCommands::SizeOfRecord> EditorFileCommands::findSizeOfRecord(const QString &kindName,
                                                                                     const QString &sizeName)
{
    const ProgramState &state = m_context.state;
    const int index = findRegisteredSize(state.sizes, sizeName, 0, SizeNameMatch::Trimmed);
    if (index >= state.sizes.count())
        return std::nullopt;
    const RegisteredSize &entry = state.sizes.at(index);
    SizeOfRecord size{kindName, sizeName, index, entry.widthMm, entry.heightMm};
    if (size.widthMm == 0 || size.heightMm == 0) {
        const int row = findPaperKind(state.catalogue, kindName, 0, PaperKindLastIndex);
        if (row > PaperKindLastIndex)
            return std::nullopt;
        size.widthMm = state.catalogue.row(row).defaultWidthMm;
        size.heightMm = state.catalogue.row(row).defaultHeightMm;
    }
    return size;
}

void EditorFileCommands::takeSizeOfRecord(const SizeOfRecord &size)
{
    m_context.page.setPageSize({size.kindName, size.sizeName, int16_t(size.widthMm), int16_t(size.heightMm),
                                int16_t(std::min(size.widthMm, BoxWidthLimitMm)), int16_t(size.sizeIndex)});
}

// A composed heading the user has not edited is composed again for the
// file's size, so that it prints as a heading composed for this size does:
// in the kind's sizes it would not fit a narrower box. Any other heading
// moves to the middle of the new width. Neither is an edit of the user's:
// each is written whole, past the limits that hold the user's edits.
void EditorFileCommands::fitHeadingToNewWidth(double widthBeforeMm)
{
    PageModel &page = m_context.page;
    const bool headingChanged = page.headingChanged();
    const auto &recompose = page.composition().recomposeHeading;
    const bool recomposed = !headingChanged && recompose && recompose(page);
    if (!recomposed && m_context.spacerLines) {
        const FileLimitsLifted lifted({&page.headingHalf().edit()});
        recentreForBoxWidth(page.headingHalf().edit(), widthBeforeMm, page.headingHalf().width(),
                            m_context.spacerLines());
    }
    page.setHeadingChanged(headingChanged);
}

// The status text names the size; a size other than the one shown before
// lays the window out again and says so.
void EditorFileCommands::showOpenedSize()
{
    const QString sizeName = m_context.page.pageSize().sizeName;
    PageModel &page = m_context.page;
    page.setStatusText(QStringLiteral("選択されている短冊ｻｲｽﾞは、「") + sizeName
                       + QStringLiteral("」です。"));
    if (AsciiBlanks::trimmedRight(sizeName) == AsciiBlanks::trimmedRight(page.sizeName()))
        return;
    page.setSizeName(sizeName);
    if (m_context.relayout)
        m_context.relayout();
    page.placeNameHalfBelowHeading();
    m_context.messages.tell(
        MsgIcon::Information, CheckTitle,
        QStringLiteral("短冊サイズが、") + sizeName + QStringLiteral("に変更されました。"), m_context.owner);
}

SaveOutcome EditorFileCommands::saveNameFile()
{
    const std::optional<QString> path = choose(
        FileDialogRequest::Mode::Save, NameFiles::proposedNameFileName(m_context.page.dialogFileName()));
    if (!path)
        return SaveOutcome::Cancelled;
    if (NameFiles::isRecordPath(*path)) {
        m_context.messages.tell(MsgIcon::Exclamation, CheckTitle, RecordNameRefused, m_context.owner);
        return SaveOutcome::Failed;
    }
    if (!mayReplaceOtherKind(*path, true))
        return SaveOutcome::Cancelled;
    if (const RichTextStatus within = m_context.page.nameHalf().edit().withinFileLimits(); !within)
        return saveFailed(*path, within.error);
    const std::optional<NameFiles::SaveFailure> failure
        = NameFiles::saveNameFile(*path, m_context.page.nameHalf().edit().textRtf(),
                                  {m_context.page.pageSize().kindName, m_context.page.pageSize().sizeName});
    if (failure)
        return saveFailed(failure->path, failure->cause);
    m_context.page.setNameChanged(false);
    return SaveOutcome::Saved;
}

// ---- heading files

void EditorFileCommands::openHeadingFile()
{
    const std::optional<QString> path = choose(FileDialogRequest::Mode::Open);
    if (!path)
        return;
    RichEdit &heading = m_context.page.headingHalf().edit();
    // A file that does not read leaves the half as it was.
    if (const RichTextStatus loaded = heading.loadFile(*path); !loaded) {
        // A file refused before reading says why; RTF that does not read
        // gets the plain message.
        tellUnreadable(loaded.position < 0 ? loaded.error : QString());
        return;
    }
    NameFiles::useVerticalFaces(heading);
    m_context.page.setHeadingChanged(false);
    tellPictureStandIns(heading);
}

SaveOutcome EditorFileCommands::saveHeadingFile()
{
    const std::optional<QString> path = choose(
        FileDialogRequest::Mode::Save, NameFiles::proposedHeadingFileName(m_context.page.dialogFileName()));
    if (!path)
        return SaveOutcome::Cancelled;
    if (!mayReplaceOtherKind(*path, false))
        return SaveOutcome::Cancelled;
    // A half past a limit (formats changed one by one can pass one) would
    // not open again: it is not written.
    if (const RichTextStatus within = m_context.page.headingHalf().edit().withinFileLimits(); !within)
        return saveFailed(*path, within.error);
    const RichTextStatus written = m_context.page.headingHalf().edit().saveFile(*path);
    if (!written)
        return saveFailed(*path, written.error);
    m_context.page.setHeadingChanged(false);
    return SaveOutcome::Saved;
}

// The dialog asks before it replaces a file, but not which half the file
// holds: a name file is never replaced by a heading, nor a heading file by
// a name, without saying so.
bool EditorFileCommands::mayReplaceOtherKind(const QString &path, bool savingNameFile)
{
    if (!QFileInfo(path).isFile() || NameFiles::isNameFile(path) == savingNameFile)
        return true;
    const QString question = savingNameFile ? ReplaceHeadingByName : ReplaceNameByHeading;
    return m_context.messages.askYesNo(MsgIcon::Exclamation, CommonTexts::SaveTitle, question.arg(path),
                                       m_context.owner)
        == MsgAnswer::Yes;
}

// ---- messages

SaveOutcome EditorFileCommands::saveFailed(const QString &path, const QString &cause)
{
    m_context.messages.tell(MsgIcon::Exclamation, CommonTexts::SaveTitle,
                            SaveFailed + u'\n' + path + u'\n' + cause, m_context.owner);
    return SaveOutcome::Failed;
}

// Pictures shown as the placeholder, whatever the reason, are told once an
// open, all of them in one message.
void EditorFileCommands::tellPictureStandIns(const RichEdit &half)
{
    if (const QString notice = RichTextTexts::standInNotice(half.pictureStandIns()); !notice.isEmpty())
        m_context.messages.tell(MsgIcon::Information, CheckTitle, notice, m_context.owner);
}

void EditorFileCommands::tellUnreadable(const QString &detail)
{
    m_context.messages.tell(MsgIcon::Information, CheckTitle,
                            detail.isEmpty() ? Unreadable : Unreadable + u'\n' + detail, m_context.owner);
}

} // namespace page
