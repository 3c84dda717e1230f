/*
 * Turns a refusal cause into one fixed sentence for the user.
 */
#include "platform/printing/QueueRefusal.h"

namespace platform {

namespace printing {

QString QueueRefusal::of(Cause cause, int status)
{
    // Other falls out of the switch to the one sentence that carries the status code; the status
    // is ignored for every other cause.
    switch (cause) {
    case Cause::Unreachable:
        return QStringLiteral("印刷システムに接続できません。");
    case Cause::NoSuchQueue:
        return QStringLiteral(
            "印刷システムにこのプリンタがありません。削除されたか、名前が変わった可能性があります。");
    case Cause::NotAccepting:
        return QStringLiteral("プリンタが印刷を受け付けない設定になっています。");
    case Cause::NotPermitted:
        return QStringLiteral("このプリンタで印刷する権限がありません。");
    case Cause::Busy:
        return QStringLiteral("印刷システムが混み合っています。しばらくしてからもう一度印刷してください。");
    case Cause::FileGone:
        return QStringLiteral("印刷するファイルが見つかりません。");
    case Cause::Other:
        break;
    }
    return QStringLiteral("印刷システムがエラーを返しました（状態コード %1）。").arg(status);
}

} // namespace printing

} // namespace platform
