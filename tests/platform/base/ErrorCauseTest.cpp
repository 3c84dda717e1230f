// The causes the user is told for a failed lock, write or read, error number
// by error number, as the guard's, the save's and the reader's messages show
// them.
#include "platform/base/ErrorCause.h"

#include <gtest/gtest.h>

#include <cerrno>

using platform::ErrorCause;

namespace {

using Access = ErrorCause::Access;

// The lock and write fallbacks are whole sentences that carry the error number.
QString lockNumber(int errorNumber)
{
    return QStringLiteral("ロックを取れませんでした（エラー番号 %1）。").arg(errorNumber);
}

QString writeNumber(int errorNumber)
{
    return QStringLiteral("書き込めませんでした（エラー番号 %1）。").arg(errorNumber);
}

// The read fallback is only the number phrase.
QString readNumber(int errorNumber)
{
    return QStringLiteral("エラー番号 %1").arg(errorNumber);
}

struct Row
{
    int errorNumber;
    QString lock;
    QString write;
    QString read;
};

} // namespace

TEST(ErrorCause, EachAccessTellsItsOwnCause)
{
    // These texts are shared between rows. The read texts have no closing mark, so for EIO the
    // write text adds one to the shared disk-error text while read uses it bare.
    const QString readOnly = QStringLiteral("書き込みできないディスクです。");
    const QString full = QStringLiteral("ディスクの空き容量が足りません。");
    const QString noWrite = QStringLiteral("書き込み権限がありません。");
    const QString noRead = QStringLiteral("読み取りの権限がありません");
    const QString noFolder = QStringLiteral("フォルダーがありません。");
    const QString noSaveFolder = QStringLiteral("保存先のフォルダーがありません。");
    const QString noLocking = QStringLiteral("このディスクではロックを使えません。");
    const QString tooMany = QStringLiteral("開いているファイルが多すぎます。");
    const QString tooManyOrMemory = QStringLiteral("開いているファイルが多すぎるか、メモリーが足りません");
    const QString diskError = QStringLiteral("ディスクの読み書きでエラーが起きました");
    // Each access has its own mapping. For example, EFBIG has a write cause but falls back to the
    // number for lock and read. Error 0 has its own read text but numbered lock and write texts,
    // and −1 falls back everywhere.
    const Row rows[] = {
        {EROFS, readOnly, readOnly, readNumber(EROFS)},
        {ENOSPC, full, full, readNumber(ENOSPC)},
        {EDQUOT, full, full, readNumber(EDQUOT)},
        {EFBIG, lockNumber(EFBIG), QStringLiteral("ファイルの大きさが上限を超えました。"), readNumber(EFBIG)},
        {EACCES, noWrite, noWrite, noRead},
        {EPERM, noWrite, noWrite, noRead},
        {ENOENT, noFolder, noSaveFolder, QStringLiteral("ファイルがありません")},
        {ENOTDIR, noFolder, noSaveFolder, readNumber(ENOTDIR)},
        {EISDIR, lockNumber(EISDIR), QStringLiteral("同じ名前のフォルダーがあります。"), readNumber(EISDIR)},
        {ELOOP, QStringLiteral("ファイルの代わりにリンクが置かれています。"),
         QStringLiteral("保存先のリンクがたどれません。"), readNumber(ELOOP)},
        {EIO, lockNumber(EIO), diskError + u'。', diskError},
        {ENOLCK, noLocking, writeNumber(ENOLCK), readNumber(ENOLCK)},
        {EOPNOTSUPP, noLocking, writeNumber(EOPNOTSUPP), readNumber(EOPNOTSUPP)},
        {EMFILE, tooMany, writeNumber(EMFILE), tooManyOrMemory},
        {ENFILE, tooMany, writeNumber(ENFILE), tooManyOrMemory},
        {ENOMEM, lockNumber(ENOMEM), writeNumber(ENOMEM), tooManyOrMemory},
        {EINVAL, lockNumber(EINVAL), writeNumber(EINVAL), readNumber(EINVAL)},
        {0, lockNumber(0), writeNumber(0), QStringLiteral("原因は分かりません")},
        {-1, lockNumber(-1), writeNumber(-1), readNumber(-1)},
    };
    // Every error number is checked against all three accesses, and a failure prints that number.
    for (const Row &row : rows) {
        EXPECT_EQ(ErrorCause::of(row.errorNumber, Access::Lock), row.lock) << row.errorNumber;
        EXPECT_EQ(ErrorCause::of(row.errorNumber, Access::Write), row.write) << row.errorNumber;
        EXPECT_EQ(ErrorCause::of(row.errorNumber, Access::Read), row.read) << row.errorNumber;
    }
}
