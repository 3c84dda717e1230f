/*
 * Builds the plain-text settings summary that the main window shows for the size and style picked
 * in its boxes. selectSummarySize turns the size box's text and the style box's position into a
 * SummarySelection. settingsSummaryLines then reads that size's names, its position shifts, the
 * printer offsets and the company-name files and folder from ProgramState. objectSummaryLine gives
 * the closing line on its own, so the caller appends it after the rest.
 */
#include "main_window/SettingsSummary.h"

#include "core/ProgramState.h"
#include "core/RegisteredSizeTable.h"
#include "page/printer/PaperPrintersOnlyNote.h"

using core::findRegisteredSize;
using core::ProgramState;
using core::RegisteredSize;
using core::RegisteredSizeTable;
using core::SizeNameMatch;
using core::SizeStyleSetting;

namespace mainwindow {

SummarySelection selectSummarySize(const RegisteredSizeTable &sizes, const QString &sizeBoxText,
                                   int styleIndex)
{
    SummarySelection selection;
    // No selection (-1, or any negative position) is read as style 0, so the size is then looked
    // up by its style-0 name.
    selection.nameStyle = static_cast<int16_t>(styleIndex < 0 ? 0 : styleIndex);
    selection.sizeIndex = static_cast<int16_t>(
        findRegisteredSize(sizes, sizeBoxText, selection.nameStyle, SizeNameMatch::Trimmed));
    // The lookup gives the table's count when no name matches, so any index below the count means
    // a match.
    selection.found = selection.sizeIndex < sizes.count();
    return selection;
}

QStringList settingsSummaryLines(const ProgramState &state, const SummarySelection &selection,
                                 PrinterOffsets offsets)
{
    // An index equal to the count is still passed on, so the lines come out with empty names and
    // zero sizes rather than being left out.
    const RegisteredSize size = state.sizes.entryOrAbsent(selection.sizeIndex);
    // The size and kind names always come from style 0, while the three position shifts come from
    // the selected style.
    const SizeStyleSetting &names = size.style(0);
    const SizeStyleSetting &shifts = size.style(selection.nameStyle);
    QStringList lines;
    // The not-found warning heads the list, ahead of the settings heading.
    if (!selection.found)
        lines << QStringLiteral("　＊選択された短冊サイズが見つかりません。");
    lines << QStringLiteral("　<< 短冊印刷の設定　<<") << QStringLiteral("　短冊サイズ：　") + names.sizeName
          << QStringLiteral("　使用するひながた：　") + names.kindName
          << QStringLiteral("　短冊サイズ　横：　") + QString::number(size.widthMm)
          << QStringLiteral("　短冊サイズ　縦：　") + QString::number(size.heightMm)
          << QStringLiteral("　短冊サイズの印字位置の調整値：　横へ　%1 Point　表書きを下へ　%2 "
                            "Point　名書きを下へ　%3 Point")
                 .arg(shifts.sidewaysShift)
                 .arg(shifts.headingDownShift)
                 .arg(shifts.nameDownShift)
          << QStringLiteral("　プリンタの印字位置調整値：　横方向 右へ%1㎜ 　縦方向 下へ%2㎜")
                 .arg(state.printerOffsetXMm)
                 .arg(state.printerOffsetYMm);
    // The note goes straight after the printer offset line it explains, and only for printers that
    // do not take the offsets.
    if (offsets == PrinterOffsets::NotApplied)
        lines << QStringLiteral("　") + page::PaperPrintersOnlyText;
    lines << QStringLiteral("　社名印刷の使用するファイル名（祝のし）：　") + state.celebrationCompanyNameFile
          << QStringLiteral("　社名印刷の使用するファイル名（仏のし）：　") + state.condolenceCompanyNameFile
          << QStringLiteral("　短冊ファイルの保存ディレクトリ：　") + state.vozovevFileFolder;
    return lines;
}

QString objectSummaryLine(const QString &insertedObjectFile)
{
    return QStringLiteral("　オブジェクト：　") + insertedObjectFile;
}

} // namespace mainwindow
