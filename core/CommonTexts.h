#pragma once

#include <QString>

namespace core {

// Texts that several parts of the program use alike.
class CommonTexts
{
public:
    // The first entry of the inscription box: no inscription at all.
    static inline const QString PlainInscription = QStringLiteral("無　地");
    // The font of the filler lines and blanks that place the text, and of
    // measuring, unless a job sets another.
    static inline const QString DefaultSpacerFontName = QStringLiteral("ＭＳ 明朝");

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
