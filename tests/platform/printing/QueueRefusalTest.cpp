#include "platform/printing/QueueRefusal.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace platform;

using namespace printing;

// Every cause the print system gives for a refused print is told in
// Japanese, as a sentence; only a cause without words of its own is told
// by its status code, a number.
TEST(QueueRefusal, EveryCauseIsASentenceInJapanese)
{
    using Cause = QueueRefusal::Cause;
    const struct
    {
        Cause cause;
        int status;
        const char *told;
    } causes[] = {
        {Cause::Unreachable, 0x0503, "印刷システムに接続できません。"},
        {Cause::NoSuchQueue, 0x0406,
         "印刷システムにこのプリンタがありません。削除されたか、名前が変わった可能性があります。"},
        {Cause::NotAccepting, 0x0506, "プリンタが印刷を受け付けない設定になっています。"},
        {Cause::NotPermitted, 0x0401, "このプリンタで印刷する権限がありません。"},
        {Cause::Busy, 0x0507, "印刷システムが混み合っています。しばらくしてからもう一度印刷してください。"},
        {Cause::FileGone, 0, "印刷するファイルが見つかりません。"},
        {Cause::Other, 0x0500, "印刷システムがエラーを返しました（状態コード 1280）。"},
    };
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const auto &c : causes) {
        const QString told = QueueRefusal::of(c.cause, c.status);
        EXPECT_EQ(told, QString::fromUtf8(c.told));
        EXPECT_FALSE(told.contains(latin)) << told.toStdString();
        EXPECT_TRUE(told.endsWith(u'。')) << told.toStdString();
    }
}
