/*
 * Builds the messages, in Japanese, that a user reads about pictures drawn as grey frames and
 * about files that could not be embedded. The limits in them come from EmbeddedPicture and
 * PictureDecoder, so the wording follows those constants. standInNotice joins one sentence for
 * each reason with a positive count, then adds a closing sentence. embedRefused picks one sentence
 * for each reason.
 */
#include "platform/richtext/RichTextTexts.h"

#include "platform/pictures/PictureDecoder.h"

namespace platform {

namespace {

QString budgetMegabytes()
{
    // Integer division, so a budget that is not a whole number of mebibytes is shown rounded down.
    return QString::number(EmbeddedPicture::DecodeBudgetBytes / (1024 * 1024));
}

QString timeSeconds()
{
    // Milliseconds to whole seconds, rounded down: 2500 ms reads as 2.
    return QString::number(PictureDecoder::TimeLimitMs / 1000);
}

QString decoderName()
{
    return QLatin1String(PictureDecoder::ProgramName);
}

} // namespace

QString RichTextTexts::standInNotice(const PictureStandInCounts &counts)
{
    QString notice;
    // A std::map iterates in key order, so the sentences follow the order of PictureStandIn,
    // whatever order the counts were added in.
    for (const auto &[reason, count] : counts) {
        // Counts of zero or below add nothing, so a map that holds only zeros gives an empty
        // notice.
        if (count <= 0)
            continue;
        const QString pictures = QStringLiteral("図 %1 個は").arg(count);
        const QString instead = QStringLiteral("代わりに灰色の枠を表示し、印刷します");
        switch (reason) {
        case PictureStandIn::OverBudget:
            notice += QStringLiteral("%1大きすぎるため、%2（図を表示するメモリは合わせて %3 MB まで）。")
                          .arg(pictures, instead, budgetMegabytes());
            break;
        case PictureStandIn::TooMuchWork:
            notice += QStringLiteral(
                          "%1読み込みに時間がかかりすぎるため、%2（図の読み込みは合わせて %3 秒まで）。")
                          .arg(pictures, instead, timeSeconds());
            break;
        case PictureStandIn::CannotDecode:
            notice += QStringLiteral("%1表示できない形式か壊れているため、%2。").arg(pictures, instead);
            break;
        // This sentence puts the program name before the count, so its arguments are in a
        // different order from the other cases.
        case PictureStandIn::DecoderMissing:
            notice += QStringLiteral("図を読み込むプログラム（%1）が見つからないため、%2%3。"
                                     "プログラムをインストールし直してください。")
                          .arg(decoderName(), pictures, instead);
            break;
        // These reasons add no sentence, even when they have a count.
        case PictureStandIn::None:
        case PictureStandIn::NotDecoded:
            break;
        }
    }
    // The closing sentence follows only when at least one reason was written; callers can test
    // isEmpty to decide whether to tell the user anything.
    if (notice.isEmpty())
        return notice;
    return notice + QStringLiteral("図のデータはそのまま保存されます。");
}

QString RichTextTexts::embedRefused(PictureStandIn reason)
{
    switch (reason) {
    case PictureStandIn::OverBudget:
        return QStringLiteral(
                   "図が大きすぎるため、埋め込めません（図を表示するメモリは合わせて %1 MB まで）。")
            .arg(budgetMegabytes());
    case PictureStandIn::TooMuchWork:
        return QStringLiteral("図の読み込みに時間がかかりすぎるため、埋め込めません。");
    case PictureStandIn::DecoderMissing:
        return QStringLiteral("図を読み込むプログラム（%1）が見つからないため、埋め込めません。"
                              "プログラムをインストールし直してください。")
            .arg(decoderName());
    // CannotDecode, None and NotDecoded all get the general sentence saying the picture could not
    // be read.
    default:
        return QStringLiteral("図を読み込めないため、埋め込めません。");
    }
}

} // namespace platform
