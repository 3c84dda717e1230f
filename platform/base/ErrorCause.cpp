/*
 * Turns an operating-system error number and the kind of access into the Japanese cause shown to
 * the user. The number is searched for in one table, and the column for the access picks the text.
 * A missing row or an empty column falls back to a text that gives the number. Lock and write
 * causes come back as sentences ending in "。", while read causes come back as bare phrases.
 */
#include "platform/base/ErrorCause.h"

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace platform {

namespace {

constexpr char16_t ReadOnlyDisk[] = u"書き込みできないディスクです";
constexpr char16_t DiskFull[] = u"ディスクの空き容量が足りません";
constexpr char16_t NoWritePermission[] = u"書き込み権限がありません";
constexpr char16_t NoReadPermission[] = u"読み取りの権限がありません";
constexpr char16_t NoFolder[] = u"フォルダーがありません";
constexpr char16_t NoSaveFolder[] = u"保存先のフォルダーがありません";
constexpr char16_t NoFile[] = u"ファイルがありません";
constexpr char16_t LinkInPlace[] = u"ファイルの代わりにリンクが置かれています";
constexpr char16_t LinkNotFollowed[] = u"保存先のリンクがたどれません";
constexpr char16_t NoLocking[] = u"このディスクではロックを使えません";
constexpr char16_t TooManyFiles[] = u"開いているファイルが多すぎます";
constexpr char16_t TooManyFilesOrNoMemory[] = u"開いているファイルが多すぎるか、メモリーが足りません";
constexpr char16_t FileTooLarge[] = u"ファイルの大きさが上限を超えました";
constexpr char16_t FolderInTheWay[] = u"同じ名前のフォルダーがあります";
constexpr char16_t DiskError[] = u"ディスクの読み書きでエラーが起きました";
constexpr char16_t NoCauseKnown[] = u"原因は分かりません";

// One row an error number; a cause left out is told by the number.
struct Causes
{
    int errorNumber;
    const char16_t *lock;
    const char16_t *write;
    const char16_t *read;
};

// Each error number appears in one row only, and find_if takes the first match. A null entry means
// no cause for that access; for example EFBIG on a lock gives "ロックを取れませんでした（エラー番号 …）。". The row
// for 0 has text only for a read, so a write with 0 still reports the number.
constexpr Causes CauseTable[] = {
    {EROFS, ReadOnlyDisk, ReadOnlyDisk, nullptr},
    {ENOSPC, DiskFull, DiskFull, nullptr},
    {EDQUOT, DiskFull, DiskFull, nullptr},
    {EFBIG, nullptr, FileTooLarge, nullptr},
    {EACCES, NoWritePermission, NoWritePermission, NoReadPermission},
    {EPERM, NoWritePermission, NoWritePermission, NoReadPermission},
    {ENOENT, NoFolder, NoSaveFolder, NoFile},
    {ENOTDIR, NoFolder, NoSaveFolder, nullptr},
    {EISDIR, nullptr, FolderInTheWay, nullptr},
    {ELOOP, LinkInPlace, LinkNotFollowed, nullptr},
    {EIO, nullptr, DiskError, DiskError},
    {ENOLCK, NoLocking, nullptr, nullptr},
    {EOPNOTSUPP, NoLocking, nullptr, nullptr},
    {EMFILE, TooManyFiles, nullptr, TooManyFilesOrNoMemory},
    {ENFILE, TooManyFiles, nullptr, TooManyFilesOrNoMemory},
    {ENOMEM, nullptr, nullptr, TooManyFilesOrNoMemory},
    // A read that failed without the system naming why.
    {0, nullptr, nullptr, NoCauseKnown},
};

// The return after the switch only covers a value outside the three enumerators, which then falls
// back to the number text.
const char16_t *causeIn(const Causes &row, ErrorCause::Access access)
{
    switch (access) {
    case ErrorCause::Access::Lock:
        return row.lock;
    case ErrorCause::Access::Write:
        return row.write;
    case ErrorCause::Access::Read:
        return row.read;
    }
    return nullptr;
}

// A read falls through to the bare "エラー番号 N" phrase, without "。", to match the read phrases that a
// message puts in brackets.
QString unknownCause(int errorNumber, ErrorCause::Access access)
{
    switch (access) {
    case ErrorCause::Access::Lock:
        return QStringLiteral("ロックを取れませんでした（エラー番号 %1）。").arg(errorNumber);
    case ErrorCause::Access::Write:
        return QStringLiteral("書き込めませんでした（エラー番号 %1）。").arg(errorNumber);
    case ErrorCause::Access::Read:
        break;
    }
    return QStringLiteral("エラー番号 %1").arg(errorNumber);
}

} // namespace

QString ErrorCause::of(int errorNumber, Access access)
{
    const auto row
        = std::find_if(std::begin(CauseTable), std::end(CauseTable),
                       [errorNumber](const Causes &causes) { return causes.errorNumber == errorNumber; });
    const char16_t *cause = row != std::end(CauseTable) ? causeIn(*row, access) : nullptr;
    if (!cause)
        return unknownCause(errorNumber, access);
    const QString text = QString::fromUtf16(cause);
    // For example, ENOSPC with Write gives "ディスクの空き容量が足りません。", while EIO with Read gives
    // "ディスクの読み書きでエラーが起きました" with no full stop.
    return access == Access::Read ? text : text + u'。';
}

} // namespace platform
