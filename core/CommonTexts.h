#pragma once

#include "core/LargestPaper.h"

#include <QString>

namespace core {

// Texts that several parts of the program use alike.
class CommonTexts
{
public:
    // The first entry of the inscription box: no inscription at all.
    static inline const QString PlainInscription = QStringLiteral("無　地");
    // An empty inscription is completed with three full-width blanks, so
    // that a heading keeps its place on the page.
    static inline const QString BlankInscription = QStringLiteral("　　　");
    static QString completedInscription(const QString &inscription)
    {
        return inscription.isEmpty() ? BlankInscription : inscription;
    }
    // The font of the filler lines and blanks that place the text, and of
    // measuring, for the whole run.
    static inline const QString SpacerFontName = QStringLiteral("ＭＳ 明朝");

    // The title of every box that asks the user to correct an entry.
    static inline const QString InputCheckTitle = QStringLiteral("入力事項の確認");
    static inline const QString SizeNotFound = QStringLiteral("選択された短冊サイズが見つかりません。");
    // The title of the boxes about saving a file: the question whether to
    // save changes, and the notice that a file the user chose could not be
    // written (the old one is kept).
    static inline const QString SaveTitle = QStringLiteral("ファイルに保存");
    // The title of the dialog that asks where to save.
    static inline const QString SaveAsTitle = QStringLiteral("名前を付けて保存");
    static inline const QString SaveFailed = QStringLiteral("ファイルに保存できませんでした。");
    // The first line of every notice that a print failed.
    static inline const QString PrintFailed = QStringLiteral("印刷できませんでした。");
    // The tooltip of every "プリンタへ用紙（のし紙）サイズを通知" box.
    static inline const QString PaperSizeNoticeToolTip
        = QStringLiteral("ご使用のプリンタの仕様によりことなります。");
    // A strip larger than the largest paper (core/LargestPaper.h) is not printed.
    static QString stripTooLarge(int widthMm, int heightMm)
    {
        return QStringLiteral(
                   "短冊サイズ（%1×%2㎜）が印刷できる最大の用紙（Ａ３判　297×420㎜）より大きいため、"
                   "印刷できません。短冊サイズの設定を見直してください。")
            .arg(widthMm)
            .arg(heightMm);
    }
    // A strip narrower or shorter than the smallest (core/LargestPaper.h),
    // or one of a negative size, is not printed either.
    static QString stripTooSmall(int widthMm, int heightMm)
    {
        return QStringLiteral("短冊サイズ（%1×%2㎜）が小さすぎるため、印刷できません。"
                              "短冊サイズの設定を見直してください。")
            .arg(widthMm)
            .arg(heightMm);
    }
    // Why a strip of this size is not printed (see core::fitsPaper).
    static QString stripNotPrintable(int widthMm, int heightMm)
    {
        return fitsLargestPaper(widthMm, heightMm) ? stripTooSmall(widthMm, heightMm)
                                                   : stripTooLarge(widthMm, heightMm);
    }

    // A window or dialog that this version does not have yet.
    static inline const QString NotAvailableTitle = QStringLiteral("お知らせ");
    static QString notAvailable(const QString &what)
    {
        return what + QStringLiteral("は、このバージョンではまだ使えません。");
    }
    static inline const QString StripSheetPrintWindow = QStringLiteral("短冊Ｂ５シートの印刷画面");

    CommonTexts() = delete;
};

} // namespace core
